#pragma once

#include "games/pictures/jigsaw/screen_fit.h"
#include "kit/widgets/palette.h"
#include "platform/render/particles.h"

namespace Puzzle {

/// The picture on the board, in world units. Its middle is the world's origin.
inline constexpr Vec2 kBoardSize{10, 7.5f};

struct BoardSetup {
  int cols, rows;
  float restingHint;  ///< How strongly the picture shows through until the hint is switched.
  Swatch swatch;
  std::vector<PuzzleFixValues> trayPlaces;
};

/// The picture of piece `id` of a board cut in `cols` by `rows`, whose shape cuts it out.
std::string ShapeOf(int cols, int rows, int id);

/// A board with its slots, its tray and the copy that is dragged.
NodePtr MakeBoard(const BoardSetup& setup);

/// Stars that wait to be emitted, above the board.
ParticleSystem& AddStars(Node& parent, Vec2 area);

}  // namespace Puzzle
