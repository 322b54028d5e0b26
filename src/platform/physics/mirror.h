#pragma once

#include "platform/physics/physics.h"

class b2Body;
class b2World;

namespace Physics {

/// Keeps a Box2D world in line with the scene's bodies and colliders. The user data of each fixture
/// is its Collider.
class Mirror {
 public:
  explicit Mirror(b2World& world) : world_(world) {}

  /// Takes over whatever has changed in the scene.
  void ReadScene();

  /// Remembers where the bodies are before a step.
  void BeginStep();

  /// Gives the outcome of a step back to the scene.
  void WriteScene();
  void ShowBetweenSteps(float fraction);
  bool HasMovingBodies() const;

 private:
  /// What a collider's fixtures were made from.
  struct Part {
    Ref<Collider> collider;
    std::vector<ConvexShape> shapes;
    Collider::Role role;
    float friction, bounce;

    bool operator==(const Part&) const = default;
  };

  /// One node with a body or with colliders that have a role.
  struct Twin {
    Ref<Node> node;
    b2Body* body = nullptr;
    Ref<RigidBody> rigidBody;
    std::vector<Part> parts;
    Vec2 previous;  // Before the last step.
    Vec2 shown;     // Where the node was left.
  };

  static Part Describe(Collider& collider);
  static void SetParts(Twin& twin, std::vector<Part> parts);
  static void Follow(Twin& twin);
  static void Drive(Twin& twin);
  static void Show(Twin& twin, Vec2 position);
  void AddTwinFor(Node& node);

  b2World& world_;
  std::vector<Twin> twins_;
};

}  // namespace Physics
