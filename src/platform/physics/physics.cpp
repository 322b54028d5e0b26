#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <set>

#include "platform/physics/mirror.h"

namespace Physics {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

Collider& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Box2D must not be changed from inside its own callback, so contacts wait here for the step's
/// end.
class ContactQueue final : public b2ContactListener {
 public:
  void Deliver() {
    for (const auto& [first, second] : std::exchange(begun_, {})) {
      // Both hear of it or neither, even if the first to hear switches itself off.
      if (!first || !second || !first->IsActive() || !second->IsActive()) continue;
      Tell(*first, *second);
      Tell(*second, *first);
    }
  }

 private:
  // A collider may be several fixtures, and a pair of colliders meets only once.
  using Key = std::pair<uintptr_t, uintptr_t>;

  static Key KeyOf(b2Contact& contact) {
    const uintptr_t a = contact.GetFixtureA()->GetUserData().pointer;
    const uintptr_t b = contact.GetFixtureB()->GetUserData().pointer;
    return {std::min(a, b), std::max(a, b)};
  }

  void BeginContact(b2Contact* contact) override {
    if (!touching_.contains(KeyOf(*contact))) {
      begun_.emplace_back(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
    }
    touching_.insert(KeyOf(*contact));
  }

  void EndContact(b2Contact* contact) override {
    if (const auto found = touching_.find(KeyOf(*contact)); found != touching_.end()) {
      touching_.erase(found);
    }
  }

  static void Tell(Collider& own, Collider& other) {
    const bool solid = own.role == Collider::Role::Solid && other.role == Collider::Role::Solid;
    const auto& components = own.node().Components();
    for (size_t i = 0; i < components.size(); ++i) {  // A listener may add components.
      auto* listener = dynamic_cast<ContactListener*>(components[i].get());
      if (!listener || !components[i]->IsActive()) continue;
      Guarded([&] { solid ? listener->OnCollisionEnter(other) : listener->OnTriggerEnter(other); });
    }
  }

  std::multiset<Key> touching_;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begun_;
};

/// Box2D reports what a ray crosses in no order; clipping the ray at each hit leaves the nearest.
struct NearestHit final : b2RayCastCallback {
  uint32_t layers = 0;
  std::optional<RayHit> hit;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    constexpr float kIgnore = -1;
    Collider& collider = ColliderOf(*fixture);
    if (!(layers >> collider.node().layer & 1)) return kIgnore;
    hit = RayHit{collider, {point.x, point.y}, {normal.x, normal.y}};
    return fraction;
  }
};

struct Simulation {
  b2World world{{0, -kGravity}};
  ContactQueue contacts;
  Mirror mirror{world};

  Simulation() { world.SetContactListener(&contacts); }
};

Simulation& Get() {
  static Simulation& simulation = *new Simulation;
  return simulation;
}

}  // namespace

std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, uint32_t layers) {
  const Vec2 end = origin + direction.Normalized() * length;
  if (end == origin) return std::nullopt;
  Get().mirror.ReadScene();

  NearestHit nearest;
  nearest.layers = layers;
  Get().world.RayCast(&nearest, {origin.x, origin.y}, {end.x, end.y});
  if (nearest.hit) nearest.hit->distance = Distance(origin, nearest.hit->point);
  return nearest.hit;
}

void Step(float seconds) {
  auto& [world, contacts, mirror] = Get();
  if (!mirror.HasMovingBodies()) return;
  mirror.ReadScene();
  mirror.BeginStep();
  world.Step(seconds, kVelocityIterations, kPositionIterations);
  mirror.WriteScene();
  contacts.Deliver();
}

void ShowBetweenSteps(float fraction) { Get().mirror.ShowBetweenSteps(fraction); }

}  // namespace Physics
