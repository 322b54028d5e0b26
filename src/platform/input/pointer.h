#pragma once

/// Tells the listeners what the pointer has done in this frame.
void DispatchPointerEvents();
