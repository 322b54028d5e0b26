#include "games/paths/flow/boards.h"

#include <fmt/core.h>

#include <cstring>
#include <numeric>
#include <unordered_set>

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

/// Looks for lines that join every pair, as the child draws them, one pair after another: the
/// nearest pair first, as it has the fewest ways, and each line only while every pair still to be
/// drawn can reach its other end. Most boards are drawn in a few hundred steps. Finding none in
/// its steps proves nothing, and the board is then left to the sweep below.
class Drawing {
 public:
  explicit Drawing(const FFLevel& board) : board_(board), routes_(board) {
    order_.resize(board.total_paths);
    std::iota(order_.begin(), order_.end(), 0);
    std::ranges::stable_sort(order_, {}, [this](int number) {
      const Routes::Path& path = routes_.Paths()[number];
      return std::abs(path.p1.First - path.p2.First) + std::abs(path.p1.Second - path.p2.Second);
    });
  }

  bool IsFound() { return Begin(0); }

 private:
  static constexpr int kBudget = 2'000;

  bool Begin(int index) {
    return index == board_.total_paths || TryStep(index, routes_.Paths()[order_[index]].p1);
  }

  bool TryStep(int index, GridCell cell) {
    if (--budget_ < 0) return false;
    const int number = order_[index];
    const Routes::Path& path = routes_.Paths()[number];
    const int length = std::ssize(path.cells);
    routes_.Append(number, cell);
    if (const auto twin = board_.TwinOf(cell)) routes_.Append(number, *twin);
    if (path.IsCompleted() ? Begin(index + 1) : MayStillMeet(index) && GoOn(index)) return true;
    routes_.Cut(number, length);
    return false;
  }

  bool GoOn(int index) {
    const Routes::Path& path = routes_.Paths()[order_[index]];
    const GridCell from = path.cells.back();
    for (const GridCell step : {kRight, kDown, kLeft, kUp}) {
      const GridCell to = from + step;
      if (!board_.IsCell(to) || board_.IsWalledOff(from, to)) continue;
      if ((to == path.p2 || routes_.PathAt(to) == Routes::kFree) && TryStep(index, to)) {
        return true;
      }
    }
    return false;
  }

  /// Whether the path being drawn, and each one after it, can still reach its other end over free
  /// cells.
  bool MayStillMeet(int index) const {
    for (int later = index; later < board_.total_paths; ++later) {
      const Routes::Path& ends = routes_.Paths()[order_[later]];
      if (!Reaches(later == index ? ends.cells.back() : ends.p1, ends.p2)) return false;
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
        if (!board_.IsCell(to) || board_.IsWalledOff(cell, to)) continue;
        if (routes_.PathAt(to) != Routes::kFree) continue;

        // A line that steps into a burrow stands at its twin. The way in through the twin, which
        // leaves it at this end, is another way.
        const GridCell next = board_.TwinOf(to).value_or(to);
        if (seen[next] != 0) continue;
        seen[next] = 1;
        front.push_back(next);
      }
    }
    return false;
  }

  const FFLevel& board_;
  Routes routes_;
  std::vector<int> order_;
  int budget_ = kBudget;
};

/// Decides whether lines can join every pair as the child draws them: a line steps to a neighbour
/// that no wall parts from it, goes on from the twin of a burrow that it enters, and shares no
/// cell with another line. A board is won with cells to spare, so none has to be covered.
///
/// The board is swept in reading order. After each cell the search keeps every different way in
/// which lines, drawn in the cells swept so far, can reach into the rest: by the step down from
/// each column's last swept cell, by the step right from the last cell, and by each burrow whose
/// first end has been swept. Two partial drawings that reach on alike are finished alike, so each
/// way is kept once, and a way that cannot be finished is dropped where it breaks a rule. The
/// board is proved when a way reaches the end with nothing left open.
class Sweep {
 public:
  enum class Verdict { kSolved, kUnsolvable, kTooHard };

  explicit Sweep(const FFLevel& board)
      : board_(board),
        cols_(board.grid.Width()),
        across_(cols_),
        firstBurrow_(cols_ + 1),
        pieces_(board.total_paths + 1) {}

  Verdict Run() {
    if (firstBurrow_ + std::ssize(board_.portals) > kSlots || pieces_ + kSlots > kOpen) {
      return Verdict::kTooHard;
    }
    Fronts fronts{Front{}};
    for (int row = 0; row < board_.grid.Height(); ++row) {
      for (int col = 0; col < cols_; ++col) {
        next_.clear();
        for (const Front& front : fronts) Sweep1({row, col}, front);
        if (next_.empty()) return Verdict::kUnsolvable;
        if (std::ssize(next_) > kMostFronts) return Verdict::kTooHard;
        std::swap(fronts, next_);
      }
    }
    return Verdict::kSolved;
  }

 private:
  /// What leads on from the swept cells: 0 for nothing; 1 + k for a line from one fruit of pair
  /// k; from `pieces_` on, a piece of line that has met no fruit yet, whose two ends both lead on.
  using Front = std::array<uint8_t, 24>;
  static constexpr int kSlots = std::tuple_size_v<Front>;

  /// A new piece, until its label is put in order.
  static constexpr uint8_t kOpen = 255;

  /// Beyond this many ways after one cell a board would take more than a moment to prove. The
  /// boards of the game keep at most 130, two pairs that must cross on 8 x 8 cells about 1,000,
  /// and one pair on an empty 8 x 8 board 2,200.
  static constexpr int kMostFronts = 20'000;

  struct Hash {
    size_t operator()(const Front& front) const {
      std::array<uint64_t, 3> words{};
      std::memcpy(words.data(), front.data(), sizeof(Front));
      return (words[0] * 0x9E3779B97F4A7C15ull) ^ (words[1] * 0xC2B2AE3D27D4EB4Full) ^
             (words[2] * 0x165667B19E3779F9ull);
    }
  };
  using Fronts = std::unordered_set<Front, Hash>;

