/*
 * Copies the scene into Box2D before a step and the outcome back after it. ReadScene keeps one
 * twin for each node concerned, rebuilds its fixtures if they changed, carries over moves made by
 * hand and then sets the body's type and motion. BeginStep and WriteScene enclose the step, and
 * ShowBetweenSteps later places nodes between the last two body positions. What ties these
 * together is `shown`: a node found elsewhere has been moved by someone else.
 */
#include "platform/physics/mirror.h"

#include <box2d/box2d.h>

namespace Physics {
namespace {

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

bool IsInPlay(const Component& component) { return component.IsActive() && !component.IsDoomed(); }

bool IsPhysical(const Collider& collider) {
  return collider.role != Collider::Role::PointerOnly && IsInPlay(collider);
}

/// Box2D aborts on a polygon that has shrunk to almost nothing, as one does while it pops in.
bool IsTooSmall(const ConvexShape& shape) {
  constexpr float kSmallest = 0.02f;
  if (shape.points.size() == 1) return shape.radius < kSmallest;
  // This also covers a shape without points.
  if (shape.points.size() < 3 || shape.points.size() > b2_maxPolygonVertices) return true;
  for (size_t i = 0; i < shape.points.size(); ++i) {
    if (Distance(shape.points[i], shape.points[(i + 1) % shape.points.size()]) < kSmallest)
      return true;
  }
  return false;
}

void AddFixture(b2Body& body, const ConvexShape& shape, b2FixtureDef definition) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  if (shape.points.size() == 1) {
    circle.m_p = ToBox(shape.points[0]);
    circle.m_radius = shape.radius;
    definition.shape = &circle;
  } else {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : shape.points) corners.push_back(ToBox(point));
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    definition.shape = &polygon;
  }
  // CreateFixture clones the shape, so the locals above may go out of scope afterwards.
  body.CreateFixture(&definition);
}

}  // namespace

// Bodies never turn, so the node's rotation and scale are baked into the shapes.
Mirror::Part Mirror::Describe(Collider& collider) {
  const Affine space = collider.node().ToWorld();
  std::vector<ConvexShape> shapes = collider.Shapes();
  for (ConvexShape& shape : shapes) {
    // Box2D measures shapes from the body's position, so the points must not include the node's
    // own place in the world.
    for (Vec2& point : shape.points) point = space.Direction(point + collider.offset).xy();
    // A circle cannot turn into an ellipse, so the longer axis counts: with axes of length 2 and
    // 1, a radius of 0.5 becomes 1.
    shape.radius *= std::max(space.x.Length(), space.y.Length());
  }
  std::erase_if(shapes, IsTooSmall);
  return {collider, std::move(shapes), collider.role, collider.friction, collider.bounce};
}

void Mirror::SetParts(Twin& twin, std::vector<Part> parts) {
  // New fixtures begin their contacts anew, so an unchanged twin must keep its old ones, or
  // listeners would hear of the same touch again at each step.
  if (parts == twin.parts) return;
  while (b2Fixture* old = twin.body->GetFixtureList()) twin.body->DestroyFixture(old);
  twin.parts = std::move(parts);
  for (const Part& part : twin.parts) {
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(part.collider.Get());
    definition.isSensor = part.role == Collider::Role::Trigger;
    definition.friction = part.friction;
    definition.restitution = part.bounce;
    definition.restitutionThreshold = 0;  // Or a glancing ball would stick to the wall.
    for (const ConvexShape& shape : part.shapes) AddFixture(*twin.body, shape, definition);
  }
}

void Mirror::AddTwinFor(Node& node) {
  if (std::ranges::any_of(twins_, [&](const Twin& twin) { return twin.node == &node; })) return;
  b2BodyDef definition;
  definition.position = ToBox(node.Position().xy());
  definition.fixedRotation = true;
  definition.allowSleep = false;
  const Vec2 position = FromBox(definition.position);
  twins_.push_back({node, world_.CreateBody(&definition), {}, {}, position, position});
}

