#include "games/paths/flow/boards.h"

#include <fmt/core.h>

#include "games/paths/flow/routes.h"

namespace Flow {
namespace {

/// Whether the picture is small enough to be read: reading a huge one would be slow. A cell takes
/// two characters, and a line of walls may stand between two rows; a board that is read may still
/// be too large for the screen.
bool IsSmall(const std::vector<std::string>& picture) {
  constexpr size_t kMostChars = 4 * FFLevel::kMostCells, kMostLines = 4 * FFLevel::kMostCells;
  return picture.size() <= kMostLines && std::ranges::all_of(picture, [](const std::string& row) {
           return row.size() <= kMostChars;
         });
}

/// Looks for lines that join every pair, as the child draws them, and gives up on a board that has
/// none. A search that runs too long gives the board the benefit of the doubt.
class Proof {
 public:
  explicit Proof(const FFLevel& board) : board_(board), routes_(board) {}

  bool MayBeSolved() { return Begin(0) || budget_ < 0; }

 private:
  /// Steps to try. The boards of the game take a few hundred.
  static constexpr int kBudget = 50'000;

  bool Begin(int path) {
    return path == board_.total_paths || TryStep(path, routes_.Paths()[path].p1);
  }

  bool TryStep(int number, GridCell cell) {
    if (--budget_ < 0) return true;
    const Routes::Path& path = routes_.Paths()[number];
    const int length = std::ssize(path.cells);
    routes_.Append(number, cell);
    if (const auto twin = board_.TwinOf(cell)) routes_.Append(number, *twin);
    if (path.IsCompleted() ? Begin(number + 1) : MayStillMeet(number) && GoOn(number)) return true;
    routes_.Cut(number, length);
    return false;
  }

  bool GoOn(int number) {
    const Routes::Path& path = routes_.Paths()[number];
    const GridCell from = path.cells.back();
    for (const GridCell step : {kRight, kDown, kLeft, kUp}) {
      const GridCell to = from + step;
      if (!board_.IsCell(to) || board_.IsWalledOff(from, to)) continue;
      if ((to == path.p2 || routes_.PathAt(to) == Routes::kFree) && TryStep(number, to)) {
        return true;
      }
    }
    return false;
  }

  /// Whether the path being drawn, and each one after it, can still reach its other end over free
  /// cells. A search that cannot is cut short.
  bool MayStillMeet(int number) const {
    for (int path = number; path < board_.total_paths; ++path) {
      const Routes::Path& ends = routes_.Paths()[path];
      if (!Reaches(path == number ? ends.cells.back() : ends.p1, ends.p2)) return false;
    }
    return true;
  }

  bool Reaches(GridCell from, GridCell target) const {
    Int2dArray seen(board_.grid.Width(), board_.grid.Height());
    std::vector<GridCell> front{from};
    while (!front.empty()) {
      const GridCell cell = front.back();
      front.pop_back();
      for (const GridCell step : {kRight, kDown, kLeft, kUp}) {
        const GridCell to = cell + step;
        if (to == target && !board_.IsWalledOff(cell, to)) return true;
        if (!board_.IsCell(to) || board_.IsWalledOff(cell, to) || seen[to] != 0) continue;
        if (routes_.PathAt(to) != Routes::kFree) continue;
        seen[to] = 1;
        const GridCell next = board_.TwinOf(to).value_or(to);
        seen[next] = 1;
        front.push_back(next);
      }
    }
    return false;
  }

  const FFLevel& board_;
  Routes routes_;
  int budget_ = kBudget;
};

}  // namespace

std::optional<std::string> BoardFault(const FFLevel& board, int fruitKinds) {
  if (auto fault = board.Fault()) return fault;
  if (board.total_paths > fruitKinds) return "it has more paths than there is fruit";
  if (!Proof(board).MayBeSolved()) return "no lines can join all its pairs";
  return std::nullopt;
}

std::string FaultyBoard(std::string_view name, std::string_view fault) {
  return fmt::format("has a board \"{}\" that cannot be played: {}", name, fault);
}

BoardList ReadBoards(const LevelFile& file, std::span<const char* const> names, int fruitKinds) {
  if (!file.fault.empty()) return {.fault = file.fault};
  BoardList list;
  for (const char* name : names) {
    const Json rows = file.json[name];
    if (!rows.IsArray()) return {.fault = fmt::format("has no board \"{}\"", name)};
    std::vector<std::string> picture;
    const auto faulty = [name](std::string_view fault) {
      return BoardList{.fault = FaultyBoard(name, fault)};
    };
    for (const Json& row : rows.Items()) {
      if (!row.IsString()) return faulty("a row is no text");
      picture.push_back(row.AsString());
    }
    if (!IsSmall(picture)) return faulty("it is far too large");
    const Controller::Board& board =
        list.boards.emplace_back(std::make_shared<FFLevel>(FFLevel::Parse(name, picture)));
    if (auto fault = BoardFault(*board, fruitKinds)) return faulty(*fault);
  }
  return list;
}

}  // namespace Flow
