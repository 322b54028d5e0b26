/*
 * Turns a mark of a chart into an obstacle, a point, a flower or a swipe instruction. MakeThing
 * picks the maker, which builds the node, its pictures and its colliders, and hands the component
 * the references it will use. Every collider goes through MakePhysical, as a trigger to be run
 * through or as something solid.
 */
#include "games/arcade/runner/things.h"

#include "games/arcade/runner/player.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"

namespace Runner {
namespace {

constexpr float kLowObstacle = 1.35f, kTallObstacle = 1.95f;  // The size of the picture.

Collider& AddBoxCollider(Node& node, const Rect& box, Collider::Role role) {
  Collider& collider = MakePhysical(node.Add<BoxCollider>(box.Size()), role);
  // The box is in the node's own coordinates: from {-0.2, 0} to {0.2, 0.8} gives a size of 0.4 by
  // 0.8 and an offset of {0, 0.4}.
  collider.offset = box.Center();
  return collider;
}

/// Tumbles away over the player's head.
Clip KnockedAway(Node& look, float spin) {
  // Read from the picture, so that the tumble starts at the height where it stands.
  const float y = look.LocalPosition().y;
  return Clip()
      .X(look, Curve::Linear({{0, 0}, {0.9f, 6}}))
      .Y(look, {{0, y}, {0.4f, y + 3}, {0.9f, y + 0.5f}})
      .Angle(look, Curve::Linear({{0, 0}, {0.9f, spin}}))
      .Alpha(look, {{0.55f, 1}, {0.9f, 0}});
}

NodePtr MakePipe(const std::string& picture, float size) {
  NodePtr node = Node::Make("Pipe");
  // Puts the obstacle among the things Probe can see, so a player standing on its top counts as
  // grounded and can jump again.
  node->layer = kGroundLayer;
  node->Add<SortingGroup>(Order::kThings);
  node->Add<Pipe>().sound_effect = AudioClip::Load("kit/sounds/drop");

  // Both lie well inside the picture, so that a near miss is a miss. The trigger is ahead of the
  // top, which would otherwise stop the player, and ends where one who runs off the top comes down.
  const float top = size * 0.78f;
  // For the low obstacle `top` is about 1.05: the trigger reaches up to 0.75 and the solid part
  // covers 0.65 to 1.05. The trigger starts 0.25 further left, so a runner meets it first.
  AddBoxCollider(*node, {{-0.45f, 0}, {0, top - 0.3f}}, Collider::Role::Trigger);
  AddBoxCollider(*node, {{-0.2f, top - 0.4f}, {0.35f, top}}, Collider::Role::Solid);

  const Placement standing{.position = {0, size * 0.42f}, .size = {size, size}};
  Node& look = AddPicture(*node, picture, standing).node();
  // Both states fly the same path and differ only in spin. The trigger chooses by the float
  // "Random", which has to be set before it is fired.
  node->Add<Animator>()
      .AddState("Forwards", KnockedAway(look, -400))
      .AddState("Backwards", KnockedAway(look, 300))
      .AddTrigger("Animation", [](const Animator& animator) {
        return animator.GetFloat("Random") < 0.5f ? "Forwards" : "Backwards";
      });
  return node;
}

NodePtr MakePoint(const World& world) {
  constexpr float kHeight = 0.9f, kReach = 0.65f;
  NodePtr node = Node::Make("Point", {.position = {0, kHeight}});
  node->Add<SortingGroup>(Order::kThings);
  // Holds both pictures, so that "Pick" can lift and shrink them together while the node and its
  // collider stay put. "Idle" moves each on its own.
  Node& look = node->AddChild("Look");
  Node& halo = AddPicture(look, "games/arcade/runner/pieces/halo").node();
  Node& treat = AddPicture(look, world.pickUp, {.size = {1.05f, 1.05f}}).node();

  auto& point = node->Add<Point>();
  point.collider = MakePhysical(node->Add<CircleCollider>(kReach), Collider::Role::Trigger);
  point.animator =
      node->Add<Animator>()
          .AddState("Idle", Pulse(treat, 1.15f).Angle(halo, Curve::Linear({{0, 0}, {1.4f, -60}})))
          .AddState("Pick", PopOut(look).Y(look, {{0, 0}, {0.3f, 1}}));
  point.animator->defaultState = "Idle";
  return node;
}

NodePtr MakeFlower(const World& world) {
  NodePtr node = Node::Make("Flower");
  auto& flower = node->Add<Flower>();
  flower.collider = AddBoxCollider(*node, {{-0.2f, 0}, {0.2f, 0.8f}}, Collider::Role::Trigger);
  flower.skeletonAnimation = node->Add<Skeleton>(SkeletonData::Load(world.Art("flower")));
  flower.skeletonAnimation->order = Order::kScenery;
  flower.skeletonAnimation->SetAnimation(0, flower.spineAnimationIdle, true);
  return node;
}

/// A card with an arrow, along which a hand keeps swiping. `way` is 1 for up and -1 for down.
Animator& AddSwipeCard(Node& parent, const Placement& at, float way, const char* narration) {
  Node& card = parent.AddChild("Card", at);
  card.Add<SortingGroup>(Order::kDisplays);
  AddPanel(card, {.size = {3, 4.4f}}, way > 0 ? Palette::kBlue : Palette::kOrange, 0.5f);
  AddPicture(card, "games/arcade/runner/pieces/arrow", {.angle = way > 0 ? 0.f : 180.f});
  Node& hand = AddPicture(card, "kit/hand").node();

  // For a swipe up the hand goes from -1.2 to 1.2, and for one down from 1.2 to -1.2.
  const float reach = 1.2f * way;
  // Only the pointer is kept, so the text must outlive the card; string literals do.
  const auto speak = [narration] { ManagerSound::PlayNarration(narration); };
  // Hidden while the card pops in; "Swipe" then fades it in and out on each pass.
  hand.alpha = 0;
  // The animator sits on the parent, and no state is the default, so the card waits for "Show".
  // The narration is called there and not in "Swipe", which loops and would repeat it.
  return parent.Add<Animator>()
      .AddState("Show", PopIn(card).Call(0, speak).Then("Swipe"))
      .AddState("Swipe", Clip()
                             .Y(hand, {{0.3f, -reach}, {0.9f, reach}})
                             .Alpha(hand, {{0, 0}, {0.2f, 1}, {1.1f, 1}, {1.4f, 0}})
                             .Loop())
      .AddState("Hide", PopOut(card));
}

// `Kind` is the component to add, and needs a `collider` and an `animator` to fill in. The card
// stands 6 units to the right of the trigger, at scale 0 until it is shown.
template <class Kind>
NodePtr MakeInstruction(float way, float cardHeight, const char* narration) {
  constexpr float kCardAhead = 6;
  NodePtr node = Node::Make("Instruction");
  auto& instruction = node->Add<Kind>();

  // Ankle-high: a child who has already jumped is not halted in the air.
  instruction.collider = AddBoxCollider(*node, {{0, 0}, {0.3f, 0.15f}}, Collider::Role::Trigger);
  const Placement hidden{.position = {kCardAhead, cardHeight}, .scale = 0};
  instruction.animator = AddSwipeCard(*node, hidden, way, narration);
  return node;
}

}  // namespace

Collider& MakePhysical(Collider& collider, Collider::Role role) {
  collider.role = role;
  collider.takesPointer = false;
  return collider;
}

NodePtr MakeThing(char mark, const World& world) {
  switch (mark) {
    case 'o':
      return MakePipe(world.lowObstacle, kLowObstacle);
    case 'O':
      return MakePipe(world.tallObstacle, kTallObstacle);
    case '*':
      return MakePoint(world);
    case 'f':
      return MakeFlower(world);
    case '^':
      return MakeInstruction<InstructionSwipeUp>(1, 4.9f, "runner_swipe_up");
    case 'v':
      return MakeInstruction<InstructionSwipeDown>(-1, 2.7f, "runner_swipe_down");
    // Covers '#', '~' and '=' as well as blanks, so the result must be checked before use.
    default:
      return nullptr;
  }
}

}  // namespace Runner
