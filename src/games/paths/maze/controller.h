#pragma once

#include "games/paths/maze/maze_creator.h"
#include "kit/grid/int_2d_array.h"
#include "kit/hand.h"
#include "kit/level.h"
#include "kit/level_file.h"

namespace Maze {

/// Each round is a maze, through which the child swipes a walker that leaves a trail.
///
/// controller.cpp runs the rounds, and walking.cpp turns swipes and keys into steps.
class Controller final : public Level {
 public:
  enum class Direction { RIGHT, LEFT, UP, DOWN };

  /// No walk leads beyond this many cells each way, so no maze of a level is larger.
  static constexpr int kLongestWalk = 10;

  static constexpr std::array kDirections{Direction::RIGHT, Direction::LEFT, Direction::UP,
                                          Direction::DOWN};

  /// As (y, x), like every cell here.
  static constexpr GridCell StepOf(Direction direction) {
    constexpr std::array<GridCell, kDirections.size()> kSteps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    return kSteps.at(static_cast<size_t>(direction));
  }

  /// Why a maze file cannot be played in a view of so many cells, or nothing.
  static std::optional<std::string> FaultOf(const LevelFile& file, int width = kLongestWalk,
                                            int height = kLongestWalk);

  std::vector<TextAsset> levels;
  Ref<MazeCreator> mazeCreator;
  Ref<Animator> mazeAnimator;  ///< With the states "Out" and "In".
  Ref<Node> player;
  Ref<Graphic> playerSpriteRenderer;
  Ref<LineRenderer> trail;  ///< In world space: a point for each cell from the start to the walker.
  Ref<Hand> hand;           ///< May be empty.
  AudioClip playerMovement, win;

  float playerSpeed = 4;    ///< Cells a second.
  float maxSwipeTime = 1;   ///< Seconds.
  float minSwipeDist = 40;  ///< Screen pixels.
  float trailAnimationDuration = 3, playerAnimationDuration = 0.4f, mazeAnimationDuration = 0.5f;

  Event<Direction> stepped;
  Event<> goalReached;

  /// Stands the walker on the maze's start, with no trail behind it.
  void Enter(std::shared_ptr<const Maze> maze);

  bool CanMove(Direction direction) const;
  void DebugPlayer() const;

  const Maze& CurrentMaze() const { return *maze_; }
  GridCell PlayerCell() const { return playerCell_; }
  bool IsWaitingForAMove() const { return IsPlaying() && !step_.IsRunning() && !IsOnGoal(); }

 private:
  void OnCreate() override;
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;

  /// False when the round's maze cannot be played, and the child is on the way to the menu.
  bool LoadMaze();
  void SendStars(int thirdPoint);
  void ShowWalker(bool shown);
  Sequence ChangeMaze();
  Sequence LineAnimation(float duration);

  Sequence CheckSwipes();
  void CheckKeys();
  void TryMove(Direction direction);
  void Move(Direction direction);
  Sequence PlayerMove(Direction direction);
  bool OnlyOption() const;
  bool IsPlaying() const { return mazeLoaded_ && !won_; }
  bool IsOnGoal() const;
  Vec2 CenterOf(GridCell cell) const { return CellCenter(*maze_, cell.Second, cell.First); }

  std::shared_ptr<const Maze> maze_;
  GridCell playerCell_;
  Int2dArray trailInfo_;  // Each cell's place on the trail, from 1; 0 is off it.
  Color playerColor_;
  bool won_ = false;
  bool mazeLoaded_ = false;
  SequenceHandle step_, reel_, change_;
};

}  // namespace Maze
