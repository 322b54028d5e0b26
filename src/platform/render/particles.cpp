/*
 * Runs particles from birth to death on the frame's delta. `OnAnimate` moves the living, drops the
 * expired and only then emits, so newcomers are first painted at age zero. `Emit` stores particles
 * in world or local space by `leavesTrail`, and `Paint` must read them back in the same one.
 */
#include "platform/render/particles.h"

#include "platform/base/random.h"
#include "platform/time/time.h"

namespace {

float Draw(Range range) { return Random::Float(range.min, range.max); }

}  // namespace

void ParticleSystem::Play() {
  // A start still pending is dropped, or the next `OnAnimate` would play again and repeat the
  // burst.
  startPending_ = false;
  hasPlayed_ = true;
  playing_ = setup.rate > 0;
  playedFor_ = 0;
  Emit(setup.burst);
}

void ParticleSystem::Emit(int count) {
  // Without a sprite and a colour there is nothing to pick from.
  if (setup.sprites.empty() || setup.colors.empty()) return;
  const Affine space = setup.leavesTrail ? node().ToWorld() : Affine{};
  const float scale = space.x.Length();
  for (int i = 0; i < count; ++i) {
    const Vec2 birthplace = setup.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    const Vec2 heading = Vec2::FromAngle(Draw(setup.direction));
    const float spin = Draw(setup.spin);
    particles_.push_back({.sprite = Random::Pick(setup.sprites),
                          .color = Random::Pick(setup.colors),
                          .position = space.Point(birthplace).xy(),
                          .velocity = space.Direction(heading * Draw(setup.speed)).xy(),
                          .gravity = setup.gravity * scale,
                          .size = Draw(setup.size) * scale,
                          .angle = spin != 0 ? Draw({0, 360}) : 0,
                          .spin = spin,
                          .lifetime = Draw(setup.lifetime)});
  }
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnAnimate() {
  const float delta = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += delta;
    // Dividing, unlike subtracting a share, cannot reverse the velocity however long the frame.
    particle.velocity = (particle.velocity + particle.gravity * delta) / (1 + setup.drag * delta);
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (startPending_) Play();
  if (playing_) EmitOverTime(delta);
  if (setup.destroysNode && hasPlayed_ && !playing_ && particles_.empty()) Destroy(node());
}

void ParticleSystem::EmitOverTime(float delta) {
  // At a rate of 10 and a delta of 0.25, 2.5 are owed: 2 are emitted now, and the half carried
  // over makes it 3 next time.
  owed_ += setup.rate * delta;
  const int count = static_cast<int>(owed_);
  owed_ -= count;
  Emit(count);
  playedFor_ += delta;
  if (setup.duration > 0 && playedFor_ >= setup.duration) Stop();
}

void ParticleSystem::Paint(const Painter& given) const {
  const Painter painter = setup.leavesTrail ? given.InWorld() : given;
  for (const Particle& particle : particles_) {
    if (!particle.sprite) continue;
    const float life = particle.age / particle.lifetime;
    // The lifetime shifts the phase, so particles born together with different lifetimes do not
    // flutter in step.
    const float turns = setup.flutter * (particle.age + particle.lifetime);
    const Vec2 shape = particle.sprite.size / particle.sprite.size.x;
    const Vec2 size =
        shape * Vec2{1, std::cos(2 * kPi * turns)} * particle.size * setup.sizeOverLife(life);
    painter.Within(Affine::Flat(particle.position, particle.angle, size))
        .Picture(particle.sprite, Rect::Around({}, {1, 1}),
                 particle.color.WithAlpha(particle.color.a * setup.alphaOverLife(life)));
  }
}
