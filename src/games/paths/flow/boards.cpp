#include "games/paths/flow/boards.h"

#include <fmt/core.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <numeric>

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
/// board is proved when a way has nothing left open once the last fruit is swept.
class Sweep {
 public:
  enum class Verdict { kSolved, kUnsolvable, kTooHard };

  explicit Sweep(FFLevel board)
      : board_(std::move(board)),
        cols_(board_.grid.Width()),
        cells_(board_.grid.length),
        across_(cols_),
        firstBurrow_(cols_ + 1),
        pieces_(board_.total_paths + 1) {
    fronts_.insert(Front{});
    for (int cell = 0; cell < cells_; ++cell) {
      if (board_.grid[CellAt(cell)] >= 0) lastFruit_ = cell;
    }
  }

  /// Sweeps the next cell, and tells what is found once it is found.
  std::optional<Verdict> Step() {
    if (firstBurrow_ + std::ssize(board_.portals) > kSlots || pieces_ + kSlots > kOpen) {
      givenUp_ = true;
      return Verdict::kTooHard;
    }
    const GridCell cell = CellAt(swept_++);
    next_.clear();
    besideBurrow_ = cell.Second > 0 && BurrowAt(cell + kLeft) >= 0;
    onBurrow_ = BurrowAt(cell) >= 0;
    opensRight_ = Open(cell, cell + kRight);
    opensDown_ = Open(cell, cell + kDown);
    for (const Front& front : fronts_) Sweep1(cell, front);
    if (next_.empty()) return Verdict::kUnsolvable;
    kept_ += next_.size();
    counts_.push_back(next_.size());
    std::swap(fronts_, next_);

    // Once the last fruit is swept, a way with nothing left open is won: the cells after it may
    // be left over.
    if (swept_ > lastFruit_ && fronts_.contains(Front{})) return Verdict::kSolved;
    return std::nullopt;
  }

  /// About how many ways the sweep will have kept by the end: those kept, and as many after each
  /// cell left as after the last, times the growth over the last row, as ways that grew in number
  /// mostly go on growing; the most when it has given up.
  int64_t Outlook() const {
    if (givenUp_) return INT64_MAX;
    const int64_t kept = fronts_.size();
    const int64_t rowAgo = swept_ > cols_ ? counts_[swept_ - 1 - cols_] : kept;
    const double growth = std::max(1.0, static_cast<double>(kept) / static_cast<double>(rowAgo));
    return kept_ + static_cast<int64_t>(static_cast<double>(kept * (cells_ - swept_)) * growth);
  }

  int64_t Kept() const { return kept_; }

 private:
  /// What leads on from the swept cells: 0 for nothing; 1 + k for a line from one fruit of pair
  /// k; from `pieces_` on, a piece of line that has met no fruit yet, whose two ends both lead on.
  using Front = std::array<uint8_t, 24>;
  static constexpr int kSlots = std::tuple_size_v<Front>;

  /// A new piece, until its label is put in order.
  static constexpr uint8_t kOpen = 255;

  /// Ways, each kept once, in the order in which they came. They lie side by side with a table of
  /// their places, as the sweep keeps many and looks each up once.
  class Fronts {
   public:
    Fronts() : places_(kLeastPlaces, kNone) {}

    std::vector<Front>::const_iterator begin() const { return ways_.begin(); }
    std::vector<Front>::const_iterator end() const { return ways_.end(); }
    int size() const { return std::ssize(ways_); }
    bool empty() const { return ways_.empty(); }
    bool contains(const Front& way) const { return places_[PlaceOf(way)] != kNone; }

    void clear() {
      ways_.clear();
      std::ranges::fill(places_, kNone);
    }

    void insert(const Front& way) {
      uint32_t& place = places_[PlaceOf(way)];
      if (place != kNone) return;
      place = static_cast<uint32_t>(ways_.size());
      ways_.push_back(way);
      if (2 * ways_.size() > places_.size()) Grow();
    }

   private:
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr size_t kLeastPlaces = 1024;

