/*
 * Builds the player, the hearts, the countdown and the background out of nodes, pictures,
 * colliders and clips. Each maker returns a whole tree with its component and animators already in
 * place. The two meet either through state names, as when Player plays "Inmortal", or through
 * calls placed inside a clip, as in the countdown.
 */
#include "games/arcade/runner/templates.h"

#include "games/arcade/runner/displays.h"
#include "games/arcade/runner/player.h"
#include "games/arcade/runner/things.h"
#include "kit/widgets/cast.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/render/particles.h"

namespace Runner {
namespace {

/// A disc of the countdown, which pops up at `time` and is gone a second later.
Node& AddCountdownDisc(Node& counter, Clip& clip, float time, Swatch swatch) {
  const Tile disc = AddTile(counter, {.position = {0, 1}, .size = {3, 3}, .scale = 0}, swatch);
  // With `time` 1, the disc grows from second 1, overshoots at 1.2, settles at 1.3, shrinks from
  // 1.75 and is gone at 2, just as the next one starts.
  clip.Scale(disc.node(),
             {{time, 0}, {time + 0.2f, 1.15f}, {time + 0.3f, 1}, {time + 0.75f, 1}, {time + 1, 0}});
  return disc.Face();
}

void AddDrift(Node& background, const World& world) {
  Node& node = background.AddChild("Drift", {.position = {3, 2}});
  // Size starts and ends at zero, so no particle pops in or out at full size.
  auto& drift = node.Add<ParticleSystem>(
      ParticleSetup{.sprites = {Sprite::Load(world.drift)},
                    .colors = {world.driftColor},
                    .rate = world.driftRate,
                    .area = {28, 8},
                    .lifetime = {3, 5},
                    .size = {0.12f, 0.26f},
                    .speed = {1.2f, 2.4f},
                    .direction = {195, 230},
                    .spin = {-90, 90},
                    .sizeOverLife = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}}});
  drift.order = Order::kDrift;
}

/// Life in the sky: the world's flyer crosses it twice in each loop, high and far and then lower
/// and nearer, and a butterfly flutters by above the meadow.
void AddFlyers(Node& background, const World& world) {
  // `seconds` is the time spent crossing, `rest` the wait before the loop starts again, and `bob`
  // the sway above and below `y`, which a falling flyer does not use.
  struct Crossing {
    float y, size, seconds, rest, bob;
  };
  constexpr float kReach = 13;  // Out of sight at either side, up to 21:9.
  const std::vector<Crossing> crossings =
      world.falls ? std::vector<Crossing>{{4.2f, 1.7f, 3.5f, 9, 0}, {3.4f, 1.3f, 3, 13, 0}}
                  : std::vector<Crossing>{{3.9f, 1.1f, 22, 6, 0.15f}, {2.6f, 1.5f, 16, 11, 0.25f}};
  Node& flyers = background.AddChild("Flyers");
  float startsAfter = 2;
  for (const Crossing& crossing : crossings) {
    Node& flyer = flyers.AddChild("Flyer", {.position = {kReach, crossing.y}});
    Image& picture = AddPicture(flyer, world.flyer, {.size = {crossing.size, crossing.size}});
    picture.order = Order::kDrift;
    // Over the meadow the first flyer sets out at 2, is gone at 24 and loops at 30. The second
    // sets out at 2 + 22 / 2 = 13, is gone at 29 and loops at 40, so the two drift in and out of
    // step.
    const float gone = startsAfter + crossing.seconds, loop = gone + crossing.rest;
    std::vector<Curve::Key> height;
    if (world.falls) {
      height = {{startsAfter, crossing.y}, {gone, crossing.y - 2.2f}};
    } else {
      // Keys alternate every 0.8 seconds: with `y` 3.9 and `bob` 0.15, the height goes from 4.05
      // to 3.75 and back.
      for (float t = 0; t <= loop; t += 0.8f) {
        const bool up = static_cast<int>(t / 0.8f) % 2 == 0;
        height.push_back({t, crossing.y + (up ? crossing.bob : -crossing.bob)});
      }
    }
    flyer.Add<Animator>()
        .AddState("Cross", Clip()
                               .X(flyer, Curve::Linear({{startsAfter, kReach}, {gone, -kReach}}))
                               .Y(flyer, Curve(height))
                               .Lasting(loop)
                               .Loop())
        .defaultState = "Cross";
    startsAfter += crossing.seconds / 2;
  }
  // Compared as text, because `==` on two `const char*` would compare addresses.
  if (std::string_view(world.name) != "meadow") return;
  constexpr float kFlap = 0.14f, kFlutterLoop = 36;
  std::vector<Curve::Key> wings;
  // The flapping is the width switching between full and half every 0.14 seconds; the height stays
  // at 1.
  for (int i = 0; i * kFlap <= kFlutterLoop; ++i) wings.push_back({i * kFlap, i % 2 ? 0.5f : 1});
  Node& butterfly = flyers.AddChild("Butterfly", {.position = {-kReach, 1.6f}});
  AddPicture(butterfly, "emoji/butterfly", {.size = {0.8f, 0.8f}}).order = Order::kDrift;
  // It flies left to right, against the other flyers, between seconds 4 and 30. The height begins
  // and ends at 1.6, so the loop closes without a jolt.
  butterfly.Add<Animator>()
      .AddState("Flutter",
                Clip()
                    .X(butterfly, Curve::Linear({{4, -kReach}, {30, kReach}}))
                    .Y(butterfly, {{0, 1.6f},
                                   {1, 2.3f},
                                   {2, 1.8f},
                                   {3, 2.5f},
                                   {4, 1.7f},
                                   {6, 2.4f},
                                   {9, 1.6f},
                                   {12, 2.6f},
                                   {15, 1.9f},
                                   {18, 2.4f},
                                   {22, 1.7f},
                                   {26, 2.5f},
                                   {30, 1.8f},
                                   {36, 1.6f}})
                    .Scale(butterfly, Curve::Linear(std::move(wings)), Curve::Constant(1))
                    .Lasting(kFlutterLoop)
                    .Loop())
      .defaultState = "Flutter";
}

