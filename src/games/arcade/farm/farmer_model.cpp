/*
 * Builds the farmer as an outer node with his logic and collider, and an inner body with the
 * model. The clips move the body alone, so they don't disturb the position and turn that walking
 * gives the outer node.
 */
#include "core/manager_sound.h"
#include "games/arcade/farm/models.h"
#include "games/arcade/farm/solid.h"
#include "kit/widgets/palette.h"

namespace Farm {
namespace {

constexpr Color kFur = Color::Hex(0xB9804F), kMuzzle = Color::Hex(0xF7DDB8);

/// A bear in blue overalls and a straw hat, made of balls so that he is right from every side.
void AddBear(Node& body) {
  auto& bear = body.Add<Solid>();
  bear.order = kStanding;
  bear.Ball({0, 0.36f, 0}, 0.24f, Palette::kBlue.face)
      .Ball({0, 0.8f, 0}, 0.27f, kFur)
      .Ball({0, 0.76f, 0.22f}, 0.11f, kMuzzle)
      .Ball({0, 0.81f, 0.31f}, 0.04f, Palette::kInk)
      .Plate({0, 1.08f, -0.06f}, 0.25f, Palette::kYellow.face)
      .Ball({0, 1.16f, -0.06f}, 0.12f, Palette::kYellow.lip);
  // Each round adds a foot, a hand, an ear and an eye, mirrored by the sign of x.
  for (const float side : {-1.f, 1.f}) {
    bear.Ball({0.12f * side, 0.09f, 0.04f}, 0.1f, Palette::kBlue.lip)
        .Ball({0.27f * side, 0.44f, 0.06f}, 0.085f, kFur)
        .Ball({0.25f * side, 0.96f, 0}, 0.09f, kFur)
        .Ball({0.11f * side, 0.9f, 0.22f}, 0.035f, Palette::kInk);
  }
}

/// Hops by `height`, bows by `bow` degrees and twists by `twist`, once in every `period`.
Clip Motion(Node& body, float period, float height, float bow, float twist) {
  // `t` goes from 0 to 1 in a period. The bow is deepest at 0.5, while the twist peaks one way at
  // 0.25 and the other way at 0.75. Both are back at 0 at the end, so the loop doesn't jump.
  const auto pose = [body = Ref(body), bow, twist](float t) {
    body->SetLocalRotation({bow * std::sin(kPi * t), twist * std::sin(2 * kPi * t), 0});
  };
  // The body rises twice in a period, at one quarter and at three quarters: a walk of 0.6 seconds
  // peaks at 0.15 and 0.45.
  return Clip()
      .Y(body,
         {{0, 0}, {period / 4, height}, {period / 2, 0}, {period * 0.75f, height}, {period, 0}})
      .Drive(Curve::Linear({{0, 0}, {period, 1}}), pose)
      .Loop();
}

Clip Sounding(Clip clip, const char* effect) {
  // The sound is loaded while the clip is built, not when it is played.
  return clip.Call(0, [sound = AudioClip::Load(effect)] { ManagerSound::PlayEffect(sound); });
}

}  // namespace

NodePtr MakeFarmer() {
  NodePtr node = Node::Make("Farmer");
  Node& body = node->AddChild("Body", {.scale = 1.25f});
  AddBear(body);

  auto& farmer = node->Add<Farmer>();
  farmer.move_speed = 1.6f;
  farmer.collider = node->Add<BoxCollider3D>(Vec3{0.5f, 1, 0.5f});
  // The names must match those that Farmer plays and the `animation` of each Status. Work lasts 2
  // seconds, so a period of 1 shows two rounds and one of 0.66 about three.
  farmer.animator =
      node->Add<Animator>()
          .AddState("Idle", Motion(body, 3, 0.015f, 0, 12))
          .AddState("Walk", Motion(body, 0.6f, 0.08f, 4, 14))
          .AddState("Fertilizer", Sounding(Motion(body, 1, 0, 15, 30), "kit/sounds/whoosh"))
          .AddState("Seed", Sounding(Motion(body, 0.66f, 0, 30, 0), "kit/sounds/pop"))
          .AddState("Hose", Sounding(Motion(body, 1, 0, 8, 45), "kit/sounds/sparkle"))
          .AddState("Harvest", Sounding(Motion(body, 1, 0.2f, 25, 0), "kit/sounds/good"))
          .AddState("Alt", Sounding(Motion(body, 0.5f, 0.04f, 35, 8), "kit/sounds/drop"));
  return node;
}

}  // namespace Farm
