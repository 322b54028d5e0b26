#pragma once

#include "platform/animation/skeleton.h"
#include "platform/audio/audio_clip.h"

/// The seven characters, in the order of the menu.
enum class Cast { Olu, Rumi, Fenna, Pipo, Bako, Momo, Lulu };

inline constexpr int kCastSize = 7;

SkeletonAsset SkinOf(Cast character);
AudioClip MusicOf(Cast character);

/// Stands an idling character on the placement's position. At scale 1 it is about 400 design
/// pixels (5.3 units) tall and 300 wide; Pipo's ears and Momo's add another 100.
Skeleton& AddCharacter(Node& parent, Cast character, const Placement& at);