void AddLayer(Node& group, Node& start, const std::string& picture, int speed, int order) {
  Node& layer = group.AddChild("Layer");
  // Kinematic, so that gravity leaves the layer alone and the velocity set by RunnerParallax moves
  // it.
  layer.Add<RigidBody>().kinematic = true;
  // Its `controller` is not set here, and must be before the first OnUpdate, which reads it.
  auto& parallax = layer.Add<RunnerParallax>();
  parallax.vel = speed;
  parallax.iniciParallax = start;
  // The copies stand at -5, 15 and 35, one period apart. After 20 units leftwards the second is
  // where the first began, so the jump back does not show.
  for (const float copy : {-0.25f, 0.75f, 1.75f}) {
    AddPicture(layer, picture, {.position = {copy * RunnerParallax::kPeriod, -5}}).order = order;
  }
}

}  // namespace

NodePtr MakePlayer() {
  constexpr Vec2 kBody{0.7f, 1.6f};  // Without the ears.
  NodePtr node = Node::Make(std::string(kPlayerName));
  // The offset of 0.8 puts the bottom of the capsule at the node, which is where the feet are.
  MakePhysical(node->Add<CapsuleCollider>(kBody), Collider::Role::Solid).offset = {0, kBody.y / 2};

  auto& player = node->Add<Player>();
  player.rb = node->Add<RigidBody>();
  player.rb->gravityScale = 1.55f;
  // "jump_mid" therefore shows while the vertical speed lies between -2.5 and 2.5.
  player.thresholdJump = 2.5f;

  Skeleton& pipo = AddCharacter(*node, Cast::Pipo, {.scale = 0.36f});
  pipo.order = Order::kPlayer;
  pipo.blendTime = 0.1f;
  // The sound follows the event in the animation, not the swipe, and is loaded once and kept by
  // the handler.
  pipo.eventReached.Add([hop = AudioClip::Load("kit/sounds/throw")](const std::string& event) {
    if (event == "hop") ManagerSound::PlayEffect(hop);
  });
  player.playerSkeleton = pipo;
  // This animator changes only the alpha, so the blinking can run over any skeleton animation.
  // "Idle" sets it back to 1, since "Inmortal" may be left halfway through a blink.
  player.animator =
      node->Add<Animator>()
          .AddState("Inmortal", Clip().Alpha(pipo.node(), {{0, 1}, {0.2f, 0.4f}, {0.4f, 1}}).Loop())
          .AddState("Idle", Clip().Alpha(pipo.node(), Curve::Constant(1)));
  return node;
}

