#pragma once

#include "core/manager_sound.h"
#include "platform/render/particles.h"

/// Two sounds for the calls of a Clip to play.
class AnimationSoundEvent final : public Component {
 public:
  using Type = ManagerSound::Setup::Type;

  AudioClip sound, sound2;
  Type type = Type::Effect;

  void PlaySound() const { Play(sound); }
  void PlaySound2() const { Play(sound2); }

 private:
  void Play(AudioClip clip) const;
};

struct EventNameSound {
  std::string eventName;
  AudioClip eventSound;
};

/// Plays an effect when the Skeleton of its node reaches an event. The first record of a name wins.
class SpineEventSound final : public Component {
 public:
  std::vector<EventNameSound> events;

 private:
  void OnFirstFrame() override;
  void OnEvent(const std::string& name);
};

/// Plays a sound in every frame that leaves fewer particles alive than the one before.
class ParticleSoundOnDeath final : public Component {
 public:
  ManagerSound::Setup sound;
  Ref<ParticleSystem> ps;

 private:
  void OnEnable() override { counter_ = ps ? ps->ParticleCount() : 0; }
  void OnUpdate() override;

  int counter_ = 0;
};
