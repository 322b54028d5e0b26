#pragma once

/// Passes what the window has heard on to Input. Returns false when the player closes the game.
bool PumpSystemEvents();
