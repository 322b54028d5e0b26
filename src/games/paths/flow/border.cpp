/*
 * Works out which pieces of hedge one cell of the board needs. BorderOf() looks at the cell's four
 * neighbours, adds the pieces to a list and takes the turn of those on an outer edge from that
 * edge's Edge. Nudge() then picks pieces by their index in the list, so the order in which they
 * are added matters.
 */
#include "games/paths/flow/border.h"

namespace Flow {
namespace {

using enum BorderPiece::Shape;

constexpr Vec3 kUpright{}, kLying{0, 0, 90};
constexpr float kNudge = 0.05f;

/// How the piece on one outer edge is turned, by which of its two ends are closed.
struct Edge {
  Vec2 position;
  Vec3 tip, firstClosed, secondClosed, straight;

  // In a board of several rows, the top cell of the left edge passes (true, false) and gets a
  // corner turned by firstClosed. In a board of one row both ends are closed, which gives a tip.
  BorderPiece Piece(bool first, bool second) const {
    if (first && second) return {Tip, position, tip};
    if (first || second) return {Corner, position, first ? firstClosed : secondClosed};
    return {Straight, position, straight};
  }
};

// The first end is the upper or the left one.
constexpr Edge kLeftEdge{{-1, 0}, kUpright, kUpright, {0, 180, 180}, kUpright};
constexpr Edge kTopEdge{{0, 1}, {0, 0, -90}, {0, 180, -90}, {0, 0, -90}, kLying};
constexpr Edge kRightEdge{{1, 0}, {0, 180, 0}, {0, 180, 0}, {0, 0, 180}, kUpright};
constexpr Edge kBottomEdge{{0, -1}, kLying, kLying, {180, 0, -90}, kLying};

void Nudge(std::vector<BorderPiece>& pieces, bool top, bool bottom, bool left, bool right) {
  // Each outer edge has added a piece, so two edges guarantee pieces[1] and one guarantees
  // pieces[0]. A cell on no edge may have an empty list, and no branch touches it.
  if ((top || bottom) && (left || right)) {
    pieces[0].nudge = pieces[1].nudge = kNudge;
  } else if (top || right) {
    pieces[0].nudge = kNudge;
  } else if (bottom || left) {
    pieces[0].nudge = -kNudge;
  }
}

}  // namespace

std::vector<BorderPiece> BorderOf(const FFLevel& level, GridCell cell) {
  const auto edge = [&](GridCell step) { return !level.grid.Contains(cell + step); };
  const auto hole = [&](GridCell step) { return level.IsHole(cell + step); };
  // True for a hole and also beyond the grid, whereas hole() is false out there.
  const auto closed = [&](GridCell step) { return !level.IsCell(cell + step); };
  const bool top = edge(kUp), bottom = edge(kDown), left = edge(kLeft), right = edge(kRight);

  // In the board's own corners, the left and the top piece take no notice of holes.
  std::vector<BorderPiece> pieces;
  if (left) {
    pieces.push_back(top || bottom ? kLeftEdge.Piece(top, bottom)
                                   : kLeftEdge.Piece(hole(kUp), hole(kDown)));
  }
  if (top) {
    // Exactly one of left and !left is true, so this is a corner even in a board of one column.
    pieces.push_back(left || right ? kTopEdge.Piece(left, !left)
                                   : kTopEdge.Piece(hole(kLeft), hole(kRight)));
  }

  // A hole and a wall at the right share one piece. The cell beyond a wall does not add it again,
  // since a cell asks only for walls at its right and below it.
  if (right) {
    pieces.push_back(kRightEdge.Piece(closed(kUp), closed(kDown)));
  } else if (hole(kRight) || level.WallRightOf(cell)) {
    pieces.push_back({Straight, {0.95f, -0.14f}, kUpright});
  }
  if (hole(kLeft))
    pieces.push_back({Straight, right ? Vec2{-1, 0} : Vec2{-1.13f, -0.1f}, kUpright});

  if (bottom) {
    BorderPiece& piece = pieces.emplace_back(kBottomEdge.Piece(closed(kLeft), closed(kRight)));
    if (top && piece.shape == Corner) piece.position.y = -0.9f;
  } else if (hole(kDown) || level.WallBelow(cell)) {
    pieces.push_back({Straight, {-0.07f, -1.1f}, kLying});
  }
  if (hole(kUp)) pieces.push_back({Straight, bottom ? Vec2{0, 1} : Vec2{-0.07f, 0.9f}, kLying});

  Nudge(pieces, top, bottom, left, right);
  return pieces;
}

}  // namespace Flow
