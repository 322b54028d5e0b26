#include "platform/render/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <set>

#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/storage/assets.h"
#include "platform/storage/index_file.h"

namespace {

/// Up to this screen height, a large picture's half-size copy has all the pixels that can show.
constexpr float kSmallScreenHeight = 800;

/// In design pixels: no picture's side is longer than the largest texture that a picture is decoded
/// into, and no pivot lies further than that outside its picture. The largest baked picture is
/// 1800 wide, and a pivot lies at most twice a picture's side outside it.
constexpr float kLongestSide = kLongestPictureSide;

/// In design pixels: a side shorter than a pixel shows nothing, and the smallest baked one has 12.
constexpr float kShortestSide = 1;

struct Entry {
  Sprite sprite;
  bool hasHalf = false;
};
using Index = IndexFile::Table<Entry>;

/// The file that this screen reads for the picture.
std::string FileOf(std::string_view name, bool hasHalf) {
  const bool half = hasHalf && Screen::Height() <= kSmallScreenHeight;
  return fmt::format("{}{}", name, half ? ".half.png" : ".png");
}

/// The pictures that the level cannot do without, and those that could not be decoded, by name.
/// Pictures are decoded on several threads at once.
struct Needs {
  std::mutex mutex;
  std::set<std::string, std::less<>> needed;
  std::map<std::string, std::string, std::less<>> failed;  ///< With the fault that FaultOf gives.
  std::optional<std::string> untold;                       ///< The first needed one that failed.
};

Needs& TheNeeds() {
  static Needs needs;
  return needs;
}

/// A picture that the level needs is told to the level, which refuses itself by it in one line;
/// any other costs a line of its own, and is left out.
void TellFailure(const std::string& name, const std::string& file, const Assets::Reading& reading) {
  Needs& needs = TheNeeds();
  {
    const std::lock_guard lock(needs.mutex);
    std::string fault =
        fmt::format("{} is {}", file, reading.bytes || reading.damaged ? "damaged" : "missing");
    needs.failed.insert_or_assign(name, fault);
    if (needs.needed.contains(name)) {
      if (!needs.untold) needs.untold = std::move(fault);
      return;
    }
  }
  Log::Error("The picture \"{}\" cannot be read{}", file,
             reading.refusal.empty() ? "" : ": it " + reading.refusal);
}

Bitmap ReadPicture(const std::string& name, bool hasHalf) {
  const std::string file = FileOf(name, hasHalf);
  const Assets::Reading reading = Assets::ReadQuietly(file);
  std::optional<Bitmap> bitmap = Bitmap::Decode(reading.bytes.value_or(""));
  if (!bitmap) TellFailure(name, file, reading);
  return bitmap ? std::move(*bitmap) : Bitmap();
}

/// Whether the pivot, in shares of the side, lies no further than `kLongestSide` outside it.
bool IsNear(float pivot, float side) {
  return pivot * side >= -kLongestSide && (pivot - 1) * side <= kLongestSide;
}

/// A picture of sprites.tsv, from the fields after its name: the size, the pivot, the borders at
/// the left, the bottom, the right and the top, and whether a half-size copy was baked.
std::variant<Entry, std::string> ReadEntry(std::string_view name, IndexFile::Fields fields) {
  std::array<float, 8> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    const std::optional<float> value = IndexFile::Number(fields[i]);
    if (!value) return fmt::format("has \"{}\" where a number is wanted", fields[i]);
    values[i] = *value;
  }
  const auto [width, height, pivotX, pivotY, left, bottom, right, top] = values;
  const auto fits = [](float side) { return side >= kShortestSide && side <= kLongestSide; };
  if (!fits(width) || !fits(height)) {
    return fmt::format("gives a size of {}x{}, where a side is from {} to {}", width, height,
                       kShortestSide, kLongestSide);
  }
  if (!IsNear(pivotX, width) || !IsNear(pivotY, height)) {
    return fmt::format("gives a pivot of ({}, {}), more than {} pixels outside the picture", pivotX,
                       pivotY, kLongestSide);
  }
  if (std::min({left, bottom, right, top}) < 0 || left + right > width || bottom + top > height) {
    return fmt::format("gives borders of {}, {}, {} and {}, which do not fit in the picture", left,
                       bottom, right, top);
  }
  const std::string_view half = fields[8];
  if (half != "0" && half != "1") {
    return fmt::format("has \"{}\" for the half-size copy, where 0 or 1 is wanted", half);
  }
  const bool hasHalf = half == "1";
  Sprite sprite{.texture = std::make_shared<Texture>(
                    [name = std::string(name), hasHalf] { return ReadPicture(name, hasHalf); }),
                .size = {width, height},
                .pivot = {pivotX, pivotY},
                .borderMin = {left, bottom},
                .borderMax = {right, top}};
  return Entry{std::move(sprite), hasHalf};
}

const Index& TheIndex() {
  constexpr size_t kFields = 10;
  static const Index& index =
      *new Index(IndexFile::ReadTable<Entry>("sprites.tsv", kFields, ReadEntry));
  return index;
}

const auto& TheCatalogue() { return TheIndex().entries; }

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  const auto& catalogue = TheCatalogue();
  if (const auto found = catalogue.find(name); found != catalogue.end())
    return found->second.sprite;
  Log::Error("No picture is named \"{}\"", name);
  return {};
}

bool Sprite::Exists(std::string_view name) { return TheCatalogue().contains(name); }

std::optional<std::string> Sprite::IndexFault() { return TheIndex().fault; }

std::optional<std::string> Sprite::FaultOf(std::string_view name) {
  const auto found = TheCatalogue().find(name);
  if (found == TheCatalogue().end()) return fmt::format("sprites.tsv has no picture \"{}\"", name);
  Needs& needs = TheNeeds();
  {
    const std::lock_guard lock(needs.mutex);
    if (const auto failed = needs.failed.find(name); failed != needs.failed.end()) {
      return failed->second;
    }
  }
  const std::string file = FileOf(name, found->second.hasHalf);
  const Assets::Reading reading = Assets::ReadQuietly(file);
  if (reading.damaged || (reading.bytes && !Bitmap::LooksWhole(*reading.bytes))) {
    return file + " is damaged";
  }
  if (!reading.bytes) return file + " is missing";
  const std::lock_guard lock(needs.mutex);
  needs.needed.emplace(name);
  return std::nullopt;
}

std::optional<std::string> Sprite::TakeNeedFault() {
  Needs& needs = TheNeeds();
  const std::lock_guard lock(needs.mutex);
  return std::exchange(needs.untold, std::nullopt);
}

void Sprite::ForgetNeeds() {
  Needs& needs = TheNeeds();
  const std::lock_guard lock(needs.mutex);
  needs.needed.clear();
  needs.untold.reset();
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
