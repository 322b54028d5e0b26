/*
 * Spawns effect nodes under the effects camera's node and flies some of them along a path of two
 * parts. Each new node goes through Place, which sets its layer and its distance from the camera.
 * The ParticleCurve overloads reduce their arguments to a start, a middle and an end, and Fly then
 * runs as a sequence on this component until it destroys its particle. The phases `first` and
 * `second` are settings shared by all flights, so a flight works on copies of them.
 */
#include "kit/effects/screen_fx.h"

#include "core/helpers/routines.h"
#include "platform/base/random.h"

namespace {

constexpr float kDistanceFromCamera = 10;

// The speed curve turns time into progress, and the two displacement curves turn that progress
// into x and y separately, which bends the way. Scale follows plain time instead. The lerp is
// unclamped so that curves can overshoot: from 0 to 10, a displacement of 1.2 gives 12. The lambda
// copies what it needs because it runs after this call has returned.
Sequence FlyPhase(Ref<Node> particle, Vec2 from, Vec2 to, ScreenFX::Phase phase, float size) {
  return Routines::While(phase.duration, [=](float t) {
    const float along = phase.speedMultiplier(t);
    particle->SetLocalPosition({LerpUnclamped(from.x, to.x, phase.horizontalDisplacement(along)),
                                LerpUnclamped(from.y, to.y, phase.verticalDisplacement(along)),
                                kDistanceFromCamera});
    particle->SetLocalScale(phase.scaleMultiplier(t) * size);
  });
}

// The phase comes by value, so a flight's own duration never changes the shared settings.
ScreenFX::Phase Lasting(ScreenFX::Phase phase, std::optional<float> duration) {
  phase.duration = duration.value_or(phase.duration);
  return phase;
}

}  // namespace

Node& ScreenFX::Place(const Template& prefab, Vec2 localToCamera) {
  NodePtr effect = prefab();
  effect->layer = kEffectsLayer;
  effect->SetLocalPosition({localToCamera, kDistanceFromCamera});
  return effectsCamera->node().AddChild(std::move(effect));
}

Node& ScreenFX::Particle(Vec3 localToCamera) { return Place(particlePrefab, localToCamera.xy()); }

Node& ScreenFX::Particle(Vec3 worldPosition, const Node& relativeTo) {
  return Particle(relativeTo.WorldToLocal(worldPosition));
}

Node& ScreenFX::ParticleW(Vec3 worldPosition) {
  // The particle is created at the camera's middle and then moved in world space; the z of the
  // argument is dropped.
  return Particle({}).SetPosition({worldPosition.xy(), kDistanceFromCamera});
}

std::optional<ScreenFX::Route> ScreenFX::RouteFor(const Ref<Camera>& cam) const {
  if (!cam) {
    Log::Warning("ParticleCurve: cam was null");
    return std::nullopt;
  }
  // With a view of 8 by 6 the half is (4, 3), so an end point of (-1, 1) lands at (-4, 3).
  const Vec2 halfView = cam->ViewSize() / 2;
  return Route{halfView * midPointCurve, halfView * endPointCurve};
}

void ScreenFX::ParticleCurve(Vec3 start, Ref<Camera> cam, Flight flight) {
  if (const auto route = RouteFor(cam)) StartSequence(Fly(start.xy(), *route, std::move(flight)));
}

void ScreenFX::ParticleCurve(Vec3 start, Vec3 end, const Camera& cam, Flight flight) {
  ParticleCurve(start, cam.ViewSize() / 2 * midPointCurve, end, std::move(flight));
}

void ScreenFX::ParticleCurve(Vec3 start, Vec3 mid, Vec3 end, Flight flight) {
  StartSequence(Fly(start.xy(), {mid.xy(), end.xy()}, std::move(flight)));
}

void ScreenFX::ParticlesCurve(const std::vector<Vec3>& starts, Ref<Camera> cam,
                              const Flight& flight) {
  for (const Vec3 start : starts) ParticleCurve(start, cam, flight);
}

void ScreenFX::ParticlesCurveSpan(std::vector<Vec3> starts, Ref<Camera> cam, float span,
                                  Flight flight) {
  // The camera is read now: it may be gone before the last one leaves.
  const auto route = RouteFor(cam);
  if (!route) return;
  // Starts, route and flight are captured by copy, since the launches go on after this method has
  // returned.
  const auto launch = [=, this](int i) { StartSequence(Fly(starts[i].xy(), *route, flight)); };
  StartSequence(Routines::Every(span, std::ssize(starts), launch, /*waitAtStart=*/false));
}

Sequence ScreenFX::Fly(Vec2 start, Route route, Flight flight) {
  const Ref particle = Place(curveParticlePrefab, start);
  if (flight.sprite) particle->Get<ScreenEffectsCurve>()->SetSprite(flight.sprite);
  particle->SetLocalScale(first.scaleMultiplier(0) * flight.size);

  // The scatter is drawn once per flight, and both phases use the same point, so the second begins
  // exactly where the first ends. A range of 0 keeps the middle in place.
  const Vec2 mid = route.mid + Random::InsideUnitSphere().xy() * flight.midPointRange;
  co_await FlyPhase(particle, start, mid, Lasting(first, flight.firstDuration), flight.size);
  co_await FlyPhase(particle, mid, route.end, Lasting(second, flight.secondDuration), flight.size);
  Destroy(particle);
  if (flight.arrived) flight.arrived();
}
