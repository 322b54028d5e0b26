/*
 * Sets up a run and keeps it going until the last point or the last life. Start2 prepares the
 * course, player and displays, and the countdown then sets player_moves. From there Update2 moves
 * the player and the camera and lays a new segment when the player passes the start of the newest
 * one, while the actors call GetPoint, Hit and HitGap. A false player_moves holds the player
 * still, in a pause as well as after the end.
 */
#include "games/arcade/runner/controller.h"

#include "core/helpers/routines.h"
#include "kit/effects/screen_fx.h"
#include "kit/ratios.h"
#include "platform/render/screen.h"

namespace Runner {
namespace {

constexpr float kCameraDistance = 10;
constexpr float kPlayerMargin = 2;   // From the left edge of the view.
constexpr float kSwipeShare = 0.2f;  // Of the screen's height.

// Seconds.
constexpr float kInstructionTime = 4, kCountdownTime = 3.5f;
constexpr float kLifesDelay = 2, kStarDelay = 0.2f;

}  // namespace

void Controller::OnCreate() {
  Instance = this;
  swipeDistance_ = Screen::Height() * kSwipeShare;
}

void Controller::Start2() {
  ReportStart("runner");
  // The segments come first, because CreatePlayer looks for the ground with a ray.
  CreateFirstSegments();
  CreatePlayer();
  CreateLifes();
  CreateBackground();
  if (!playInstructionOnEnter) return CreateCounter();
  StartSequence(Routines::Do(kInstructionTime, [this] { CreateCounter(); }));
}

void Controller::Update2() {
  if (!playerRb_) return;  // The level was refused.
  ReadSwipe();
  if (!player_moves) {
    playerRb_->velocity = {};
    return;
  }
  // Only x is set, so that jumps and falls keep their own vertical speed.
  playerRb_->velocity.x = speed;
  const float x = player->node().Position().x;
  cam->node().SetPosition({cameraOffset_ + x, 0, -kCameraDistance});
  if (x > segmentLoadPoint_) LoadSegment();
}

void Controller::End2() {
  player_moves = false;
  speed = 0;
  player->node().Get<CapsuleCollider>()->SetEnabled(false);
  playerRb_->velocity = {};
  ReportCompleted("runner");
}

Vec2 Controller::HalfView() const {
  return Vec2{Ratios::height_to_width, 1} * cam->orthographicSize;
}

void Controller::CreateFirstSegments() {
  segmentPosition_ = -HalfView();
  for (const Template& prefab : starting_segments) segments_alive.push_back(LaySegment(prefab));
  // The next load steps past the end of the ring to slot 0, the oldest.
  segmentsAliveIndex_ = std::ssize(segments_alive) - 1;
}

void Controller::CreatePlayer() {
  constexpr float kSearchDepth = 10;
  const Vec2 above{kPlayerMargin - HalfView().x, HalfView().y};
  const Vec2 start = Physics::RayCast(above, {0, -1}, kSearchDepth).value_or(RayHit{}).point;
  if (!player) player = node().AddChild(player_prefab()).Get<Player>();
  player->OnCollision.Add(this, &Controller::PlayerOnCollision);
  playerRb_ = player->rb;
  player->node().SetPosition(start);
  // Makes the camera start at x = 0: a player at -6.9 gets an offset of 6.9.
  cameraOffset_ = -start.x;
}

void Controller::CreateLifes() {
  Node& display = cam->node().AddChild(lifes_prefab());
  display.SetLocalPosition({-HalfView().x, HalfView().y, kCameraDistance});
  lifes = display.Get<Lifes>();
  lifes->PlayAnimation("Out");
  lifes->SetLifes(lifes_current = starting_lifes);
  StartSequence(Routines::Do(kLifesDelay, [this] { lifes->PlayAnimation("Show"); }));
}

void Controller::CreateBackground() {
  constexpr int kFarLayers = 2, kNearLayers = 3;
  Node& background = node().AddChild(background_prefab());
  background.SetParent(&cam->node());
  for (const int group : {kFarLayers, kNearLayers}) {
    for (Node* layer : background.Child(group).Children()) {
      layer->Get<RunnerParallax>()->controller = this;
    }
  }
}

void Controller::CreateCounter() {
  cam->node().AddChild(counter_prefab()).SetLocalPosition({0, 0, kCameraDistance});
  StartSequence(Routines::Do(kCountdownTime, [this] { player_moves = true; }));
}

Node& Controller::LaySegment(const Template& prefab) {
  Node& segment = node().AddChild(prefab()).SetPosition(segmentPosition_);
  // Taken before the position moves on: a segment of length 42 laid at -9 sets the load point to
  // -9 and the next start to 33.
  segmentLoadPoint_ = segmentPosition_.x;
  segmentPosition_.x += segment.Get<Segment>()->length;
  return segment;
}

void Controller::LoadSegment() {
  segmentsAliveIndex_ = (segmentsAliveIndex_ + 1) % std::ssize(segments_alive);
  // With a frequency of 3 the counter goes 1, 2, 0, so every third load draws from the point
  // segments.
  segmentPointCounter_ = (segmentPointCounter_ + 1) % point_segment_freq;
  const SegmentsChances& pool = segmentPointCounter_ == 0 ? point_segments : normal_segments;
  Ref<Node>& slot = segments_alive[segmentsAliveIndex_];
  // This is the oldest segment. Of three alive, the one just left remains, as the view still shows
  // kPlayerMargin behind the player.
  Destroy(slot);
  slot = LaySegment(pool.GetSegment());
}

void Controller::GetPoint(Point& point) {
  constexpr float kStarStartX = -4;
  const bool isLast = ++points_current == points;
  if (isLast) {
    player_moves = false;
    playerRb_->kinematic = true;
  }
  point.PickUpAnimation();
  Answer(true);
  // Copies the place now, because the point may be gone when the delay ends.
  StartSequence(Routines::Do(kStarDelay, [this, place = point.node().Position()] {
    ScreenFX::Instance()->Particle(place, cam->node());
    const Vec3 start{kStarStartX, player->node().Position().y};
    progress->SetAmount(Fraction(points_current, points), start, Camera::Main());
  }));
  if (isLast) End(true);
}

void Controller::Hit() {
  if (inmortal) return;
  lifes->SetLifes(--lifes_current);
  lifes->PlayAnimation("Hit");
  if (lifes_current == 0) {
    playerRb_->kinematic = true;
    End(false);
  }
  // Also runs after the last life, so a further contact at that moment cannot take lifes_current
  // below 0.
  Inmortalize();
}

void Controller::HitGap() {
  // Kept out of Hit, which returns at once while inmortal: the player must bounce out of the hole
  // even then.
  playerRb_->AddImpulse({0, jump});
  Hit();
}

void Controller::Inmortalize() {
  inmortal = true;
  player->StartInmortalAnimation();
  StartSequence(Routines::Do(inmortal_duration, [this] {
    inmortal = false;
    player->FinishInmortalAnimation();
  }));
}

}  // namespace Runner