    /// The place of the way in the table, or the free one where it would go.
    size_t PlaceOf(const Front& way) const {
      std::array<uint64_t, 3> words{};
      std::memcpy(words.data(), way.data(), sizeof(Front));
      const uint64_t hash = (words[0] * 0x9E3779B97F4A7C15ull) ^
                            (words[1] * 0xC2B2AE3D27D4EB4Full) ^ (words[2] * 0x165667B19E3779F9ull);
      const size_t mask = places_.size() - 1;
      for (size_t place = (hash ^ (hash >> 32)) & mask;; place = (place + 1) & mask) {
        if (places_[place] == kNone || ways_[places_[place]] == way) return place;
      }
    }

    void Grow() {
      places_.assign(2 * places_.size(), kNone);
      for (uint32_t way = 0; way < ways_.size(); ++way) places_[PlaceOf(ways_[way])] = way;
    }

    std::vector<Front> ways_;
    std::vector<uint32_t> places_;  ///< Where each way lies in `ways_`; the table is half empty.
  };

  void Sweep1(GridCell cell, Front front) {
    const uint8_t above = front[cell.Second], before = front[across_];
    front[cell.Second] = front[across_] = 0;
    joinsBefore_ = before != 0;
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
      if (const uint8_t line = Join(front, ins[0], ins[1])) Keep(front, cell, 0, 0, line);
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
    if (count != 1) return;
    if (const uint8_t line = Join(front, ins[0], end)) Keep(front, cell, 0, 0, line);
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
    Keep(front, cell, line, 0, line);
    Keep(front, cell, 0, line, line);
  }

  /// Two ends of lines meet, and the line they make, or 0 when they may not. Two fruits end a line
  /// only when they are a pair, and a piece may not close on itself.
  uint8_t Join(Front& front, uint8_t a, uint8_t b) const {
    if (a < pieces_ && b < pieces_) return a == b ? a : 0;
    if (a == b) return 0;
    if (b < pieces_) std::swap(a, b);
    std::ranges::replace(front, b, a);
    return a;
  }

  /// Keeps the way with `line` on the cell, unless it leads off the board, into a hole or through
  /// a wall, or brings the line beside itself.
  void Keep(Front front, GridCell cell, uint8_t right, uint8_t down, uint8_t line = 0) {
    if ((right != 0 && !opensRight_) || (down != 0 && !opensDown_)) return;
    if (line != 0 && ComesBeside(front, cell, line)) return;
    front[across_] = right;
    front[cell.Second] = down;

    // Pieces are labelled in the order in which they lead on, so that alike ways are alike.
    std::array<uint8_t, kSlots> labelled;
    int count = 0;
    for (uint8_t& piece : front) {
      if (piece < pieces_) continue;
      uint8_t& label = labels_[piece];
      if (label == 0) {
        label = static_cast<uint8_t>(pieces_ + count);
        labelled[count++] = piece;
      }
      piece = label;
    }
    for (int piece = 0; piece < count; ++piece) labels_[labelled[piece]] = 0;
    next_.insert(front);
  }

