/*
 * Puts together the node for screen effects: a star that trails particles, sparkles, the two
 * stages of the star's flight, and a camera whose picture is shown on a canvas. The prefabs are
 * functions, so nodes for stars and sparkles are made only when those are called.
 */
#include "kit/effects/screen_fx.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/render/screen.h"

namespace {

NodePtr MakeFlyingStar() {
  NodePtr node = Node::Make("Flying star", {.size = {1, 1}});
  const Sprite star = StarSprite(ColorOption::Blue);
  auto& curve = node->Add<ScreenEffectsCurve>();
  curve.particleRenderer = node->Add<ParticleSystem>(ParticleSetup{.sprites = {star},
                                                                   .rate = 24,
                                                                   .lifetime = {0.3f, 0.5f},
                                                                   .size = {0.2f, 0.4f},
                                                                   .speed = {0.3f, 1},
                                                                   .spin = {-200, 200},
                                                                   .leavesTrail = true});
  curve.spriteRenderer = node->Add<Image>(star);
  return node;
}

}  // namespace

NodePtr MakeScreenFX() {
  NodePtr root = Node::Make("ScreenFX");
  auto& fx = root->Add<ScreenFX>();
  fx.curveParticlePrefab = MakeFlyingStar;
  fx.particlePrefab = [] { return MakeSparkles(Palette::kYellow.face, 2); };

  // A star pops up and hangs for a moment, then gathers speed towards the bar's own star.
  const Curve straight = Curve::Linear({{0, 0}, {1, 1}});
  fx.first = {.duration = 0.7f,
              .speedMultiplier = {{0, 0}, {0.3f, 0.7f}, {1, 1}},
              .scaleMultiplier = {{0, 0.2f}, {0.5f, 1.5f}, {1, 1.3f}},
              .horizontalDisplacement = straight,
              .verticalDisplacement = {{0, 0}, {0.8f, 1.1f}, {1, 1}}};
  // The first scale key repeats the last one of `fx.first`, 1.3, so that the star does not jump in
  // size between the stages.
  fx.second = {.duration = 0.6f,
               .speedMultiplier = {{0, 0}, {0.6f, 0.35f}, {1, 1}},
               .scaleMultiplier = {{0, 1.3f}, {1, 0.8f}},
               .horizontalDisplacement = straight,
               .verticalDisplacement = {{0, 0}, {0.15f, -0.06f}, {1, 1}}};
  // In design pixels: a design height of 1000 and an aspect of 2 would give (1000, 500).
  const Vec2 halfCanvas = Vec2{Screen::Aspect(), 1} * kDesignSize.y / 2;
  // Turns design pixels into shares of half the canvas, with y raised by 1. With that half at
  // (1000, 500), a star at (100, -50) would come out at (0.1, 0.9).
  fx.endPointCurve = kProgressStar / halfCanvas + Vec2{0, 1};

  Node& eye = root->AddChild("Effects camera", {.position = {0, 0, -10}});
  auto& effects = eye.Add<ScreenEffectsCamera>();
  effects.cam = eye.Add<Camera>();
  // Limited to the effects layer, so that the rest of the scene is not drawn again into this
  // picture; the clear background leaves the game visible around the effects.
  effects.cam->layers = LayerMask(kEffectsLayer);
  effects.cam->background = kClear;
  effects.targetImage = AddCanvas(*root, "Effects", CanvasOrder::kEffects).Add<Image>();
  fx.effectsCamera = effects;
  return root;
}
