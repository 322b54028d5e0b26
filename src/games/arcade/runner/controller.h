#pragma once

#include "core/helpers/trio.h"
#include "games/arcade/runner/actors.h"
#include "games/arcade/runner/displays.h"
#include "games/arcade/runner/player.h"
#include "games/arcade/runner/segment.h"
#include "kit/level.h"
#include "platform/render/camera.h"

namespace Runner {

/// One run to the right, over segments that are laid ahead and dropped behind. A swipe up jumps
/// and a swipe down drops through a plank. The last point wins it, and the last life loses it.
class Controller final : public Level {
 public:
  static inline Ref<Controller> Instance;

  // Set by the scene.
  int starting_lifes = 3;
  int points = 5;
  float speed = 7;  ///< Units a second.
  float jump = 2;   ///< The impulse of a jump, and of the bounce out of a gap.
  float inmortal_duration = 3;
  float floorDetectionDistance = 0.5f;
  Ref<Camera> cam;
  Template counter_prefab, lifes_prefab;
  Ref<Player> player;  ///< Made from `player_prefab` when the scene has none.
  Template player_prefab;
  Template background_prefab;               ///< Its third and fourth child hold the layers.
  std::vector<Template> starting_segments;  ///< As many segments are alive at any time.
  SegmentsChances normal_segments, point_segments;
  int point_segment_freq = 3;

  std::vector<Ref<Node>> segments_alive;  ///< A ring.
  Ref<Lifes> lifes;
  int points_current = 0;
  int lifes_current = 0;
  bool inmortal = false;
  bool player_moves = false;
  Action OnSwipeUp, OnSwipeDown;  ///< Set by an instruction that waits for that swipe.

  void GetPoint(Point& point);
  void Hit();
  void HitPipe() { Hit(); }
  void HitGap();
  void PlayerOnCollision();

 private:
  void OnCreate() override;
  void Start2() override;
  void Update2() override;
  void End2() override;

  /// Half the view's width and height.
  Vec2 HalfView() const;
  void CreateFirstSegments();
  void CreatePlayer();
  void CreateLifes();
  void CreateBackground();
  void CreateCounter();
  Node& LaySegment(const Template& prefab);
  void LoadSegment();
  void Inmortalize();

  void ReadSwipe();
  void SwipeFinish();
  void SwipeUp();
  void SwipeDown();
  void SetOpenedFloorSolid(bool solid);
  bool StandingInFloor() const;
  Trio<bool, RayHit, Ref<Floor>> StandingInStraspassableFloor() const;

  Vec2 segmentPosition_;        // Where the next segment starts.
  float segmentLoadPoint_ = 0;  // Where the newest one starts.
  int segmentsAliveIndex_ = 0;  // The slot of the newest one.
  int segmentPointCounter_ = 0;
  float cameraOffset_ = 0;
  Ref<RigidBody> playerRb_;

  std::optional<float> swipeStart_;  // The height of the press, in pixels.
  float swipeDistance_ = 0;
  bool swipeCollisionDisabled_ = false;
  Ref<Collider> swipeCollider_;
  Ref<Floor> swipeFloorDisabled_;
};

}  // namespace Runner
