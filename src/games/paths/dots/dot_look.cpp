/*
 * Builds the look of a dot from a glow, a ring, a star and a disc, and moves it between four
 * animated states. AddTo makes the pictures and clips once; OnUpdate then compares State, which is
 * read from the Drawing, with what the animator is playing. The drawing does not notify a DotLook:
 * it follows currentDot and done by itself, and the animator's state serves as its memory of
 * having been passed.
 */
#include "games/paths/dots/dot_look.h"

#include <cmath>

#include "games/paths/dots/drawing.h"
#include "kit/widgets/motion.h"

namespace Dots {
namespace {

// In world units.
constexpr Vec2 kDiscSize{0.8f, 0.8f}, kRingSize{1.5f, 1.5f}, kStarSize{0.7f, 0.7f};
constexpr Vec2 kGlowSize{1.5f, 1.5f};

/// A waiting dot glows softly, like a star about to come out. Each breathes at its own pace, so
/// that the sky twinkles in place of pulsing in step.
constexpr Color kGlow = Color::Hex(0xFFE9A8);
constexpr float kGlowAlpha = 0.55f, kShortestBreath = 1.6f, kBreathSpread = 0.9f;

float BreathOf(Vec2 position) {
  // The fraction of the seed spreads the breath from 1.6 to just under 2.5 seconds. At (1, 2) the
  // seed is 7.31 + 6.34 = 13.65, which gives 1.6 + 0.9 * 0.65 = 2.185.
  const float seed = std::abs(position.x * 7.31f + position.y * 3.17f);
  return kShortestBreath + kBreathSpread * (seed - std::floor(seed));
}

}  // namespace

void DotLook::AddTo(Dot& dot, bool beckons) {
  Node& node = dot.node().AddChild("Look");
  Node& glow = AddPicture(node, "kit/fx/glow", {.size = kGlowSize}).node();
  glow.Get<Image>()->color = kGlow;
  glow.alpha = kGlowAlpha;
  Node& ring = AddPicture(node, "kit/fx/ring", {.size = kRingSize}).node();
  Node& star = AddPicture(node, "kit/stars/yellow", {.size = kStarSize}).node();
  const Tile tile = AddTile(node, {.size = kDiscSize}, Palette::kSnow);
  Node& disc = tile.node();
  ring.alpha = 0;

  auto& look = node.Add<DotLook>();
  look.dot_ = dot;
  look.beckons_ = beckons;
  look.animator_ = node.Add<Animator>();
  const float breath = BreathOf(dot.node().LocalPosition().xy());
  // Joined starts the disc at 1.25 and the glow at 0.9, where a finished Current leaves them, so
  // the two clips meet without a jump.
  look.animator_
      ->AddState("Waiting", Clip()
                                .Scale(star, Curve::Constant(0))
                                .Scale(glow, {{0, 0.8f}, {breath / 2, 1.15f}, {breath, 0.8f}})
                                .Alpha(glow, {{0, 0.3f}, {breath / 2, kGlowAlpha}, {breath, 0.3f}})
                                .Loop())
      .AddState("Next", Clip()
                            .Scale(star, Curve::Constant(0))
                            .Alpha(glow, Curve::Constant(0.8f))
                            .Scale(glow, {{0, 1}, {0.55f, 1.2f}, {1.1f, 1}})
                            .Scale(ring, {{0, 0.55f}, {1.1f, 1.1f}})
                            .Alpha(ring, {{0, 1}, {0.5f, 0.8f}, {1.1f, 0}})
                            .Loop())
      .AddState("Current", Clip()
                               .Call(0, [tile] { tile.SetSwatch(Palette::kYellow); })
                               .Alpha(ring, Curve::Constant(0))
                               .Alpha(glow, {{0, kGlowAlpha}, {0.3f, 0.9f}})
                               .Scale(glow, {{0, 1}, {0.3f, 1.3f}})
                               .Scale(disc, {{0, 1}, {0.12f, 1.5f}, {0.3f, 1.25f}}))
      .AddState("Joined", PopIn(star)
                              .Alpha(ring, Curve::Constant(0))
                              .Alpha(glow, {{0, 0.9f}, {0.4f, 0}})
                              .Scale(disc, {{0, 1.25f}, {0.3f, 0}}));
}

void DotLook::OnUpdate() {
  const std::string state = State();
  // Played on a change only, so that a running clip is not asked to start over in each frame.
  if (state != animator_->State()) animator_->Play(state);
}

std::string DotLook::State() const {
  const Drawing& drawing = *dot_->Drawing;
  // Comes first because the last dot is still currentDot when the drawing is done.
  if (drawing.done) return "Joined";
  if (drawing.currentDot == dot_) return "Current";
  // A dot that was Current and no longer is has been joined; the animator's state is what tells it
  // from a dot still waiting.
  if (animator_->State() == "Current" || animator_->State() == "Joined") return "Joined";
  return beckons_ && drawing.currentDot->NextDot == dot_ ? "Next" : "Waiting";
}

}  // namespace Dots
