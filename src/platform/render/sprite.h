#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

struct Bitmap;
class Texture;

/// An area of a texture with its size and pivot. It is cheap to copy, and may be empty.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size;  ///< In design pixels.
  Vec2 pivot{0.5f, 0.5f};

  /// The edges that keep their size when the picture is stretched, in design pixels.
  Vec2 borderMin, borderMax;

  /// A baked picture, such as "kit/hand" or "emoji/tulip". A missing one logs an error.
  static Sprite Load(std::string_view name);
  /// Whether a baked picture has that name, without logging.
  static bool Exists(std::string_view name);
  /// Why a baked picture that a level cannot do without cannot be shown, naming its file, such as
  /// "games/pictures/memory/back.png is damaged"; nothing when it can be. It logs nothing, and
  /// reads the file without decoding it (`Bitmap::LooksWhole`), so that it costs a level's load
  /// little. A picture that it passes is needed from then on, until `ForgetNeeds`: should it still
  /// fail once it is decoded, when it is first drawn, `TakeNeedFault` tells so, and the log does
  /// not. A picture that has failed so is faulted at once from then on.
  static std::optional<std::string> FaultOf(std::string_view name);
  /// The first needed picture that failed when it was decoded, since the last call, named as
  /// FaultOf names it; nothing when none has. A level asks in every frame, and refuses itself.
  static std::optional<std::string> TakeNeedFault();
  /// The level that needed pictures has gone: a picture that fails now costs its own error line.
  static void ForgetNeeds();
  /// Why the index of the pictures, sprites.tsv, cannot be used, in one line that names it and the
  /// line at fault; nothing when it can. The index is read whole the first time that a picture is
  /// wanted, and only then: the game asks this before its window opens, and refuses to start.
  static std::optional<std::string> IndexFault();
  static Sprite FromBitmap(Bitmap bitmap);

  /// A part of the picture, given in shares of it from (0, 0) at the lower left to (1, 1).
  Sprite Cropped(const Rect& share) const;

  /// The picture's rectangle, in design pixels from its pivot.
  Rect AroundPivot() const { return {-size * pivot, size - size * pivot}; }

  /// The opacity at such a share of the picture.
  float AlphaAt(Vec2 share) const;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite& other) const {
    return texture == other.texture && uv.min == other.uv.min && uv.max == other.uv.max;
  }
};
