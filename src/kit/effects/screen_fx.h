#pragma once

#include "core/helpers/singleton.h"
#include "kit/effects/screen_effects_camera.h"
#include "platform/render/particles.h"

/// A flying picture with a trail made of the same picture.
class ScreenEffectsCurve final : public Component {
 public:
  Ref<Image> spriteRenderer;
  Ref<ParticleSystem> particleRenderer;

  void SetSprite(const Sprite& sprite) {
    spriteRenderer->sprite = sprite;
    particleRenderer->setup.sprites = {sprite};
  }
};

/// Sparkles and flying stars above everything else. They outlive the scene that started them.
/// Points are in the camera's local space, unless they are called world positions.
class ScreenFX final : public Singleton<ScreenFX> {
 public:
  /// How one half of a flight moves. Every curve runs over 0 to 1, and may overshoot.
  struct Phase {
    float duration = 1;
    Curve speedMultiplier, scaleMultiplier, horizontalDisplacement, verticalDisplacement;
  };

  /// What is left out is the renderer's own choice.
  struct Flight {
    Sprite sprite;
    float midPointRange = 0;  ///< How far the middle point is scattered.
    float size = 1;
    std::optional<float> firstDuration, secondDuration;
    Action arrived;  ///< It may come after the caller is gone: capture a Ref.
  };

  Template curveParticlePrefab;
  Template particlePrefab;  ///< Removes itself.
  Ref<ScreenEffectsCamera> effectsCamera;
  Phase first, second;

  // In halves of the view from its middle: (-1, 1) is the upper left corner.
  Vec2 endPointCurve{-1, 1};
  Vec2 midPointCurve;

  Node& Particle(Vec3 localToCamera);
  Node& Particle(Vec3 worldPosition, const Node& relativeTo);
  Node& ParticleW(Vec3 worldPosition);

  /// Flies to `endPointCurve`. Without a camera it only warns, and `arrived` never comes.
  void ParticleCurve(Vec3 start, Ref<Camera> cam, Flight flight);
  void ParticleCurve(Vec3 start, Vec3 end, const Camera& cam, Flight flight);
  void ParticleCurve(Vec3 start, Vec3 mid, Vec3 end, Flight flight);

  /// One flight from each start, all at once or one every `span` seconds.
  void ParticlesCurve(const std::vector<Vec3>& starts, Ref<Camera> cam, const Flight& flight);
  void ParticlesCurveSpan(std::vector<Vec3> starts, Ref<Camera> cam, float span, Flight flight);

  float FlightDuration() const { return first.duration + second.duration; }

 private:
  struct Route {
    Vec2 mid, end;
  };

  void OnAwakeCallback() override { effectsCamera->CreateRenderTexture(); }
  Node& Place(const Template& prefab, Vec2 localToCamera);
  std::optional<Route> RouteFor(const Ref<Camera>& cam) const;
  Sequence Fly(Vec2 start, Route route, Flight flight);
};

/// The root object that the first scene holds.
NodePtr MakeScreenFX();
