#pragma once

#include "core/manager_sound.h"
#include "games/arcade/bubbles/board.h"
#include "games/arcade/bubbles/pieces.h"
#include "kit/hand.h"
#include "kit/level.h"
#include "platform/animation/skeleton.h"

namespace Bubbles {

/// The bubble shooter: three or more of a colour pop, and what they held falls. Each board is a
/// round, and a ball that finds no room ends the level.
///
/// controller.cpp runs the boards, and cannon.cpp the balls, the aiming and the shot.
class Controller final : public Level {
 public:
  std::vector<Config> allLevels;
  int visibleRows = 9;
  int startingEmptyRows = 2;  ///< Kept in view below the lowest bubbles.
  float canonSpeed = 3;       ///< World units a second.
  float canonLineOfsset = 0.5f;

  AudioClip bounceSound, appearSound, placeSound, canonSound, getStar;
  ManagerSound::Setup popSoundSetup;
  std::vector<Sprite> bubbleSprites;
  Template bubblePrefab;

  Ref<Camera> camera;
  Ref<Node> gameObjects;   ///< The whole play field.
  Ref<Node> bubbleParent;  ///< The board's upper left corner; the ceiling moves with it.
  Ref<ColliderGroup> bounce_colliders;
  Ref<Node> detectionObject;  ///< Takes the pointer; it is active only while a shot may be aimed.
  Ref<Node> detectionLimit;   ///< The pointer does not aim below it.
  Ref<Node> canonBubblePosition;
  Ref<LineRenderer> aimLine;  ///< In world space.
  Ref<Skeleton> characterSpine;
  Ref<Hand> hand;

  /// Where the play field goes on a screen of that aspect.
  static Vec2 FieldOffset(float aspect);

  void OnDetectionDrag();
  void OnDetectionFinish();
  void ExitLevel() { End(false); }

  const Board& GetBoard() const { return board_; }
  bool CanAim() const { return !blocked_ && !shooting_ && detectionObject->IsActiveSelf(); }
  int LoadedColor() const { return loaded_->id; }

  /// The aim line towards a point of the world: up to four stretches, reflected by the walls.
  std::vector<Vec2> TraceAim(Vec2 target) const;

 private:
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;

  /// Clears the board and enters the first. False, and the level refused, when a board cannot be
  /// played.
  bool Begin();
  void FitToScreen();
  void EnterLevel(const Config& level);
  Sequence CreateGrid(IntHexaArray colors);
  void AddBubble(Bubble& bubble, GridCell cell);
  Bubble& RemoveBubble(GridCell cell);
  void PlaceBubble(Bubble& ball);
  Sequence PopGroup(std::vector<GridCell> group);
  Sequence Settle(Ref<Bubble> ball, GridCell cell);
  Sequence SlideBoard(float duration);
  void EndBubbleShot();
  void FinishLevel(bool won);
  void BubblesEffect();

  Bubble& CreateBubble(Node& parent, int id);
  Bubble& CreateBall(const std::vector<int>& colorsToDrawFrom);
  void CreateCannon(const Config& level);
  void ClearCanon();
  void Shoot();
  void OnBubbleCollisionEnter(Bubble& bubble, WildCard& other);
  Sequence CreateCanonBubble();
  std::vector<int> ColorsOnBoard() const;

  Board board_;
  Array2d<Ref<Bubble>> bubbleGrid_;
  int dieIndex_ = 0;  // The rows from the top to the lower edge of the view.
  bool blocked_ = true;

  Ref<Bubble> loaded_, next_, shot_;
  std::vector<int> bubbleOrder_;  // What is left of the board's order.
  Vec2 lastInput_;
  bool shooting_ = false;
};

}  // namespace Bubbles
