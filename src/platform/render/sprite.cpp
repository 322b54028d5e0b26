#include "platform/render/sprite.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/storage/assets.h"

namespace {

/// Up to this screen height, a large picture's half-size copy has all the pixels that can show.
constexpr float kSmallScreenHeight = 800;

struct Entry {
  Sprite sprite;
  bool hasHalf = false;
};
using Catalogue = std::map<std::string, Entry, std::less<>>;

/// The file that this screen reads for the picture.
std::string FileOf(std::string_view name, bool hasHalf) {
  const bool half = hasHalf && Screen::Height() <= kSmallScreenHeight;
  return fmt::format("{}{}", name, half ? ".half.png" : ".png");
}

Bitmap ReadPicture(const std::string& name, bool hasHalf) {
  const std::string file = FileOf(name, hasHalf);
  std::optional<Bitmap> bitmap = Bitmap::Decode(Assets::Read(file).value_or(""));
  if (!bitmap) Log::Error("The picture \"{}\" cannot be read", file);
  return bitmap ? std::move(*bitmap) : Bitmap();
}

Catalogue ReadCatalogue() {
  Catalogue catalogue;
  std::istringstream index(Assets::Read("sprites.tsv").value_or(""));
  std::string name;
  Sprite sprite;
  bool hasHalf = false;
  while (index >> name >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >>
         sprite.borderMin.x >> sprite.borderMin.y >> sprite.borderMax.x >> sprite.borderMax.y >>
         hasHalf) {
    sprite.texture = std::make_shared<Texture>([=] { return ReadPicture(name, hasHalf); });
    catalogue[name] = {sprite, hasHalf};
  }
  return catalogue;
}

const Catalogue& TheCatalogue() {
  static const Catalogue& catalogue = *new Catalogue(ReadCatalogue());
  return catalogue;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  const Catalogue& catalogue = TheCatalogue();
  if (const auto found = catalogue.find(name); found != catalogue.end())
    return found->second.sprite;
  Log::Error("No picture is named \"{}\"", name);
  return {};
}

bool Sprite::Exists(std::string_view name) { return TheCatalogue().contains(name); }

std::optional<std::string> Sprite::FaultOf(std::string_view name) {
  const auto found = TheCatalogue().find(name);
  if (found == TheCatalogue().end()) return fmt::format("sprites.tsv has no picture \"{}\"", name);
  const std::string file = FileOf(name, found->second.hasHalf);
  if (!Assets::Exists(file)) return file + " is missing";
  const std::optional<std::string> bytes = Assets::Read(file);
  if (!bytes || !Bitmap::LooksWhole(*bytes)) return file + " is damaged";
  return std::nullopt;
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  return {.texture = std::make_shared<Texture>([kept = std::move(bitmap)] { return kept; }),
          .size = size};
}

Sprite Sprite::Cropped(const Rect& share) const {
  return {
      .texture = texture, .uv = {uv.At(share.min), uv.At(share.max)}, .size = size * share.Size()};
}

float Sprite::AlphaAt(Vec2 share) const {
  if (!texture) return 0;
  const Bitmap& pixels = texture->Pixels();
  const Vec2 at = uv.At(share) * Vec2(pixels.width, pixels.height);
  return pixels.At(at.x, at.y).a;
}
