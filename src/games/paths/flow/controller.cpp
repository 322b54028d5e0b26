#include "games/paths/flow/controller.h"

#include "games/paths/flow/boards.h"

namespace Flow {
namespace {

constexpr char kGameId[] = "flow";

constexpr int kStarsPerBoard = 3;
constexpr float kStarSpan = 0.2f;
constexpr float kStarScatter = 2;

constexpr float kSwitchTime = 0.2f;
constexpr float kPauseAfterSwitch = 1;

// A press on the character switches the layout. One that lasts for minutes is rewarded with a
// close-up.
constexpr float kLongestSwitchPress = 10;
constexpr float kShortestZoomPress = 160;
constexpr float kZoomInTime = 0.8f, kZoomStay = 25, kZoomOutTime = 0.5f;
constexpr float kUsualView = 5, kCloseView = 2;
constexpr Vec3 kCloseUpFromFeet{0, 1.7f, -10};

}  // namespace

void Controller::Start2() {
  // The boards were proved when the scene was built; the fruit that tells their paths apart is
  // the scene's, and is counted here.
  for (const Board& board : levels) {
    if (board->total_paths <= std::ssize(line_colors)) continue;
    return Refuse(kBoardsFile, fmt::format("has a board \"{}\" with more paths than there is fruit",
                                           board->Name));
  }
  ReportStart(kGameId);
  spineClick->action = [this](float pressTime) { ClickSpine(pressTime); };
  viewSize_ = cam->ViewSize();
  ShowHand(false);
  circleImage->node().SetActive(false);
  Next2();
}

void Controller::Next2() { LoadGrid(levels.at(currentLevel)); }

void Controller::End2() {
  Log::Debug("End game");
  ReportCompleted(kGameId);
  blocked_ = true;
  progress->SetAmount(1, true);
}

void Controller::Restart2() { progress->SetAmount(0, true); }

void Controller::FinishGrid() {
  blocked_ = true;
  ManagerSound::PlayEffect(finishGridSound);
  progress->SetAmount(Fraction(currentLevel + 1, iterations), std::vector<Vec3>(kStarsPerBoard),
                      Camera::Main(), kStarSpan, kStarScatter, 1);
  EventFinishGrid();

  const float wait = withCharacter_ ? 0 : kPauseAfterSwitch;
  if (!withCharacter_) ClickSpine(0);
  StartSequence(UnloadGrid(wait));
  spineBlocked_ = true;
}

void Controller::ClickSpine(float pressTime) {
  if (spineBlocked_) return;
  EventClickSpine();
  if (pressTime < kLongestSwitchPress) StartSequence(SwitchLayout());
  if (pressTime > kShortestZoomPress) StartSequence(ZoomOnCharacter());
}

Sequence Controller::SwitchLayout() {
  spineBlocked_ = true;
  const Layout from = withCharacter_ ? besideCharacter_ : alone_;
  const Layout to = withCharacter_ ? alone_ : besideCharacter_;
  withCharacter_ = !withCharacter_;
  co_await Routines::While(kSwitchTime, [from, to, board = gridParent_](float t) {
    if (!board) return;
    board->SetLocalPosition(Lerp(from.position, to.position, t));
    board->SetLocalScale(Lerp(from.scale, to.scale, t));
  });

  // Once the board is solved the character stays blocked, or the next board would be shown in one
  // layout and be taken for the other. The close-up ends in the same way.
  spineBlocked_ = blocked_;
}

Sequence Controller::ZoomOnCharacter() {
  const auto glide = [this](Vec3 target, float fromSize, float toSize) {
    return [=, this](float t) {
      cam->node().SetLocalPosition(Lerp(cam->node().LocalPosition(), target, t));
      cam->orthographicSize = Lerp(fromSize, toSize, t);
    };
  };
  spineBlocked_ = true;
  const Vec3 home = cam->node().LocalPosition();
  const Vec3 closeUp = kCloseUpFromFeet + spineClick->node().Position().xy();
  StartSequence(Routines::While(kZoomInTime, glide(closeUp, kUsualView, kCloseView)));
  co_await RealSeconds(kZoomStay);
  spineBlocked_ = blocked_;
  co_await Routines::While(kZoomOutTime, glide(home, kCloseView, kUsualView));
}

Vec2 Controller::ScreenPointOf(GridCell cell) const {
  return cam->WorldToScreen(gridCells_[cell]->node().Position());
}

}  // namespace Flow
