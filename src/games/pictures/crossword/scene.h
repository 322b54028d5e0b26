#pragma once

namespace Crosswords {

/// "Crossword0" to "Crossword4", and "Crosswords", which a restart leads to.
void RegisterScenes();

}  // namespace Crosswords