  void Sweep1(GridCell cell, Front front) {
    const uint8_t above = front[cell.Second], before = front[across_];
    front[cell.Second] = front[across_] = 0;
    uint8_t ins[2]{};
    int count = 0;
    for (const uint8_t line : {above, before}) {
      if (line != 0) ins[count++] = line;
    }
    const int value = board_.grid[cell];
    if (value == FFLevel::kHole) return Keep(front, cell, 0, 0);
    if (value >= 0) return EndHere(front, cell, ins, count, value + 1);
    const int burrow = BurrowAt(cell);
    if (burrow < 0) return PassOver(front, cell, ins, count);
    const int slot = firstBurrow_ + burrow;
    if (IsFirstEnd(cell, burrow)) return Enter(front, cell, ins, count, slot);
    const uint8_t through = std::exchange(front[slot], 0);
    if (through != 0) return EndHere(front, cell, ins, count, through);
    if (count == 0) Keep(front, cell, 0, 0);
  }

  /// A cell that a line may leave unused, or pass through.
  void PassOver(Front front, GridCell cell, const uint8_t* ins, int count) {
    if (count == 2) {
      if (Join(front, ins[0], ins[1])) Keep(front, cell, 0, 0);
    } else if (count == 1) {
      Leave(front, cell, ins[0]);
    } else {
      Keep(front, cell, 0, 0);
      Keep(front, cell, kOpen, kOpen);
    }
  }

  /// A cell where one end is fixed: a fruit, or the twin of a burrow that a line has entered.
  void EndHere(Front front, GridCell cell, const uint8_t* ins, int count, uint8_t end) {
    if (count == 0) return Leave(front, cell, end);
    if (count == 1 && Join(front, ins[0], end)) Keep(front, cell, 0, 0);
  }

  /// The first end of a burrow: a line that comes in goes on from the twin, and a line that goes
  /// out came from it.
  void Enter(Front front, GridCell cell, const uint8_t* ins, int count, int slot) {
    if (count == 2) return;
    if (count == 1) {
      front[slot] = ins[0];
      return Keep(front, cell, 0, 0);
    }
    Keep(front, cell, 0, 0);
    front[slot] = kOpen;
    Leave(front, cell, kOpen);
  }

  /// A line goes on to the right or down.
  void Leave(const Front& front, GridCell cell, uint8_t line) {
    Keep(front, cell, line, 0);
    Keep(front, cell, 0, line);
  }

  /// Two ends of lines meet. Two fruits end a line only when they are a pair, and a piece may not
  /// close on itself.
  bool Join(Front& front, uint8_t a, uint8_t b) const {
    if (a < pieces_ && b < pieces_) return a == b;
    if (a == b) return false;
    if (b < pieces_) std::swap(a, b);
    std::ranges::replace(front, b, a);
    return true;
  }

  /// Keeps the way, unless it leads off the board, into a hole or through a wall.
  void Keep(Front front, GridCell cell, uint8_t right, uint8_t down) {
    if (right != 0 && !Open(cell, cell + kRight)) return;
    if (down != 0 && !Open(cell, cell + kDown)) return;
    front[across_] = right;
    front[cell.Second] = down;

    // Pieces are labelled in the order in which they lead on, so that alike ways are alike.
    std::array<uint8_t, 256> label{};
    uint8_t pieces = pieces_;
    for (uint8_t& piece : front) {
      if (piece < pieces_) continue;
      if (label[piece] == 0) label[piece] = pieces++;
      piece = label[piece];
    }
    next_.insert(front);
  }

  bool Open(GridCell from, GridCell to) const {
    return board_.IsCell(to) && !board_.IsWalledOff(from, to);
  }

  int BurrowAt(GridCell cell) const {
    const auto at = std::ranges::find_if(board_.portals, [cell](const auto& burrow) {
      return burrow.First == cell || burrow.Second == cell;
    });
    return at == board_.portals.end() ? -1 : at - board_.portals.begin();
  }

  bool IsFirstEnd(GridCell cell, int burrow) const {
    const auto& [first, second] = board_.portals[burrow];
    const GridCell other = cell == first ? second : first;
    return cell.First < other.First || (cell.First == other.First && cell.Second < other.Second);
  }

  const FFLevel& board_;
  const int cols_, across_, firstBurrow_;
  const uint8_t pieces_;
  Fronts next_;
};

}  // namespace

std::optional<std::string> BoardFault(const FFLevel& board, int fruitKinds) {
  if (auto fault = board.Fault()) return fault;
  if (board.total_paths > fruitKinds) return "it has more paths than there is fruit";
  if (Drawing(board).IsFound()) return std::nullopt;
  switch (Sweep(board).Run()) {
    case Sweep::Verdict::kSolved:
      break;
    case Sweep::Verdict::kUnsolvable:
      return "no lines can join all its pairs";
    case Sweep::Verdict::kTooHard:
      return "it is too hard to tell whether lines can join all its pairs";
  }
  return std::nullopt;
}

BoardList ReadBoards(const LevelFile& file, std::span<const char* const> names, int fruitKinds) {
  if (!file.fault.empty()) return {.fault = file.fault};
  BoardList list;
  for (const char* name : names) {
    const Json rows = file.json[name];
    if (!rows.IsArray()) return {.fault = fmt::format("has no board \"{}\"", name)};
    std::vector<std::string> picture;
    const auto faulty = [name](std::string_view fault) {
      return BoardList{
          .fault = fmt::format("has a board \"{}\" that cannot be played: {}", name, fault)};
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
