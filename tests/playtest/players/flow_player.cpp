/*
 * Solves a board once by search, then draws the solution line by line. Each move compares the
 * drawn lines with the wanted ones by index: a wrong line is tapped away first, and only when none
 * is left does the next missing one get drawn.
 */
#include <map>

#include "games/paths/flow/controller.h"
#include "playtest/player.h"

namespace {

using Flow::FFLevel;
using Flow::Routes;

/// Finds lines for all pairs by trying every way, short ones first.
class Solver {
 public:
  explicit Solver(const FFLevel& level) : level_(level), routes_(level) {}

  // Raises the limit on cells per line from 2, the two ends alone, and searches anew each time, so
  // solutions with short lines turn up first.
  std::vector<Routes::Path> Solve() {
    for (longest_ = 2; longest_ <= level_.grid.length; ++longest_) {
      if (Begin(0)) return routes_.Paths();
    }
    throw std::logic_error("The board '" + level_.Name + "' has no solution");
  }

 private:
  bool Begin(int path) {
    return path == level_.total_paths || TryStep(path, routes_.Paths()[path].p1);
  }

  // Adds a cell, and its twin if it has one, then goes on to the next pair or the next cell. On
  // failure it cuts back to the length noted beforehand, which removes both at once.
  bool TryStep(int number, GridCell cell) {
    const Routes::Path& path = routes_.Paths()[number];
    const int length = std::ssize(path.cells);
    routes_.Append(number, cell);
    if (const auto twin = level_.TwinOf(cell)) routes_.Append(number, *twin);
    if (path.IsCompleted() ? Begin(number + 1) : GoOn(number)) return true;
    routes_.Cut(number, length);
    return false;
  }

  bool GoOn(int number) {
    const Routes::Path& path = routes_.Paths()[number];
    // Checked before a step, so a twin can take the line one past the limit: with a limit of 4,
    // three cells may become five.
    if (std::ssize(path.cells) >= longest_) return false;
    const GridCell from = path.cells.back();
    for (const GridCell step : {Flow::kRight, Flow::kDown, Flow::kLeft, Flow::kUp}) {
      const GridCell to = from + step;
      if (!level_.IsCell(to) || level_.IsWalledOff(from, to)) continue;
      if ((to == path.p2 || routes_.PathAt(to) == Routes::kFree) && TryStep(number, to))
        return true;
    }
    return false;
  }

  const FFLevel& level_;
  Routes routes_;
  int longest_ = 0;
};

// Cached by level name, as a move asks for it every time. Entries are never removed, so the
// returned reference stays valid.
const std::vector<Routes::Path>& SolutionOf(const FFLevel& level) {
  static std::map<std::string, std::vector<Routes::Path>> solutions;
  if (!solutions.contains(level.Name)) solutions[level.Name] = Solver(level).Solve();
  return solutions[level.Name];
}

void Draw(const Flow::Controller& game, const std::vector<GridCell>& cells) {
  Child::Press(game.ScreenPointOf(cells[0]));
  for (size_t i = 1; i < cells.size(); ++i) {
    // Between twins the line jumps, so the finger lifts and lands on the second one.
    if (game.LoadedLevel()->TwinOf(cells[i]) == cells[i - 1]) {
      Child::Lift();
      Child::Press(game.ScreenPointOf(cells[i]));
    } else {
      Child::MoveTo(game.ScreenPointOf(cells[i]));
    }
  }
  Child::Lift();
}

void MakeMove(Flow::Controller& game) {
  constexpr float kLookAtTheBoard = 2.5f;
  // Returns even once the board is free, so that `PlayLevel` checks for a finished level before
  // the next move.
  if (game.IsBlocked()) {
    if (Child::WaitUntil([&] { return !game.IsBlocked(); }, 1)) Child::Wait(kLookAtTheBoard);
    return;
  }
  const std::vector<Routes::Path>& wanted = SolutionOf(*game.LoadedLevel());
  const std::vector<Routes::Path>& drawn = game.GetRoutes().Paths();

  // Wrong lines go first, since they may be in the way of right ones.
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].cells.empty() || drawn[i].cells == wanted[i].cells) continue;
    return Child::Tap(game.ScreenPointOf(drawn[i].p1));
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].cells.empty()) return Draw(game, wanted[i].cells);
  }
}

const Player kPlayer = Player::For<Flow::Controller>(MakeMove);

}  // namespace
