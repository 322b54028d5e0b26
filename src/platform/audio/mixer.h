#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

class Voice;

/// What clips and players need of the open output. It owns the voices, so that closing it is safe
/// while players live on.
namespace Mixer {

/// A voice ready to start; none when the output is silent.
std::weak_ptr<Voice> Acquire(AudioClip clip, bool loop);
void Release(const Voice& voice);

/// Drops the decoded clip from the cache. Voices that play it keep it until they end.
void Forget(AudioClip clip);

}  // namespace Mixer
