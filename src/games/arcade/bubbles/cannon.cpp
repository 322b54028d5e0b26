/*
 * Takes a ball from the character's claws to the cannon and on to its first landing. A press or
 * drag stores the pointer and redraws the aim line, and letting go fires towards the stored point.
 * A ball passes from next_ to loaded_ to shot_, and each ref is emptied as the ball leaves it. On
 * landing, PlaceBubble takes over, and the sequence that it starts leads back to CreateCanonBubble
 * while bubbles remain.
 */
#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "games/arcade/bubbles/controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace Bubbles {
namespace {

constexpr int kAimStretches = 4;
constexpr float kLongestStretch = 100;
constexpr Vec2 kBelowTheClaws{0, -0.5f};

// In seconds.
constexpr float kLoadedAppears = 2.5f, kNextAppears = 3.5f;
// 2.75 + 0.75 = 3.5, which is kNextAppears, so the fetch animation and the second ball keep time
// only if the three change together.
constexpr float kFetchStarts = 2.75f, kFetchLasts = 0.75f;
constexpr float kShotPause = 0.5f, kThrowTime = 0.3f, kFetchTime = 0.4f;

bool IsWall(const Collider& collider) {
  const WildCard* role = collider.node().Get<WildCard>();
  return role && role->type == WildCard::Type::wall;
}

}  // namespace

Bubble& Controller::CreateBubble(Node& parent, int id) {
  Bubble& bubble = *parent.AddChild(bubblePrefab()).Get<Bubble>();
  bubble.id = id;
  bubble.spriteRenderer->sprite = bubbleSprites.at(id);
  return bubble;
}

// The order is used up from the front before anything is drawn: with {2, 0} the loaded ball is 2,
// the next is 0 and the third is random. The list to draw from must not be empty; FaultOf and
// EndBubbleShot see to that.
Bubble& Controller::CreateBall(const std::vector<int>& colorsToDrawFrom) {
  const bool ordered = !bubbleOrder_.empty();
  Bubble& ball = CreateBubble(*canonBubblePosition,
                              ordered ? bubbleOrder_[0] : Random::Pick(colorsToDrawFrom));
  if (ordered) bubbleOrder_.erase(bubbleOrder_.begin());
  // Off until Shoot, so a waiting ball neither meets anything nor stops the aim ray.
  ball.collider->SetEnabled(false);
  ball.touched.Add(this, &Controller::OnBubbleCollisionEnter);
  return ball;
}

void Controller::CreateCannon(const Config& level) {
  ClearCanon();
  bubbleOrder_ = level.order;
  (loaded_ = CreateBall(level.GetCanonIds()))->Appear(kLoadedAppears);
  (next_ = CreateBall(level.GetCanonIds()))->Appear(kNextAppears);
  characterSpine->SetAnimation(0, "fly2", true);
  characterSpine->AddAnimation(0, "bubbles_newball2", false, kFetchStarts);
  characterSpine->AddAnimation(0, "fly2", true, kFetchLasts);
}

void Controller::ClearCanon() {
  for (Ref<Bubble>* ball : {&loaded_, &next_, &shot_}) {
    if (*ball) Destroy(std::exchange(*ball, nullptr)->node());
  }
}

void Controller::Update2() {
  if (next_) next_->node().SetPosition(characterSpine->BonePosition("bone") + kBelowTheClaws);
}

void Controller::OnDetectionDrag() {
  const Vec2 pointer = camera->ScreenToWorld(Input::PointerPosition());
  // Below the limit the last aim stays, and letting go there still fires along it.
  if (!CanAim() || pointer.y < detectionLimit->Position().y) return;
  lastInput_ = pointer;
  aimLine->points = TraceAim(pointer);
}

void Controller::OnDetectionFinish() {
  aimLine->points.clear();
  if (CanAim()) Shoot();
}

std::vector<Vec2> Controller::TraceAim(Vec2 target) const {
  const Vec2 cannon = canonBubblePosition->Position().xy();
  Vec2 direction = (target - cannon).Normalized();
  std::vector points{cannon + direction * canonLineOfsset};
  for (int stretch = 0; stretch < kAimStretches; ++stretch) {
    const std::optional<RayHit> hit = Physics::RayCast(points.back(), direction, kLongestStretch);
    if (!hit) break;
    points.push_back(hit->point);
    if (!IsWall(*hit->collider)) break;
    // The walls are upright, so a bounce flips only the sideways part.
    direction.x = -direction.x;
  }
  return points;
}

void Controller::Shoot() {
  if (hand) Destroy(hand->node());
  detectionObject->SetActive(false);
  shooting_ = true;
  StartSequence(Routines::Do(kShotPause, [this] { shooting_ = false; }));
  ManagerSound::PlayEffect(canonSound);

  shot_ = std::exchange(loaded_, nullptr);
  // An 8 wide board of 9 rows opens for aiming after 0.5 + 1.5 = 2 seconds, before the loaded ball
  // would appear at 2.5.
  shot_->AppearNow();
  shot_->collider->SetEnabled(true);
  auto& body = shot_->node().Add<RigidBody>();
  body.gravityScale = 0;
  body.continuous = true;
  body.velocity = (lastInput_ - canonBubblePosition->Position().xy()).Normalized() * canonSpeed;
}

void Controller::OnBubbleCollisionEnter(Bubble& bubble, WildCard& other) {
  if (shot_ != &bubble) return;
  if (other.type == WildCard::Type::wall) {
    ManagerSound::PlayEffect(bounceSound);
  } else {
    shot_ = nullptr;  // It may touch two things in one step, and lands only once.
    PlaceBubble(bubble);
  }
}

/// The character throws his ball into the cannon and fetches another. Only then may the child aim.
Sequence Controller::CreateCanonBubble() {
  Log::Debug("THROW BALL");
  characterSpine->PlayOnce("bubbles_throw2", "bubbles_idle2");
  // Emptying next_ first stops Update2 from pulling the ball back to the claws during the throw.
  loaded_ = std::exchange(next_, nullptr);
  loaded_->AppearNow();
  const Vec3 from = loaded_->node().LocalPosition();
  co_await Routines::While(kThrowTime, [this, from](float t) {
    loaded_->node().SetLocalPosition(Lerp(from, Vec3{}, t));
  });

  Log::Debug("NEW BALL");
  characterSpine->PlayOnce("bubbles_newball2", "bubbles_idle2");
  co_await RealSeconds(kFetchTime);
  (next_ = CreateBall(ColorsOnBoard()))->Appear(0);
  detectionObject->SetActive(true);
}

std::vector<int> Controller::ColorsOnBoard() const {
  std::vector<int> colors;
  for (const GridCell cell : board_.Occupied()) {
    if (!Utils::Contains(colors, board_.ColorAt(cell))) colors.push_back(board_.ColorAt(cell));
  }
  return colors;
}

}  // namespace Bubbles