  /// Whether the line on a cell lies beside its own line on the cell before, which leads down and
  /// so is not the cell that it steps from. A line that comes beside a cell of its own, other than
  /// the one it steps from, could step across instead and leave out the cells between, so a board
  /// that can be won is also won without that. Lines with alike labels are one line once the
  /// board is won: a piece is one line, and so are the lines from the two fruits of a pair.
  /// Burrows are left out, as a line that steps onto one goes on from its twin, and so are cells
  /// that a hedge parts.
  bool ComesBeside(const Front& front, GridCell cell, uint8_t line) const {
    return !joinsBefore_ && !onBurrow_ && !besideBurrow_ && cell.Second > 0 &&
           front[cell.Second - 1] == line && Open(cell + kLeft, cell);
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

  GridCell CellAt(int index) const { return {index / cols_, index % cols_}; }

  const FFLevel board_;
  const int cols_, cells_, across_, firstBurrow_;
  const uint8_t pieces_;
  Fronts fronts_, next_;
  std::array<uint8_t, 256> labels_{};  ///< The new label of each piece while a way is labelled.
  int swept_ = 0, lastFruit_ = 0;  ///< How many cells are swept, and the index of the last fruit.
  int64_t kept_ = 0;               ///< How many ways have been kept after all the cells swept.
  std::vector<int> counts_;        ///< How many ways were kept after each cell swept.
  bool givenUp_ = false;

  // What is swept now: whether the cell and the cell before it are burrows' ends, whether a line
  // may go on from the cell to the right and down, and whether the way being swept leads into
  // the cell from before.
  bool onBurrow_ = false, besideBurrow_ = false, opensRight_ = false, opensDown_ = false;
  bool joinsBefore_ = false;
};

/// The board seen turned or mirrored: bit 0 of `turn` mirrors it left to right, bit 1 top to
/// bottom, and bit 2 swaps its rows and columns. Its pairs can be joined just when those of the
/// board can.
FFLevel Turned(const FFLevel& board, int turn) {
  const bool across = (turn & 4) != 0;
  const int width = board.grid.Width(), height = board.grid.Height();
  FFLevel turned = board;
  turned.grid = Int2dArray(across ? height : width, across ? width : height);
  const int cols = turned.grid.Width(), rows = turned.grid.Height();
  const auto seen = [&](GridCell cell) {
    GridCell at = across ? GridCell{cell.Second, cell.First} : cell;
    if ((turn & 1) != 0) at.Second = width - 1 - at.Second;
    if ((turn & 2) != 0) at.First = height - 1 - at.First;
    return at;
  };
  turned.walls_right.assign(rows * cols, false);
  turned.walls_bottom.assign(rows * cols, false);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const GridCell cell{row, col}, at = seen(cell);
      turned.grid[cell] = board.grid[at];
      const auto walled = [&](GridCell step) {
        const GridCell to = cell + step;
        return turned.grid.Contains(to.First, to.Second) && board.IsWalledOff(at, seen(to));
      };
      turned.walls_right[row * cols + col] = walled(kRight);
      turned.walls_bottom[row * cols + col] = walled(kDown);
      for (size_t burrow = 0; burrow < board.portals.size(); ++burrow) {
        if (at == board.portals[burrow].First) turned.portals[burrow].First = cell;
        if (at == board.portals[burrow].Second) turned.portals[burrow].Second = cell;
      }
    }
  }
  return turned;
}

}  // namespace

std::optional<std::string> BoardFault(const FFLevel& board, int fruitKinds) {
  if (auto fault = board.Fault()) return fault;
  if (board.total_paths > fruitKinds) return "it has more paths than there is fruit";
  if (Drawing(board).IsFound()) return std::nullopt;

  // How many ways the sweep keeps depends much on the side it starts from, and which side is best
  // is hard to foresee. So the board is swept from every side at once, and each cell is swept
  // on the side that looks as if it will keep the fewest ways in all: a side that keeps too many
  // is soon left behind. The boards of the game keep at most 130 ways after a cell, two pairs
  // that must cross on 8 x 8 cells about 1,000, and one pair on an empty 8 x 8 board 2,200.
  // Beyond `kMostWays` in all a board would take more than a moment to prove.
  constexpr int kTurns = 8;
  constexpr int64_t kMostWays = 400'000;
  std::vector<Sweep> sweeps;
  sweeps.reserve(kTurns);
  for (int turn = 0; turn < kTurns; ++turn) sweeps.emplace_back(Turned(board, turn));
  std::optional<Sweep::Verdict> verdict;
  for (int64_t kept = 0; !verdict && kept <= kMostWays;) {
    Sweep& sweep = *std::ranges::min_element(sweeps, {}, &Sweep::Outlook);
    if (sweep.Outlook() == INT64_MAX) break;
    const int64_t was = sweep.Kept();
    verdict = sweep.Step();
    kept += sweep.Kept() - was;
    if (verdict == Sweep::Verdict::kTooHard) verdict.reset();
  }
  switch (verdict.value_or(Sweep::Verdict::kTooHard)) {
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
