/*
 * Runs the rounds, from loading a maze to changing it for the next. LoadMaze checks a maze and
 * passes it to Enter, which resets the walker and trail. Update2 watches for the goal, and on a
 * win the stars fly while two sequences run side by side: LineAnimation reels in the trail and
 * ChangeMaze swaps the maze behind it. The flags mazeLoaded_ and won_ tell whether moves count;
 * both sequences and the restart rely on them and on the trail's points.
 */
#include "games/paths/maze/controller.h"

#include "core/helpers/routines.h"
#include "core/manager_sound.h"

namespace Maze {
namespace {

constexpr char kGameId[] = "maze";

constexpr Vec2 kHandEnd{4.2f, 0};
constexpr float kHandTravelTime = 1;
constexpr float kStarScatter = 5;
constexpr float kPauseBeforeMaze = 0.3f;

}  // namespace

void Controller::OnCreate() {
  StartSequence(CheckSwipes());
  if (hand) hand->node().SetActive(false);
  MazeCreator::controller = this;
}

// The first fault found is returned, from unreadable file to unreachable goal, as each check needs
// the one before it to have passed. The text continues a sentence that begins with the file's
// name.
std::optional<std::string> Controller::FaultOf(const LevelFile& file, int width, int height) {
  if (!file.fault.empty()) return file.fault;
  std::string fault;
  const std::optional<Maze> maze = Maze::FromJson(file.json, fault);
  if (!maze) return "is not a maze: " + fault;
  // A wide view does not lift the limit: 14 by 7 cells become 10 by 7.
  width = std::min(width, kLongestWalk);
  height = std::min(height, kLongestWalk);
  if (maze->width > width || maze->height > height) {
    return fmt::format("is a maze larger than {} by {} cells", width, height);
  }
  if (!maze->LeadsToGoal()) return "is a maze without a way from its start to its goal";
  return std::nullopt;
}

void Controller::Start2() {
  ReportStart(kGameId);
  // The fade works from this colour, so it must be read while the walker is fully visible.
  // Restart2 restores it before coming here.
  playerColor_ = playerSpriteRenderer->color;
  iterations = std::ssize(levels);
  if (hand) {
    const Camera& camera = *Camera::Main();
    hand->node().SetActive(true);
    hand->HoldAndTravel(camera.WorldToScreen({}), camera.WorldToScreen(kHandEnd), kHandTravelTime);
  }
  mazeLoaded_ = LoadMaze();
}

bool Controller::LoadMaze() {
  // The builder has looked at every maze, but the round's may have changed since; the editor
  // opens its own.
  const TextAsset& asset = levels.at(currentLevel);
  if (!mazeCreator->editing) {
    if (const auto fault = FaultOf(LevelFile::Read(asset.name))) {
      Refuse(asset.name, *fault);
      return false;
    }
  }
  const std::shared_ptr<const Maze> maze = mazeCreator->LoadMaze(asset);
  const std::string& name = asset.name;
  const char* fault = !maze                                                       ? "no maze"
                      : maze->width > kLongestWalk || maze->height > kLongestWalk ? "too large"
                                                                                  : nullptr;
  if (fault) {
    Refuse(name, fmt::format("is {}", fault));
    return false;
  }
  Enter(maze);
  return true;
}

// The old step and reel are stopped first, because a reel still running would overwrite or clear
// the new trail. The maze is set before CenterOf is called, which reads it.
void Controller::Enter(std::shared_ptr<const Maze> maze) {
  step_.Stop();
  reel_.Stop();
  maze_ = std::move(maze);
  won_ = false;
  playerCell_ = {maze_->startY, maze_->startX};
  trailInfo_ = Int2dArray(maze_->width, maze_->height);
  trailInfo_[playerCell_] = 1;
  trail->points = {CenterOf(playerCell_)};
  player->SetPosition(CenterOf(playerCell_));
  playerSpriteRenderer->color = playerColor_;
}

void Controller::Update2() {
  if (!IsPlaying()) return;
  if (!IsOnGoal()) return CheckKeys();
  ManagerSound::PlayEffect(win);
  // Makes IsPlaying false, so the next frame does not win the same maze again.
  won_ = true;
  goalReached();
  Next();
}

bool Controller::IsOnGoal() const {
  return !mazeCreator->editing && playerCell_.Compare(maze_->endY, maze_->endX);
}

void Controller::Next2() {
  // The stars start from points on the trail, so they must be sent before the reel shortens it.
  // The division comes first here: 10 points give 6, where End2 gives 7.
  SendStars(3 * (std::ssize(trail->points) / 4));
  mazeLoaded_ = false;
  reel_ = StartSequence(LineAnimation(trailAnimationDuration));
  change_ = StartSequence(ChangeMaze());
}

void Controller::End2() {
  ReportCompleted(kGameId);
  SendStars(3 * std::ssize(trail->points) / 4);
}

void Controller::Restart2() {
  // A change that is under way may have left the walker faded or hidden and the maze shrunk, so
  // each of these is put back.
  if (change_.IsRunning()) {
    change_.Stop();
    playerSpriteRenderer->color = playerColor_;
    ShowWalker(true);
    mazeAnimator->Play("In");
  }
  mazeCreator->StartUp();
  Start2();
}

/// A star leaves from the end of each quarter of the trail.
void Controller::SendStars(int thirdPoint) {
  Camera& camera = *Camera::Main();
  const int count = std::ssize(trail->points);
  std::vector<Vec3> starts;
  // A trail of 10 points, left by Next2, gives the points 2, 5, 6 and 9. The start is always on
  // the trail, so there is at least one point.
  for (const int point : {count / 4, count / 2, thirdPoint, count - 1}) {
    starts.push_back(camera.node().WorldToLocal(trail->points[point]));
  }
  progress->SetAmount(Fraction(currentLevel, iterations), starts, camera,
                      trailAnimationDuration / starts.size(), kStarScatter, 1);
}

void Controller::ShowWalker(bool shown) {
  player->SetActive(shown);
  trail->node().SetActive(shown);
}

Sequence Controller::ChangeMaze() {
  // Waits out the reel, which runs at the same time and ends a little earlier.
  co_await RealSeconds(trailAnimationDuration);
  co_await Routines::While(playerAnimationDuration, [this](float t) {
    playerSpriteRenderer->color = playerColor_.WithAlpha(Clamp01(1 - t));
  });
  ShowWalker(false);
  mazeAnimator->Play("Out");
  co_await RealSeconds(mazeAnimationDuration);
  // The new maze is built while the old one is out of sight. On failure mazeLoaded_ stays false,
  // so moves remain blocked.
  if (!LoadMaze()) co_return;
  co_await RealSeconds(kPauseBeforeMaze);
  mazeAnimator->Play("In");
  co_await RealSeconds(mazeAnimationDuration);
  ShowWalker(true);
  // Set last, so that no step is taken while the maze is still growing.
  mazeLoaded_ = true;
}

/// Reels the trail in, from the start to the walker. A slow frame may take several cells at once.
Sequence Controller::LineAnimation(float duration) {
  // A copy in reverse, with the walker first, because the trail's own points are rewritten on each
  // frame.
  const std::vector<Vec2> way(trail->points.rbegin(), trail->points.rend());
  const int count = std::ssize(way), segments = count - 1;
  Log::Debug("Total points: {}", count);
  // With 10 points and 3 seconds the reel takes 2.7.
  co_await Routines::While(duration * Fraction(segments, count), [&](float t) {
    const float left = Lerp(segments, 0, t);
    // At t = 0, left equals segments, and the limit keeps whole + 1 inside the list. With 4
    // points, t = 0.5 gives left 1.5: two whole points remain, and a third halfway to the next.
    const int whole = std::min(static_cast<int>(left), segments - 1);
    trail->points.assign(way.begin(), way.begin() + whole + 1);
    trail->points.push_back(Lerp(way[whole], way[whole + 1], left - whole));
  });
  trail->points.clear();
}

}  // namespace Maze
