#pragma once

/// The overlay "Advertisement", which is loaded only when one of the ad switches is on.
void RegisterAdvertisementScene();
