#pragma once

#include <array>
#include <string>

#include "platform/render/sprite.h"

/// The pictures that are turned and cut up. Each is four square cells by three, with something
/// upright in every cell.
namespace Gallery {

inline constexpr Vec2 kCells{4, 3};
inline constexpr Vec2 kPictureSize{800, 600};  ///< In design pixels.

/// The pictures of one level.
using Selection = std::array<const char*, 5>;

inline std::string NameOf(const std::string& title) { return "games/pictures/gallery/" + title; }

inline Sprite Load(const std::string& title) { return Sprite::Load(NameOf(title)); }

}  // namespace Gallery
