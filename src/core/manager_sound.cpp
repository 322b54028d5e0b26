/*
 * Plays clips on channels, each a queue of sound objects with the one whose turn it is in front.
 * PlaySound makes the object, enters it in the list of its type, through which volume changes
 * reach it, and passes it to Enqueue, whose flags decide whether it starts or waits. StopSound
 * takes it out of both lists and lets HitNext start the one behind it. A sound's volume is the
 * global volume times that of its type.
 */
#include "core/manager_sound.h"

#include <algorithm>

#include "core/manager_user.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"

namespace {

using List = ManagerSoundSource::List;

constexpr float kPercent = 100;

// A volume above 1 is read as a percentage: 80 becomes 0.8, and 250 becomes 2.5 and is cut to 1.
float ClampedVolume(float volume) { return Clamp01(volume > 1 ? volume / kPercent : volume); }

void ApplyVolume(const List& sounds, float typeVolume) {
  for (const ManagerSound::Sound& sound : sounds) {
    // Only the channel queues are cleared of destroyed objects by Queue, so a type's list may
    // still hold some, and they are skipped here.
    if (sound) sound->source.SetVolume(ManagerSound::VOLUME_GLOBAL * typeVolume);
  }
}

struct SoundType {
  List& sounds;
  float volume;
};

SoundType OfType(int type) {
  switch (type) {
    case ManagerSound::TYPE_NARRATION:
      return {ManagerSound::NarrationsL, ManagerSound::VOLUME_NARRATIONS};
    case ManagerSound::TYPE_BACKGROUND:
      return {ManagerSound::BackgroundsL, ManagerSound::VOLUME_BACKGROUND};
    default:
      return {ManagerSound::EffectsL, ManagerSound::VOLUME_EFFECTS};
  }
}

bool IsChannel(int channel) { return channel >= 0 && channel < ManagerSound::MAX_CHANNELS; }

/// Without the objects that were destroyed behind the manager's back, which would block it.
List& Queue(int channel) {
  // The channel is not checked here, so callers must pass a valid one.
  List& queue = ManagerSound::Channels[channel];
  std::erase_if(queue, [](const ManagerSound::Sound& sound) { return !sound; });
  return queue;
}

ManagerSoundSource& MakeSoundObject() {
  Node& node = Spawn(Node::Make("Source"));
  Scenes::Keep(node);
  return node.Add<ManagerSoundSource>();
}

/// From the last to the first, so that no waiting sound gets its turn on the way.
void StopEach(List& sounds) {
  while (!sounds.empty()) {
    const ManagerSound::Sound last = sounds.back();
    // Taken out before the call, because StopSound returns at once for a destroyed sound; left in
    // the list, that sound would keep the loop going for ever.
    sounds.pop_back();
    ManagerSound::StopSound(last);
  }
}

}  // namespace

AudioClip Narration(std::string_view name) {
  return AudioClip::Load(fmt::format("Narrations/en/{}", name));
}

ManagerSound::Sound ManagerSound::Setup::Play() const {
  Sound sound = type == Type::Effect      ? PlayEffect(clip)
                : type == Type::Narration ? PlayNarration(clip)
                                          : PlayBackground(clip);
  if (!sound) return {};
  sound->source.SetVolume(Random::Float(volumeRange.x, volumeRange.y));
  sound->source.SetPitch(Random::Float(pitchRange.x, pitchRange.y));
  return sound;
}

void ManagerSound::SetValues(float backgroundMax, float effectMax, float narrationMax,
                             float globalMax) {
  MAX_BACKGROUND = backgroundMax;
  MAX_EFFECTS = effectMax;
  MAX_NARRATIONS = narrationMax;
  MAX_GLOBAL = globalMax;
  // The maxima above must be in place by now, since each setter multiplies by its own.
  // LoadNarrations reads the player's language, so the player record has to be ready before this
  // method is called.
  SetGlobalVolume(1);
  SetEffectVolume(1);
  SetNarrationVolume(1);
  SetBackgroundVolume(1);
  FindFree();
  LoadNarrations();
}

void ManagerSound::SetGlobalVolume(float volume) {
  VOLUME_GLOBAL = ClampedVolume(MAX_GLOBAL * volume);
  ApplyVolume(BackgroundsL, VOLUME_BACKGROUND);
  ApplyVolume(EffectsL, VOLUME_EFFECTS);
  ApplyVolume(NarrationsL, VOLUME_NARRATIONS);
}

void ManagerSound::SetBackgroundVolume(float volume) {
  VOLUME_BACKGROUND = ClampedVolume(MAX_BACKGROUND * volume);
  ApplyVolume(BackgroundsL, VOLUME_BACKGROUND);
}

void ManagerSound::SetEffectVolume(float volume) {
  VOLUME_EFFECTS = ClampedVolume(MAX_EFFECTS * volume);
  ApplyVolume(EffectsL, VOLUME_EFFECTS);
}

void ManagerSound::SetNarrationVolume(float volume) {
  VOLUME_NARRATIONS = ClampedVolume(MAX_NARRATIONS * volume);
  ApplyVolume(NarrationsL, VOLUME_NARRATIONS);
}

