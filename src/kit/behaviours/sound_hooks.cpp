/*
 * Sets off sounds from clip calls, skeleton events and particle deaths. The skeleton hook
 * subscribes once, on its first frame, while the particle hook compares counts in every update.
 */
#include "kit/behaviours/sound_hooks.h"

#include "platform/animation/skeleton.h"

void AnimationSoundEvent::Play(AudioClip clip) const {
  if (type == Type::Effect) ManagerSound::PlayEffect(clip);
  if (type == Type::Narration) ManagerSound::PlayNarration(clip);
  if (type == Type::Background) ManagerSound::PlayBackground(clip);
}

void SpineEventSound::OnFirstFrame() {
  const Ref<Skeleton> skeleton = node().Get<Skeleton>();
  skeleton->eventReached.Add(this, &SpineEventSound::OnEvent);
}

void SpineEventSound::OnEvent(const std::string& name) {
  const auto found = std::ranges::find(events, name, &EventNameSound::eventName);
  if (found != events.end()) ManagerSound::PlayEffect(found->eventSound);
}

void ParticleSoundOnDeath::OnUpdate() {
  const int alive = ps->ParticleCount();
  // Going from 5 to 3 plays once; two deaths and two births in one frame leave 5 and play nothing.
  if (alive < std::exchange(counter_, alive)) sound.Play();
}