NodePtr MakeLifes(int hearts) {
  constexpr float kSpacing = 0.8f, kShown = -0.7f, kHidden = 1;
  NodePtr node = Node::Make("Lifes");
  node->Add<SortingGroup>(Order::kDisplays);
  auto& lifes = node->Add<Lifes>();
  lifes.life_full = Sprite::Load("games/arcade/runner/pieces/heart");
  lifes.life_empty = Sprite::Load("games/arcade/runner/pieces/heart_lost");

  // Three hearts give 3.3 * 0.8 = 2.64. The centre is set from the width, so the left edge stays
  // at 0.15 for any number of hearts.
  const float width = (hearts + 0.3f) * kSpacing;
  Node& row =
      AddTile(*node, {.position = {0.15f + width / 2, kHidden}, .size = {width, 1}}, Palette::kSnow)
          .node();
  for (int i = 0; i < hearts; ++i) {
    // Centred on the row: three hearts stand at -0.8, 0 and 0.8. Their sprites come later, from
    // SetLifes.
    const Vec3 position{(i - (hearts - 1) / 2.f) * kSpacing, 0.03f};
    lifes.lifes.push_back(row.AddChild("Heart", {.position = position}).Add<Image>());
  }

  const auto sigh = [sound = AudioClip::Load("kit/sounds/wrong")] {
    ManagerSound::PlayEffect(sound);
  };
  // "Show" slides the row from 1 down to -0.85 and lets it settle at -0.7. "Hit" wobbles it with a
  // sigh.
  lifes.animator =
      node->Add<Animator>()
          .AddState("Out", Clip().Y(row, Curve::Constant(kHidden)))
          .AddState("Show", Clip().Y(row, {{0, kHidden}, {0.3f, kShown - 0.15f}, {0.45f, kShown}}))
          .AddState("Hit", Wobble(row).Call(0, sigh));
  return node;
}

NodePtr MakeCounter() {
  NodePtr node = Node::Make("Counter");
  node->Add<SortingGroup>(Order::kDisplays);
  auto& counter = node->Add<Counter>();
  counter.numberSound = AudioClip::Load("kit/sounds/pop");
  counter.goSound = AudioClip::Load("kit/sounds/level_up");

  // One clip runs the whole countdown: 3, 2 and 1 at seconds 0, 1 and 2, and the green disc at 3.
  Clip clip;
  int second = 0;
  constexpr std::array kNumbers{Palette::kRed, Palette::kOrange, Palette::kYellow};
  for (const Swatch swatch : kNumbers) {
    AddLabel(AddCountdownDisc(*node, clip, second, swatch),
             std::to_string(kNumbers.size() - second), {}, 2, kWhite);
    // The calls hold a reference to the Counter, which belongs to the same node as the animator
    // that runs them.
    clip.Call(second++, [&counter] { counter.AnimationNumberSoundEvent(); });
  }
  AddPicture(AddCountdownDisc(*node, clip, second, Palette::kGreen), "kit/icons/play",
             {.size = {2, 2}});
  clip.Call(second, [&counter] { counter.AnimationGoSoundEvent(); });
  // Must come after the last disc is added: only then does the length, 4, cover them all.
  clip.Call(clip.Length(), [&counter] { counter.AnimationDeathEvent(); });
  node->Add<Animator>().AddState("Count", std::move(clip)).defaultState = "Count";
  return node;
}

NodePtr MakeBackground(const World& world) {
  NodePtr node = Node::Make("Background");
  AddDrift(*node, world);
  // Both layers jump back to this node, which stays at the background's origin.
  Node& start = node->AddChild("Start");
  AddLayer(node->AddChild("Far"), start, world.Art("far"), 1, Order::kFar);
  AddLayer(node->AddChild("Near"), start, world.Art("near"), 2, Order::kNear);
  AddFlyers(*node, world);
  return node;
}

}  // namespace Runner