// Only background sounds fall silent. They keep their place in the queue at volume 0, and unmuting
// returns them to the configured maximum.
bool ManagerSound::Mute() {
  MUTED = !MUTED;
  SetBackgroundVolume(MUTED ? 0 : 1);
  return MUTED;
}

void ManagerSound::LoadNarrations() {
  Narrations = AudioClip::LoadAll("Narrations/" + ManagerUser::UserInfo.Language);
}

void ManagerSound::UnloadNarrations() {
  for (const AudioClip clip : Narrations) clip.Unload();
}

AudioClip ManagerSound::FindNarration(std::string_view name) {
  const auto found = std::ranges::find(Narrations, name, &AudioClip::Name);
  return found == Narrations.end() ? AudioClip() : *found;
}

AudioClip ManagerSound::FindNarration(AudioClip clip) { return FindNarration(clip.Name()); }

ManagerSound::Sound ManagerSound::PlayBackground(AudioClip background) {
  return PlaySound(background, true, CH_BACKGROUND, FLAG_CLEAR_CHANNEL, TYPE_BACKGROUND);
}

ManagerSound::Sound ManagerSound::PlayEffect(AudioClip effect) {
  return PlaySound(effect, false, CH_EFFECTS, FLAG_PRIORITY_HIGH, TYPE_EFFECT);
}

// Only the clip's name counts: the loaded language's clip of that name is played, so an English
// clip from Narration can stand for any language. If there is none, nothing plays and the result
// is empty.
ManagerSound::Sound ManagerSound::PlayNarration(AudioClip narration) {
  return PlayNarration(narration.Name());
}

ManagerSound::Sound ManagerSound::PlayNarration(std::string_view name) {
  return PlaySound(FindNarration(name), false, CH_NARRATIONS, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSound::Sound ManagerSound::PlaySound(AudioClip clip, bool looped, int channel, int priority,
                                            int type) {
  if (!clip || !IsChannel(channel)) return {};
  // The const does not reach the list: it is a reference to the shared one, which grows below. The
  // volume is a copy.
  const auto [list, volume] = OfType(type);
  ManagerSoundSource& sound = MakeSoundObject();
  sound.Init(clip, looped, channel, list);
  // Set before Enqueue, which may start the sound at once.
  sound.source.SetVolume(VOLUME_GLOBAL * volume);
  list.emplace_back(sound);
  Enqueue(sound, priority);
  // The channel held as free has just been used, so another is looked for to serve the next
  // caller.
  if (channel == CH_FIRST_FREE) FindFree();
  return sound;
}

// With A and B queued, a low-priority C goes last and waits. A high-priority C goes to the front
// and starts at once, while A, which is not stopped, plays on and has its turn again after C.
void ManagerSound::Enqueue(ManagerSoundSource& sound, int priority) {
  List& queue = Queue(sound.channel);
  // This empties the very vector that queue refers to, so the new sound is alone in it below and
  // starts.
  if (priority & FLAG_CLEAR_CHANNEL) StopChannel(sound.channel);
  if (priority & (FLAG_CLEAR_CHANNEL | FLAG_PRIORITY_LOW)) {
    queue.emplace_back(sound);
    if (queue.size() == 1) sound.Play();
  } else if (priority & FLAG_PRIORITY_HIGH) {
    queue.emplace(queue.begin(), sound);
    sound.Play();
  }
}

// Taken by value, since the caller's Sound may be an element of a list that it is erased from
// here.
void ManagerSound::StopSound(Sound sound) {
  if (!sound) return;
  std::erase(Queue(sound->channel), sound);
  if (sound->reference) std::erase(*sound->reference, sound);
  sound->source.Stop();
  // The sound must have left the queue by now, or it would still be in front and be started again.
  // It is destroyed last because its channel is read here.
  HitNext(sound->channel);
  Destroy(sound->node());
}

void ManagerSound::StopChannel(int channel) {
  if (IsChannel(channel)) StopEach(Channels[channel]);
}

void ManagerSound::StopType(int type) {
  // OfType treats an unknown type as an effect, so without this check a wrong number would stop
  // all effects.
  if (type != TYPE_BACKGROUND && type != TYPE_EFFECT && type != TYPE_NARRATION) return;
  List& sounds = OfType(type).sounds;
  for (const Sound& sound : sounds) Log::Warning("{}", sound ? "NOT NULL :)" : "list[0] == null");
  StopEach(sounds);
}

void ManagerSound::StopAll() {
  for (List& queue : Channels) StopEach(queue);
}

void ManagerSound::HitNext(int channel) {
  if (!IsChannel(channel) || Queue(channel).empty()) return;
  ManagerSoundSource& head = *Queue(channel).front();
  // A paused front is left alone and so holds back the sounds behind it; one that is already
  // playing is not restarted.
  if (!head.source.IsPlaying() && !head.paused) head.Play();
}

// The search starts after the background channel. When every channel is taken, the first one after
// the background serves again, and sounds share its queue.
void ManagerSound::FindFree() {
  int channel = CH_BACKGROUND + 1;
  while (IsChannel(channel) && !Queue(channel).empty()) ++channel;
  CH_FIRST_FREE = IsChannel(channel) ? channel : CH_BACKGROUND + 1;
}
