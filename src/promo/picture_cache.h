#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/time/sequence.h"

/// Downloaded pictures, kept in the cache folder exactly as they came.
namespace PictureCache {

/// Takes the picture from the cache at once, or else downloads it and keeps it there. `picture`
/// stays empty when neither gives one that decodes. Then `unreachable`, when given, tells whether
/// the download failed, so that a later one may succeed, rather than bring what is no picture.
/// Both must outlive the sequence, so await this.
Sequence Fetch(std::string id, std::string url, Sprite* picture, bool* unreachable = nullptr);

}  // namespace PictureCache
