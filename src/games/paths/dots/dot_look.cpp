#include "games/paths/dots/dot_look.h"

#include "games/paths/dots/drawing.h"
#include "kit/widgets/motion.h"

namespace Dots {
namespace {

// In world units.
constexpr Vec2 kDiscSize{0.8f, 0.8f}, kRingSize{1.5f, 1.5f}, kStarSize{0.7f, 0.7f};

}  // namespace

void DotLook::AddTo(Dot& dot, bool beckons) {
  Node& node = dot.node().AddChild("Look");
  Node& ring = AddPicture(node, "kit/fx/ring", {.size = kRingSize}).node();
  Node& star = AddPicture(node, "kit/stars/yellow", {.size = kStarSize}).node();
  const Tile tile = AddTile(node, {.size = kDiscSize}, Palette::kSnow);
  Node& disc = tile.node();
  ring.alpha = 0;

  auto& look = node.Add<DotLook>();
  look.dot_ = dot;
  look.beckons_ = beckons;
  look.animator_ = node.Add<Animator>();
  look.animator_->AddState("Waiting", Clip().Scale(star, Curve::Constant(0)))
      .AddState("Next", Clip()
                            .Scale(star, Curve::Constant(0))
                            .Scale(ring, {{0, 0.55f}, {1.1f, 1.1f}})
                            .Alpha(ring, {{0, 1}, {0.5f, 0.8f}, {1.1f, 0}})
                            .Loop())
      .AddState("Current", Clip()
                               .Call(0, [tile] { tile.SetSwatch(Palette::kYellow); })
                               .Alpha(ring, Curve::Constant(0))
                               .Scale(disc, {{0, 1}, {0.12f, 1.5f}, {0.3f, 1.25f}}))
      .AddState("Joined",
                PopIn(star).Alpha(ring, Curve::Constant(0)).Scale(disc, {{0, 1.25f}, {0.3f, 0}}));
}

void DotLook::OnUpdate() {
  const std::string state = State();
  if (state != animator_->State()) animator_->Play(state);
}

std::string DotLook::State() const {
  const Drawing& drawing = *dot_->Drawing;
  if (drawing.done) return "Joined";
  if (drawing.currentDot == dot_) return "Current";
  if (animator_->State() == "Current" || animator_->State() == "Joined") return "Joined";
  return beckons_ && drawing.currentDot->NextDot == dot_ ? "Next" : "Waiting";
}

}  // namespace Dots
