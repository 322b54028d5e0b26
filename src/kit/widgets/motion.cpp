/*
 * Writes the common motions as keys of time and value. Scales and angles are absolute, so a clip
 * overrides what the node had. Those that return to rest end on 1 or 0, ready to be played again.
 */
#include "kit/widgets/motion.h"

#include <cmath>

#include "platform/render/particles.h"

Clip PopIn(Node& node, float duration) {
  // The peak comes at a share of the duration: at 0.23 s of the default 0.35.
  return Clip().Scale(node, {{0, 0}, {0.65f * duration, 1.12f}, {duration, 1}});
}

Clip PopOut(Node& node, float duration) {
  return Clip().Scale(node, {{0, 1}, {0.3f * duration, 1.1f}, {duration, 0}});
}

Clip Bump(Node& node, float scale) {
  return Clip().Scale(node, {{0, 1}, {0.12f, scale}, {0.28f, 0.96f}, {0.4f, 1}});
}

Clip Wobble(Node& node) {
  return Clip().Angle(node, {{0, 0}, {0.08f, 8}, {0.2f, -8}, {0.32f, 5}, {0.45f, 0}});
}

Clip Pulse(Node& node, float scale) {
  return Clip().Scale(node, {{0, 1}, {0.7f, scale}, {1.4f, 1}}).Loop();
}

Animator& AddSway(Node& node, Sway sway, float reach, float beat) {
  // Steps of the golden ratio spread any number of starts evenly over the beat.
  constexpr float kStartStep = 0.618f;
  static int swaying = 0;
  // The count runs on over all swayed nodes. With a beat of 2 s the waits are 0, 1.24, 0.47 s and
  // so on, each shorter than a beat.
  const float lag = beat * std::fmod(kStartStep * static_cast<float>(swaying++), 1.f);
  // Starts and ends at 0, so neither the end of the wait nor the loop makes a jump.
  const Curve swing{{0, 0}, {beat / 4, reach}, {beat * 3 / 4, -reach}, {beat, 0}};
  Clip clip = sway == Sway::Rock ? Clip().Angle(node, swing) : Clip().Y(node, swing);
  auto& animator = node.Add<Animator>();
  animator.AddState("Wait", Clip().Lasting(lag).Then("Sway")).AddState("Sway", clip.Loop());
  animator.defaultState = "Wait";
  return animator;
}

NodePtr MakeSparkles(Color color, float reach) {
  constexpr int kAboveThePieces = 1000;
  NodePtr node = Node::Make("Sparkles");
  // Sizes and speeds are multiples of `reach`, while lifetime and drag are fixed, so a larger
  // burst looks like a small one magnified.
  auto& sparkles = node->Add<ParticleSystem>(
      ParticleSetup{.sprites = {Sprite::Load("kit/fx/sparkle"), Sprite::Load("kit/fx/star")},
                    .colors = {color, color, Lerp(color, kWhite, 0.6f)},
                    .burst = 12,
                    .lifetime = {0.5f, 0.9f},
                    .size = {0.18f * reach, 0.36f * reach},
                    .speed = {2 * reach, 4.5f * reach},
                    .spin = {-240, 240},
                    .drag = 4,
                    .destroysNode = true});
  sparkles.order = kAboveThePieces;
  return node;
}
