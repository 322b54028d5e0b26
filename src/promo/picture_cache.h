#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/time/sequence.h"

/// Downloaded pictures, kept in the cache folder exactly as they came.
namespace PictureCache {

/// Takes the picture from the cache at once, or else downloads it and keeps it there. `picture`
/// stays empty when neither gives one that decodes; it must outlive the sequence, so await this.
Sequence Fetch(std::string id, std::string url, Sprite* picture);

}  // namespace PictureCache
