/*
 * Plays a level as a chain of boards and applies what each landed ball does to them. Begin checks
 * every board, then EnterLevel loads the cannon and CreateGrid fills the board and unlocks aiming.
 * A landed ball goes through PlaceBubble to PopGroup or Settle, and both finish in EndBubbleShot,
 * which reloads or wins. board_ holds the colours and bubbleGrid_ the bubbles themselves;
 * AddBubble and RemoveBubble change the two together, so the rules can be worked out on board_
 * alone.
 */
#include "games/arcade/bubbles/controller.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "kit/ratios.h"

namespace Bubbles {
namespace {

constexpr char kGameId[] = "bubbles";
constexpr float kSquarerThan = 1.5f;
constexpr float kBoardTop = 5;

constexpr int kSmallestGroup = 3;
constexpr int kPointsPerPop = 3, kPointsPerFall = 5;
constexpr int kShiningAtOnce = 5;

// In seconds.
constexpr float kAppearStep = 0.1f, kPauseBeforeRise = 0.5f;
constexpr float kPopStep = 0.042f, kSettleTime = 0.12f, kShiftTime = 0.4f;
constexpr float kPauseBetweenBoards = 2, kShineInterval = 5;

// In bubbles. The field is as wide as the widest board, and an odd row of a narrower one than the
// fewest would have no cell.
constexpr int kFewestColumns = 2, kMostColumns = 8;

/// Why a board cannot be played with bubbles of that many colours, if it cannot.
std::optional<std::string> FaultOf(const Config& level, int colors) {
  const auto isColor = [colors](int color) { return color >= 0 && color < colors; };
  // kUnknown fails both tests, being negative and not kNone, so it is reported as a bad cell.
  const auto isCell = [&](int color) { return color == kNone || isColor(color); };
  const int cols = level.grid.Width();
  if (cols < kFewestColumns || cols > kMostColumns || level.grid.Height() > kMostRows) {
    return fmt::format("is not {} to {} bubbles wide and at most {} high", kFewestColumns,
                       kMostColumns, kMostRows);
  }
  if (!std::ranges::all_of(level.grid, isCell)) {
    return fmt::format("has a cell that is neither a dot nor a colour from 0 to {}", colors - 1);
  }
  if (!std::ranges::all_of(level.order, isColor)) {
    return fmt::format("orders a ball that is no colour from 0 to {}", colors - 1);
  }
  if (level.GetCanonIds().empty()) return "has no colour to shoot";
  return std::nullopt;
}

}  // namespace

Vec2 Controller::FieldOffset(float aspect) {
  constexpr float kSixteenToTen = 1.6f;
  return {0, aspect < kSquarerThan ? -1 : aspect == kSixteenToTen ? 0.5f : 0};
}

void Controller::FitToScreen() {
  gameObjects->SetPosition(FieldOffset(Ratios::height_to_width));
  if (Ratios::height_to_width >= kSquarerThan) return;
  Node& character = characterSpine->node();
  // The shift is relative, so a second call would add another 0.4. Start2 calls this once, and a
  // restart goes through Begin alone.
  character.SetPosition(character.Position() + Vec2{0.4f, 0}).SetLocalScale(0.7f);
}

void Controller::Start2() {
  ReportStart(kGameId);
  FitToScreen();
  if (!Begin() || !hand) return;

  constexpr Vec2 kSweep{200, 0};  // Screen pixels.
  constexpr float kSweepSpeed = 300;
  const Vec2 start = hand->node().SetActive(true).Position().xy();
  hand->HoldAndTrace({{start}, {start - kSweep}, {start + kSweep}}, kSweepSpeed, 0);
}

void Controller::Next2() { EnterLevel(allLevels.at(currentLevel)); }

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::Restart2() { Begin(); }

bool Controller::Begin() {
  for (const Config& level : allLevels) {
    if (const auto fault = FaultOf(level, std::ssize(bubbleSprites))) {
      Refuse(kBoardsFile, fmt::format("has a board \"{}\" that {}", level.Name, *fault));
      return false;
    }
  }
  // Comes before the bubbles are destroyed, as a running Settle still moves one, and before the
  // shine is started, which it would stop too.
  StopAllSequences();
  for (const GridCell cell : board_.Occupied()) Destroy(RemoveBubble(cell).node());
  StartSequence(Routines::Every(kShineInterval, [this] { BubblesEffect(); }));
  Next2();
  return true;
}

void Controller::EnterLevel(const Config& level) {
  score = 0;
  // Begin may have stopped the timer that would have cleared this.
  shooting_ = false;
  blocked_ = true;
  CreateCannon(level);
  StartSequence(CreateGrid(level.grid));
}

/// The bubbles appear in a wave, while a tall board rises until its lowest rows are in view.
Sequence Controller::CreateGrid(IntHexaArray colors) {
  const int cols = colors.Width(),
            rows = std::max(visibleRows, startingEmptyRows + colors.Height());
  board_ = Board(cols, rows);
  bubbleGrid_ = Array2d<Ref<Bubble>>(cols, rows);
  // Must be set before SlideBoard, which takes its target from it. A board 12 high gets 14 rows
  // and ends 14 - 9 = 5 rows up, 4.325 units; one 5 high gets 9 rows and stays put.
  dieIndex_ = rows;
  bubbleParent->SetLocalPosition({-cols / 2.f, kBoardTop});
  bounce_colliders->SetWidth(cols);

  for (int row = 0; row < colors.Height(); ++row) {
    for (int col = 0; col < board_.CellsInRow(row); ++col) {
      if (colors(row, col) == kNone) continue;
      Bubble& bubble = CreateBubble(*bubbleParent, colors(row, col));
      bubble.node().SetLocalPosition(Board::PositionOf({row, col}));
      AddBubble(bubble, {row, col});
      const float wait = kAppearStep * (row + col);
      bubble.Appear(wait);
      StartSequence(Routines::Do(wait, [this] { ManagerSound::PlayEffect(appearSound); }));
    }
  }
  co_await RealSeconds(kPauseBeforeRise);
  // The last cell of the bottom row sets the time: 14 rows of an 8 wide board end on a short row,
  // so 0.1 * (13 + 6) = 1.9 seconds.
  co_await SlideBoard(kAppearStep * (rows - 1 + board_.CellsInRow(rows - 1) - 1));
  detectionObject->SetActive(true);
  blocked_ = false;
}

Sequence Controller::SlideBoard(float duration) {
  const Vec3 from = bubbleParent->LocalPosition();
  const Vec3 to{from.x, kBoardTop + Board::kRowPitch * (dieIndex_ - visibleRows)};
  return Routines::While(duration,
                         [=, this](float t) { bubbleParent->SetLocalPosition(Lerp(from, to, t)); });
}

void Controller::AddBubble(Bubble& bubble, GridCell cell) {
  bubble.Place();
  bubbleGrid_[cell] = bubble;
  board_.Set(cell, bubble.id);
}

// The cell must hold a bubble, since the ref is followed unchecked. The node lives on, and the
// caller decides how it goes.
Bubble& Controller::RemoveBubble(GridCell cell) {
  board_.Set(cell, kNone);
  return *std::exchange(bubbleGrid_[cell], nullptr);
}

void Controller::PlaceBubble(Bubble& ball) {
  Destroy(*ball.node().Get<RigidBody>());
  // The board's node has to be the parent before the position is read, because cells are found
  // from coordinates relative to its corner.
  ball.node().SetParent(&*bubbleParent);
  const GridCell cell = board_.GetNearestPosition(ball.node().LocalPosition().xy());
  if (board_.ColorAt(cell) != kNone || cell.First > startingEmptyRows + dieIndex_) {
    // This ball never entered board_, so FinishLevel would miss it.
    ball.Hide();
    return FinishLevel(false);
  }
  AddBubble(ball, cell);
  const std::vector<GridCell> group = board_.GroupAt(cell);
  StartSequence(std::ssize(group) >= kSmallestGroup ? PopGroup(group) : Settle(ball, cell));
}

// The group is taken by value because the sequence outlives the list in PlaceBubble.
Sequence Controller::PopGroup(std::vector<GridCell> group) {
  for (size_t i = 0; i < group.size(); ++i) {
    // RemoveBubble runs at once, as the capture is made, and only Pop waits. So the board is
    // already rid of the group when HangingBubbles looks at it.
    StartSequence(Routines::Do(kPopStep * i, [this, bubble = Ref(RemoveBubble(group[i]))] {
      bubble->Pop();
      popSoundSetup.Play();
    }));
  }
  const std::vector<GridCell> loose = board_.HangingBubbles();
  for (const GridCell cell : loose) RemoveBubble(cell).Fall();
  score += kPointsPerPop * group.size() + kPointsPerFall * loose.size();

  co_await RealSeconds(kPopStep * group.size());
  EndBubbleShot();

  // The board comes down as its lower rows clear.
  const int rowsInUse = board_.GetLastPosition() + 1;
  if (rowsInUse >= dieIndex_) co_return;
  // If dieIndex_ was 14 and the lowest bubble is now in row 7, 8 rows are in use, dieIndex_
  // becomes 10 and the board comes down from 5 rows up to 1.
  dieIndex_ = std::max(visibleRows, startingEmptyRows + rowsInUse);
  co_await SlideBoard(kShiftTime);
}

Sequence Controller::Settle(Ref<Bubble> ball, GridCell cell) {
  ManagerSound::PlayEffect(placeSound);
  const Vec2 from = ball->node().LocalPosition().xy(), to = Board::PositionOf(cell);
  co_await Routines::While(kSettleTime,
                           [=](float t) { ball->node().SetLocalPosition(Lerp(from, to, t)); });
  EndBubbleShot();
}

void Controller::EndBubbleShot() {
  // Also keeps ColorsOnBoard from giving CreateBall an empty list.
  if (board_.Occupied().empty()) return FinishLevel(true);
  StartSequence(CreateCanonBubble());
}

void Controller::FinishLevel(bool won) {
  blocked_ = true;
  Log::Debug("FinishLevel(bool {})", won ? "True" : "False");
  if (won) {
    progress->SetAmount(Fraction(currentLevel + 1, std::ssize(allLevels)),
                        Vec3{0, detectionLimit->Position().y}, Camera::Current());
    ManagerSound::PlayEffect(getStar);
    StartSequence(Routines::Do(kPauseBetweenBoards, [this] { Next(); }));
  } else {
    ClearCanon();
    StopAllSequences();  // Or the shine would bring hidden bubbles back.
    for (const GridCell cell : board_.Occupied()) bubbleGrid_[cell]->Hide();
    End(false);
  }
}

void Controller::BubblesEffect() {
  std::vector<GridCell> cells = board_.Occupied();
  Utils::ShuffleArray(cells);
  Utils::CutAt(cells, kShiningAtOnce);
  for (const GridCell cell : cells) bubbleGrid_[cell]->Shine();
}

}  // namespace Bubbles
