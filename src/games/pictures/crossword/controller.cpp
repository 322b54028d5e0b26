/*
 * Runs the rounds of the crossword. Start2 checks the setup, reads the cells and calls NextLevel,
 * which fills a centred square with random pictures, picks a line of cells in it and shows their
 * pictures as the word to find. WordFound counts the answer and starts the next round, until
 * `iterations` words are found. The count of right answers also decides when the square moves on
 * to its next size.
 */
#include "games/pictures/crossword/controller.h"

#include "core/manager_scenes.h"
#include "kit/level_file.h"
#include "kit/ratios.h"
#include "platform/base/random.h"

namespace Crosswords {
namespace {

constexpr int kLargePicture = 2;
constexpr float kPictureScale = 1.2f, kLargePictureScale = 1.6f;
constexpr float kPauseBeforeHand = 1, kHandTravel = 2;
constexpr float kStarSpan = 0.2f, kStarScatter = 2;

}  // namespace

// The far end is left out: offset 1 and side 3 hold the indices 1, 2 and 3.
bool Controller::Square::Contains(GridCell cell) const {
  const auto within = [this](int index) { return index >= offset && index < offset + side; };
  return within(cell.First) && within(cell.Second);
}

void Controller::Start2() {
  ReportStart("crossword");
  Grid::cc = this;
  SetSpinePosition();
  spineCharacter->SetAnimation(0, idleAnimation, true);
  correctAnswers = 0;
  handActive = true;
  // ReadGrid and NextLevel index rows, sizes and pictures without checks of their own, so they
  // rely on this one.
  if (!IsPlayable()) return;
  ReadGrid();
  NextLevel();
}

void Controller::Restart2() { ManagerScenes::LoadScene("Crosswords"); }

bool Controller::IsPlayable() {
  const int rows = gridParent->ChildCount();
  const auto isFull = [rows](const Node* row) { return row->ChildCount() == rows; };
  const auto fits = [&](SizeStep step) { return step.side >= wordLength && step.side <= rows; };
  // All conditions are worked out before Keeps sees them, so none may depend on another having
  // held. The empty list of sizes needs its own entry because all_of is true for it.
  return Keeps({
      {std::ranges::all_of(gridParent->Children(), isFull), "its grid is not square"},
      {!levelGridSize.empty(), "it has no board size"},
      {std::ranges::all_of(levelGridSize, fits), "a board is too small for a word, or too large"},
      {std::ssize(gridImage) >= kFewestPictures, "it has too few pictures"},
      {wordLength > 0 && wordLength <= solutionLayout->ChildCount(), "its words cannot be shown"},
  });
}

void Controller::SetSpinePosition() {
  Vec3 place = spineCharacter->node().Position();
  // Keeps the character at least spine_half_size inside the left edge of a view centred on 0. With
  // an orthographic size of 5, a ratio of 1.5 and a half size of 2, x is no less than -5.5.
  place.x = std::max(place.x, spine_half_size - cam->orthographicSize * Ratios::height_to_width);
  spineCharacter->node().SetPosition(place);
}

void Controller::ReadGrid() {
  const int side = gridParent->ChildCount();
  gridScripts = {side, side};
  for (int i = 0; i < side; ++i) {
    for (int j = 0; j < side; ++j) {
      gridScripts(i, j) = gridParent->Child(i).Child(j).Get<Grid>();
      gridScripts(i, j)->Init(i, j);
    }
  }
}

void Controller::NextLevel() {
  const int nextStep = currentLevel + 1;
  // Moves up one size at most per round, and only once the count exceeds `after`: a step with 3
  // begins after the fourth right answer.
  if (nextStep < std::ssize(levelGridSize) && correctAnswers > levelGridSize[nextStep].after) {
    currentLevel = nextStep;
    AddScore(pointsLevel);
  }
  const int side = levelGridSize[currentLevel].side;
  // Where the margin is odd, the spare row and column fall at the far end: side 3 in a grid of 6
  // gives offset 1, with one row before and two after.
  const Square square{(gridScripts.Height() - side) / 2, side};
  Fill(square);

  const Line word = ChooseWord(square);
  solution = Read(word);
  if (handActive && hand) StartSequence(HandRoutine(word.start, word.At(word.length)));
  ShowSolution();
  // Raised last, so that listeners find the cells and the word already in place.
  filled(square);
}

void Controller::Fill(Square square) {
  // Caps the repeats, yet leaves room for all cells, or the loop below would never end. If
  // kFewestPictures were 6, a square of side 4 would allow 16 / 6 + 1 = 3 uses, which is 18 places
  // for 16 cells.
  const int usesAllowed = square.side * square.side / kFewestPictures + 1;
  std::vector<int> uses(gridImage.size());
  for (const Ref<Grid>& cell : gridScripts) {
    if (!square.Contains(cell->place)) {
      cell->SetImage(Grid::kOutside, {});
      continue;
    }
    int id = 0;
    do {
      id = Random::Int(0, std::ssize(gridImage));
    } while (uses[id] == usesAllowed);
    ++uses[id];
    cell->SetImage(id, gridImage[id]);
    cell->simbol->node().SetLocalScale(id == kLargePicture ? kLargePictureScale : kPictureScale);
  }
}

Controller::Line Controller::ChooseWord(Square square) const {
  const bool reversed = reverse && Random::Chance(0.5f);
  const int edge = square.offset, index = Random::Int(edge, edge + square.side);

  // The length counts steps, not cells: a word of 3 has length 2. It starts at the edge of the
  // square, so it fits whenever wordLength is no more than the side.
  Line word{{index, edge}, {0, 1}, wordLength - 1};
  // A diagonal is drawn from the corner alone, where it has the whole side to run.
  if (index == edge && diagonal) {
    word.step = {1, 1};
  } else if (vertical && Random::Chance(0.5f)) {
    word.start = {edge, index};
    word.step = {1, 0};
  }
  // Swaps the ends: from (3, 1) with step (0, 1) and length 2 it becomes (3, 3) with step (0, -1).
  return reversed ? Line{word.At(word.length), GridCell{0, 0} - word.step, word.length} : word;
}

std::vector<int> Controller::Read(const Line& line) const {
  std::vector<int> ids;
  for (int k = 0; k <= line.length; ++k) ids.push_back(gridScripts[line.At(k)]->id);
  return ids;
}

void Controller::ShowSolution() {
  for (int k = 0; k < solutionLayout->ChildCount(); ++k) {
    Node& slot = solutionLayout->Child(k).SetActive(k < std::ssize(solution));
    if (slot.IsActiveSelf()) Ref(slot.Get<Image>())->sprite = gridImage[solution[k]];
  }
}

Sequence Controller::HandRoutine(GridCell from, GridCell to) {
  if (hand) hand->node().SetActive(false);
  co_await Seconds(kPauseBeforeHand);
  // Asked again because the word may be found during the pause, and WordFound destroys the hand.
  if (!hand) co_return;
  hand->node().SetActive(true);
  hand->HoldAndTravel(gridScripts[from]->node().Position(), gridScripts[to]->node().Position(),
                      kHandTravel);
}

void Controller::WordFound() {
  ++correctAnswers;
  handActive = false;
  if (hand) Destroy(hand->node().SetActive(false));
  Answer(true);
  AddScore(pointsWord);
  progress->SetAmount(Fraction(correctAnswers, iterations), std::vector<Vec3>(wordLength),
                      Camera::Main(), kStarSpan, kStarScatter, /*size=*/1);
  spineCharacter->PlayOnce(answerAnimation, idleAnimation);
  Log::Debug("correctAnswers: {}", correctAnswers);
  Log::Debug("iteration: {}", iterations);
  // Tests for equality, so `iterations` must be at least 1 for the game to end.
  correctAnswers == iterations ? End(true) : NextLevel();
}

}  // namespace Crosswords