// Carries a move made outside the physics over to the body. A node shown between steps lags behind
// its body, so a rigid body gets the difference and not the node's position: with the body at 10
// and the node shown at 9.5, a node moved to 10.5 puts the body at 11.
void Mirror::Follow(Twin& twin) {
  const Vec2 position = twin.node->Position().xy(), moved = position - twin.shown;
  if (moved == Vec2{}) return;
  const Vec2 target = twin.rigidBody ? FromBox(twin.body->GetPosition()) + moved : position;
  twin.body->SetTransform(ToBox(target), 0);
  // The start of the blend shifts too, so the move shows at once and does not glide in.
  twin.previous += moved;
  twin.shown = position;
}

void Mirror::Drive(Twin& twin) {
  RigidBody* rigidBody = twin.node->Get<RigidBody>();
  if (rigidBody && !IsInPlay(*rigidBody)) rigidBody = nullptr;
  // A body switched on or off starts its blend from where it is now, not from a stale position.
  if (twin.rigidBody != rigidBody) twin.previous = FromBox(twin.body->GetPosition());
  twin.rigidBody = rigidBody;
  twin.body->SetType(!rigidBody             ? b2_staticBody
                     : rigidBody->kinematic ? b2_kinematicBody
                                            : b2_dynamicBody);
  if (!rigidBody) return;

  // Changing the type makes Box2D recompute the mass from the fixtures, so ours has to be set
  // after SetType.
  const b2MassData mass{.mass = rigidBody->mass, .center = {0, 0}, .I = 0};
  twin.body->SetMassData(&mass);
  twin.body->SetLinearVelocity(ToBox(rigidBody->velocity));
  twin.body->SetGravityScale(rigidBody->gravityScale);
  twin.body->SetBullet(rigidBody->continuous);
}

void Mirror::ReadScene() {
  std::erase_if(twins_, [this](const Twin& twin) {
    // The world owns the body, so it must be destroyed here, while the twin still knows it.
    if (!twin.node) world_.DestroyBody(twin.body);
    return !twin.node;
  });
  for (RigidBody* body : RigidBody::All()) {
    if (IsInPlay(*body)) AddTwinFor(body->node());
  }
  for (Collider* collider : Collider::All()) {
    if (IsPhysical(*collider)) AddTwinFor(collider->node());
  }

  for (Twin& twin : twins_) {
    std::vector<Part> parts;
    for (const auto& component : twin.node->Components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (collider && IsPhysical(*collider)) parts.push_back(Describe(*collider));
    }
    // Follow must come before Drive: it relies on whether the twin had a rigid body until now,
    // which Drive overwrites.
    SetParts(twin, std::move(parts));
    Follow(twin);
    Drive(twin);
  }
}

bool Mirror::HasMovingBodies() const {
  return std::ranges::any_of(RigidBody::All(), [](RigidBody* body) { return IsInPlay(*body); });
}

void Mirror::Show(Twin& twin, Vec2 position) {
  twin.node->SetPosition({position, twin.node->Position().z});
  // Read back from the node, so that Follow later compares like with like and finds no move where
  // nobody made one.
  twin.shown = twin.node->Position().xy();
}

void Mirror::BeginStep() {
  for (Twin& twin : twins_) twin.previous = FromBox(twin.body->GetPosition());
}

void Mirror::WriteScene() {
  for (Twin& twin : twins_) {
    // Twins without a rigid body are static, so the step has nothing to give back to them.
    if (!twin.rigidBody) continue;
    twin.rigidBody->velocity = FromBox(twin.body->GetLinearVelocity());
    Show(twin, FromBox(twin.body->GetPosition()));
  }
}

void Mirror::ShowBetweenSteps(float fraction) {
  for (Twin& twin : twins_) {
    if (!twin.rigidBody || !IsInPlay(*twin.rigidBody)) continue;
    // Picks up any move made since the node was last shown, which Show would otherwise overwrite.
    Follow(twin);
    // With the last step going from 2 to 4, a fraction of 0.25 shows the node at 2.5; the body
    // itself stays at 4.
    Show(twin, Lerp(twin.previous, FromBox(twin.body->GetPosition()), fraction));
  }
}

}  // namespace Physics
