#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/manager_sound_source.h"
#include "platform/base/math.h"

/// How a scene refers to a narration. The clip only carries the name: what is heard is the clip of
/// that name in the player's language. Logs an error when there is no such narration.
AudioClip Narration(std::string_view name);

/// Every sound goes through here. Music replaces music, effects overlap, narrations take turns.
/// Playing no clip plays nothing and gives an empty handle.
class ManagerSound {
 public:
  using Sound = Ref<ManagerSoundSource>;

  static constexpr int MAX_CHANNELS = 12;
  static constexpr int CH_BACKGROUND = 0, CH_EFFECTS = 1, CH_NARRATIONS = 2;

  static constexpr int FLAG_PRIORITY_LOW = 1;   ///< Waits at the end of its channel.
  static constexpr int FLAG_PRIORITY_HIGH = 2;  ///< Plays at once, over what is playing.
  static constexpr int FLAG_CLEAR_CHANNEL = 4;  ///< Stops its channel, then plays.

  static constexpr int TYPE_BACKGROUND = 1, TYPE_EFFECT = 2, TYPE_NARRATION = 4;

  /// A sound that varies each time it is played.
  struct Setup {
    enum class Type { Effect, Narration, Background };

    AudioClip clip;
    Type type = Type::Effect;
    Vec2 pitchRange{1, 1};
    Vec2 volumeRange{1, 1};  ///< Replaces the volume of the type, muted or not.

    Sound Play() const;
  };

  // For reading only.
  static inline float VOLUME_GLOBAL = 1;
  static inline float VOLUME_BACKGROUND = 1, VOLUME_EFFECTS = 1, VOLUME_NARRATIONS = 1;
  static inline float MAX_GLOBAL = 0, MAX_BACKGROUND = 0, MAX_EFFECTS = 0, MAX_NARRATIONS = 0;
  static inline bool MUTED = false;
  static inline int CH_FIRST_FREE = 0;
  static inline std::vector<AudioClip> Narrations;
  static inline ManagerSoundSource::List EffectsL, NarrationsL, BackgroundsL;  ///< Oldest first.
  static inline std::array<ManagerSoundSource::List, MAX_CHANNELS> Channels;   ///< Head first.

  /// The start-up, once the player record is loaded.
  static void SetValues(float backgroundMax, float effectMax, float narrationMax, float globalMax);

  // Each scales the maximum of its kind. A product above 1 is read as a percentage.
  static void SetGlobalVolume(float volume);
  static void SetBackgroundVolume(float volume);
  static void SetEffectVolume(float volume);
  static void SetNarrationVolume(float volume);

  /// Switches the music off or on again; true when it is now off.
  static bool Mute();

  static void LoadNarrations();

  /// Narrations that are playing or waiting are still heard to their end.
  static void UnloadNarrations();
  static AudioClip FindNarration(std::string_view name);
  static AudioClip FindNarration(AudioClip clip);

  static Sound PlayBackground(AudioClip background);
  static Sound PlayEffect(AudioClip effect);
  static Sound PlayNarration(AudioClip narration);
  static Sound PlayNarration(std::string_view name);
  static Sound PlaySound(AudioClip clip, bool looped, int channel, int priority, int type);

  // These stop at once. To fade, use ManagerSoundSource::Stop.
  static void StopSound(Sound sound);
  static void StopChannel(int channel);
  static void StopType(int type);
  static void StopAll();

  /// Starts the head of the channel if it is waiting.
  static void HitNext(int channel);

  /// Sets CH_FIRST_FREE to the lowest empty channel above the music's, or to 1 when all are busy.
  static void FindFree();

 private:
  static void Enqueue(ManagerSoundSource& sound, int priority);
};
