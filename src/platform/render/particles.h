#pragma once

#include "platform/base/curve.h"
#include "platform/render/graphic.h"

/// Two ends between which each particle draws its own value.
struct Range {
  float min, max;
};

/// Lengths are in the node's local units, times in seconds, angles in degrees.
struct ParticleSetup {
  std::vector<Sprite> sprites;  ///< Each particle picks one of these, and one of the colours.
  std::vector<Color> colors{kWhite};
  int burst = 0;       ///< Emitted when it starts to play.
  float rate = 0;      ///< Emitted each second while it plays.
  float duration = 0;  ///< How long it emits at that rate; 0 is until it is stopped.
  Vec2 area;           ///< The box in which particles are born.
  Range lifetime{0.6f, 1};
  Range size{0.2f, 0.4f};
  Range speed{1, 3};
  Range direction{0, 360};
  Range spin{0, 0};  ///< Per second. Particles that spin are born at any angle.
  Vec2 gravity;
  float drag = 0;     ///< The share of its speed that a particle loses in a second, about.
  float flutter = 0;  ///< Turns about its own length in a second, like falling paper.
  Curve sizeOverLife{{0, 0.4f}, {0.15f, 1}, {1, 0}};
  Curve alphaOverLife = Curve::Constant(1);
  bool leavesTrail = false;   ///< Particles stay where they were born when the node moves on.
  bool playsAtOnce = true;    ///< Plays whenever it becomes active.
  bool destroysNode = false;  ///< Once the last particle is gone.
};

/// Emits, moves and draws particles. The graphic's colour tints them all.
class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(ParticleSetup setup) : setup(std::move(setup)) {}

  ParticleSetup setup;

  void Play();

  /// Ends the emission; particles that are alive finish their lives.
  void Stop() { playing_ = false; }
  void Emit(int count);
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Paint(const Painter& painter) const override;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position, velocity, gravity;
    float size, angle, spin, lifetime;
    float age = 0;
  };

  void OnEnable() override { startPending_ = setup.playsAtOnce; }
  void OnDisable() override;
  void OnAnimate() override;
  void EmitOverTime(float delta);

  std::vector<Particle> particles_;
  float playedFor_ = 0;
  float owed_ = 0;  // The part of a particle that the rate has not paid out yet.
  bool playing_ = false;
  bool hasPlayed_ = false;
  bool startPending_ = false;  // Waits for the creator to finish placing the node.
};
