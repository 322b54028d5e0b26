/*
 * Drops, runs and bounces bodies among colliders and casts rays at them, then checks where things
 * end up and what they were told. PutShape builds the colliders, Witness writes contacts into the
 * shared diary, and Pass lets time run before a test reads positions or takes the diary.
 */
#include "platform/physics/physics.h"

#include "platform/stage.h"

namespace {

using namespace Stage;
using Role = Collider::Role;

template <class Shape, class Size>
Shape& PutShape(std::string name, Vec2 at, Size size, Role role = Role::Solid) {
  auto& shape = Put(std::move(name), {.position = at}).Add<Shape>(size);
  shape.role = role;
  return shape;
}

class Witness final : public Component, public ContactListener {
 public:
  Action onCollision;

 private:
  void OnCollisionEnter(Collider& other) override {
    diary.Note("hit:" + other.node().name);
    // The hit is noted before the callback runs, so it stands in the diary even when the callback
    // destroys the body that made the contact.
    if (onCollision) onCollision();
  }
  void OnTriggerEnter(Collider& other) override { diary.Note("entered:" + other.node().name); }
};

TEST(Physics, ACapsuleFallsThroughATriggerOnceLandsAndDropsWhenTheFloorOpens) {
  auto& floor = PutShape<BoxCollider>("floor", {0, -0.5f}, Vec2{10, 1});
  PutShape<BoxCollider>("coin", {0, 4}, Vec2{1, 1}, Role::Trigger).node().Add<Witness>();
  Node& player = PutShape<CapsuleCollider>("player", {0, 7}, Vec2{1, 2}).node();
  player.Add<RigidBody>();
  player.Add<Witness>();
  // The capsule is 2 high, so on a floor whose top is at 0 its middle rests at 1.
  Pass(2);
  EXPECT_THAT(player.Position(), IsAt(0, 1, 0.03f));
  EXPECT_THAT(diary.Take(), testing::AnyOf("entered:player entered:coin hit:floor",
                                           "entered:coin entered:player hit:floor"));
  floor.SetEnabled(false);
  Pass(1);
  EXPECT_LT(player.Position().y, -2);
}

TEST(Physics, ARunnerKeepsItsSpeedOverTheSeamsOfTheFloor) {
  // Boxes 2 wide at every 2 units make a floor from -1 to 23, and 4 seconds at 5 a second end at
  // 20, still on it. A catch at a seam would leave the runner short.
  for (int i = 0; i < 12; ++i) PutShape<BoxCollider>("floor", Vec2(2 * i, -0.5f), Vec2{2, 1});
  Node& player = PutShape<CapsuleCollider>("player", {0, 1.02f}, Vec2{1, 2}).node();
  player.Add<RigidBody>().velocity = {5, 0};
  Pass(4);
  EXPECT_THAT(player.Position(), IsAt(20, 1, 0.3f));
}

TEST(Physics, AGlancingBallBouncesTrueAndItsBodyMayGoInsideAContact) {
  PutShape<BoxCollider>("wall", {1.5f, 0}, Vec2{1, 100});
  PutShape<BoxCollider>("ceiling", {0, 30}, Vec2{100, 0.1f});
  auto& ball = PutShape<CircleCollider>("ball", {}, 0.5f);
  ball.bounce = 1;
  const Ref body = ball.node().Add<RigidBody>();
  body->gravityScale = 0;
  body->velocity = {0.8f, 20};
  auto& witness = ball.node().Add<Witness>();
  Pass(1);
  EXPECT_THAT(body->velocity, IsAt(-0.8f, 20, 0.01f));

  // The ball is now near y = 20. The ceiling's underside is at 29.95, so they touch with the ball
  // at about 29.45, and without a body it stays there instead of coming back down.
  witness.onCollision = [body] { Destroy(*body); };
  Pass(2);
  EXPECT_EQ(diary.Take(), "hit:wall hit:ceiling");
  EXPECT_NEAR(ball.node().Position().y, 29.3f, 0.25f);
}

TEST(Physics, AJumpIsTheSameAtAnyFrameRateAndFollowsItsParent) {
  std::vector<float> heights;
  for (const int rate : {30, 60, 120}) {
    Node& parent = Put("parent");
    Node& thing = parent.AddChild("thing");
    thing.Add<RigidBody>().AddImpulse({0, 8});
    for (int frame = 0; frame < rate; ++frame) {
      parent.SetPosition({Fraction(frame + 1, rate), 0});
      Engine::Step(1.f / rate);
    }
    EXPECT_NEAR(thing.Position().x, 1, 1e-3f);
    heights.push_back(thing.Position().y);
  }
  EXPECT_THAT(heights, testing::Each(testing::FloatNear(3.03f, 0.05f)));
}

TEST(Physics, ARayReportsTheNearestOfItsLayersAndSeesChangesAtOnce) {
  PutShape<BoxCollider>("far", {9, 0}, Vec2{2, 2});
  auto& near = PutShape<CircleCollider>("near", {4, 0}, 1.f, Role::Trigger);
  PutShape<BoxCollider>("pointer only", {2, 0}, Vec2{1, 1}, Role::PointerOnly);
  near.node().layer = 3;
  const auto reach = [](float length, uint32_t layers = ~0u) {
    // The direction is 2 long, yet length and distance are in world units: the circle's edge is at
    // 4 - 1 = 3, which 2.5 does not reach. The box in front, at 1.5, is passed over for its role.
    const auto hit = Physics::RayCast({}, {2, 0}, length, layers);
    return hit ? std::round(hit->distance) : -1;
  };
  EXPECT_EQ(reach(20), 3);
  EXPECT_EQ(reach(2.5f), -1);
  EXPECT_EQ(reach(20, ~LayerMask(3)), 8);
  near.node().SetLocalScale(2);
  EXPECT_EQ(reach(20), 2);
  near.SetEnabled(false);
  EXPECT_EQ(reach(20), 8);
}

}  // namespace
