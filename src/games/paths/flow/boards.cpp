#include "games/paths/flow/boards.h"

#include <fmt/core.h>

#include <climits>
#include <cstring>
#include <deque>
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
/// drawn can reach its other end. A line tries first the steps that lead nearest to its other
/// end, burrows included, and never comes back beside itself: a line that did could go straight
/// across instead and leave more room, so a board that can be won is also won without that. Most
/// boards are drawn in a few hundred steps. Finding none in its steps proves nothing, and the
/// board is then left to the sweep below.
class Drawing {
 public:
  explicit Drawing(const FFLevel& board)
      : board_(board), routes_(board), nearness_(board.total_paths), blame_(board.total_paths) {
    order_.resize(board.total_paths);
    std::iota(order_.begin(), order_.end(), 0);
    std::vector<int> length(board.total_paths);
    for (int number = 0; number < board.total_paths; ++number) {
      length[number] = StepsTo(number)[routes_.Paths()[number].p1];
    }
    std::ranges::stable_sort(order_, {}, [&length](int number) {
      return length[number] == 0 ? INT_MAX : length[number];
    });
  }

  /// When a try runs out, the pair that was most often cut off by the lines before it is drawn
  /// first in the next: the lines that went astray early are seldom the same again.
  bool IsFound() {
    for (int tries = 0; tries < kTries; ++tries) {
      budget_ = kBudget;
      std::ranges::fill(blame_, 0);
      if (Begin(0)) return true;
      const auto most = std::ranges::max_element(order_, {}, [this](int n) { return blame_[n]; });
      if (blame_[*most] == 0 || most == order_.begin()) return false;
      std::rotate(order_.begin(), most, most + 1);
    }
    return false;
  }

 private:
  static constexpr int kTries = 4, kBudget = 1'000;

  bool Begin(int index) {
    if (index == board_.total_paths) return true;
    const int number = order_[index];
    nearness_[index] = StepsTo(number);
    return TryStep(index, routes_.Paths()[number].p1);
  }

  bool TryStep(int index, GridCell cell) {
    if (--budget_ < 0) return false;
    const int number = order_[index];
    const Routes::Path& path = routes_.Paths()[number];
    const int length = std::ssize(path.cells);
    routes_.Append(number, cell);
    const auto twin = board_.TwinOf(cell);
    if (twin) routes_.Append(number, *twin);

    // The ways that led through this burrow lead nowhere now.
    Int2dArray nearness = twin ? std::exchange(nearness_[index], StepsTo(number)) : Int2dArray();
    if (path.IsCompleted() ? Begin(index + 1) : MayStillMeet(index) && GoOn(index)) return true;
    routes_.Cut(number, length);
    if (twin) nearness_[index] = std::move(nearness);
    return false;
  }

  bool GoOn(int index) {
    const Routes::Path& path = routes_.Paths()[order_[index]];
    const GridCell from = path.cells.back();
    if (IsNextTo(from, path.p2) && IsStep(from, path.p2)) return TryStep(index, path.p2);
    std::array<std::pair<int, GridCell>, 4> ways;
    int count = 0;
    for (const GridCell step : {kRight, kDown, kLeft, kUp}) {
      const GridCell to = from + step;
      if (!IsStep(from, to) || routes_.PathAt(to) != Routes::kFree || ComesBeside(index, to)) {
        continue;
      }
      const int steps = nearness_[index][board_.TwinOf(to).value_or(to)];
      if (steps != 0) ways[count++] = {steps, to};
    }
    std::stable_sort(ways.begin(), ways.begin() + count,
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int way = 0; way < count; ++way) {
      if (TryStep(index, ways[way].second)) return true;
    }
    return false;
  }

  static bool IsNextTo(GridCell a, GridCell b) {
    return std::abs(a.First - b.First) + std::abs(a.Second - b.Second) == 1;
  }

  /// Whether a line may step between two cells that are next to each other.
  bool IsStep(GridCell from, GridCell to) const {
    return board_.IsCell(to) && !board_.IsWalledOff(from, to);
  }

  /// Whether a step to a free cell would bring the line beside a cell of its own other than the
  /// one it comes from, where it could have stepped across. A line does not stand on a burrow
  /// that it goes into, so burrows are left out.
  bool ComesBeside(int index, GridCell to) const {
    const int number = order_[index];
    const GridCell from = routes_.Paths()[number].cells.back();
    for (const GridCell step : {kRight, kDown, kLeft, kUp}) {
      const GridCell beside = to + step;
      if (beside == from || !IsStep(to, beside) || board_.TwinOf(beside)) continue;
      if (routes_.PathAt(beside) == number && beside != routes_.Paths()[number].p2) return true;
    }
    return false;
  }

  /// For each cell, 1 + the fewest steps in which a line could go on from it to its other end
  /// over the cells that are free now; 0 where it cannot. Standing on a burrow's end means having
  /// come out of it.
  Int2dArray StepsTo(int number) const {
    const GridCell target = routes_.Paths()[number].p2;
    Int2dArray steps(board_.grid.Width(), board_.grid.Height());
    std::deque<GridCell> queue{target};
    steps[target] = 1;
    for (; !queue.empty(); queue.pop_front()) {
      const GridCell to = queue.front();
      const std::optional<GridCell> twin = board_.TwinOf(to);
      const GridCell into = twin.value_or(to);
      for (const GridCell step : {kRight, kDown, kLeft, kUp}) {
        const GridCell from = into + step;
        if (!IsStep(into, from) || steps[from] != 0) continue;
        if (routes_.PathAt(from) != Routes::kFree && from != routes_.Paths()[number].p1) continue;
        steps[from] = steps[to] + 1;
        queue.push_back(from);
      }
    }
    return steps;
  }

  /// Whether the path being drawn, and each one after it, can still reach its other end over free
  /// cells.
  bool MayStillMeet(int index) {
    for (int later = index; later < board_.total_paths; ++later) {
      const Routes::Path& ends = routes_.Paths()[order_[later]];
      if (!Reaches(later == index ? ends.cells.back() : ends.p1, ends.p2)) {
        ++blame_[order_[later]];
        return false;
      }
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

  /// What `StepsTo` gave for each line being drawn, in the order of drawing.
  std::vector<Int2dArray> nearness_;
  std::vector<int> blame_;  ///< For each pair, how often it was found cut off in this try.
  int budget_ = 0;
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
