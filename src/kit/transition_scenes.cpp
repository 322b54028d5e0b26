#include "kit/transition.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/widgets.h"
#include "platform/scene/scenes.h"

namespace {

/// A little less than the transition's own times, so the screen is surely covered at the load.
constexpr float kCoverTime = 0.45f;

/// Marbles that roll in from the left, swell until they close the screen, and shrink away again.
class MarbleCurtain final : public Graphic {
 public:
  /// 0 is open, 1 closed, 2 open again.
  float phase = 0;

  void Paint(const Painter& painter) const override {
    constexpr std::array kSwatches{Palette::kYellow, Palette::kBlue, Palette::kRed, Palette::kGreen,
                                   Palette::kPurple};
    constexpr float kSpacing = 190, kFullRadius = 0.72f * kSpacing;
    constexpr float kLag = 0.45f;  // How far the right edge is behind the left, in phases.
    const Sprite shine = Sprite::Load("kit/fx/shine");

    const Rect screen = LocalBounds();
    for (int row = 0; (row - 1) * kSpacing < screen.Height(); ++row) {
      for (int col = 0; (col - 1) * kSpacing < screen.Width(); ++col) {
        const Vec2 center = screen.min + Vec2(col - row % 2 / 2.f, row) * kSpacing;
        const float lag = kLag * Clamp01((center.x - screen.min.x) / screen.Width());
        const float grown = Clamp01((phase - lag) / (1 - kLag));
        const float shrunk = Clamp01((phase - 1 - lag) / (1 - kLag));
        const Swatch swatch = kSwatches[(col + 2 * row) % kSwatches.size()];
        const Painter marble =
            painter.Within(Affine::Flat(center, 0, Vec2{1, 1} * kFullRadius * (grown - shrunk)));
        marble.Disc({}, 1, swatch.lip);
        marble.Disc({0, 0.05f}, 0.94f, swatch.face);
        marble.Picture(shine, Rect::Around({-0.2f, 0.1f}, {0.4f, 0.24f}), kWhite.WithAlpha(0.5f));
      }
    }
  }
};

/// `cover` is told how far the change has come: 1 when covered, 2 when uncovered again.
void AddTransition(Node& canvas, std::function<void(float)> cover) {
  canvas.Add<HitArea>();
  auto& animator = canvas.Add<Animator>();
  animator.AddState("In", Clip().Drive(Curve::Linear({{0, 0}, {kCoverTime, 1}}), cover));
  animator.AddState("Out", Clip().Drive(Curve::Linear({{0, 1}, {kCoverTime, 2}}), cover));
  canvas.Add<Transition>().transitionsAnimator = animator;
}

void BuildTransition(Node& scene) {
  Node& canvas = AddCanvas(scene, "Transition", CanvasOrder::kTransition);
  const Ref curtain = canvas.Add<MarbleCurtain>();
  AddTransition(canvas, [curtain](float phase) { curtain->phase = phase; });
}

void BuildFadeScreen(Node& scene) {
  Node& canvas = AddCanvas(scene, "FadeScreen", CanvasOrder::kTransition);
  const Ref sheet = canvas.Add<RoundedBox>(Palette::kPaper);
  AddTransition(canvas, [sheet](float phase) { sheet->color.a = 1 - std::abs(phase - 1); });
}

}  // namespace

void RegisterTransitionScenes() {
  Scenes::Register("Transition", BuildTransition);
  Scenes::Register("FadeScreen", BuildFadeScreen);
}
