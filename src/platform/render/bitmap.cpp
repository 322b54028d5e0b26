#include "platform/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/render/surface.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kFullByte = 255;

Bitmap::Pixel ToPixel(Color color) {
  const auto byte = [](float channel) {
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * kFullByte));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Surfaces count their rows from the top.
char* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + size_t(surface.h - 1 - y) * surface.pitch;
}

int64_t BigEndian(std::string_view file, size_t at, size_t bytes) {
  int64_t value = 0;
  for (const char byte : file.substr(std::min(at, file.size()), bytes)) {
    value = value << 8 | static_cast<unsigned char>(byte);
  }
  return value;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

bool IsPng(std::string_view file) { return file.starts_with(kPngSignature); }

struct Sides {
  int64_t width = 0, height = 0;

  /// Whether a texture can hold the picture, and a bitmap be made for it.
  bool Fit(int64_t longest) const {
    return width >= 1 && height >= 1 && std::max(width, height) <= longest;
  }
};

/// A PNG opens with its signature and then its header, IHDR: a chunk of 13 bytes of which the
/// first 8 are the sides.
std::optional<Sides> PngSides(std::string_view file) {
  constexpr size_t kHeaderLength = 13;
  if (!IsPng(file) || BigEndian(file, 8, 4) != kHeaderLength || file.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  return Sides{BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
}

/// A JPEG is its start marker and then segments, each a marker and the length of what follows it.
/// Those before the first scan tell how to decode it; a frame header among them gives the sides,
/// and the baseline and progressive frames are those that the decoder takes. Each call takes the
/// next segment, and gives false once there is none that is whole.
struct JpegSegments {
  std::string_view file;
  size_t at = 2;
  int marker = 0;
  std::string_view body;  ///< After the length.

  bool Next() {
    while (BigEndian(file, at, 1) == 0xFF && BigEndian(file, at + 1, 1) == 0xFF) ++at;  // Fill.
    const int64_t length = BigEndian(file, at + 2, 2);
    if (BigEndian(file, at, 1) != 0xFF || at + 4 > file.size() || length < 2 ||
        at + 2 + length > file.size()) {
      return false;
    }
    marker = static_cast<int>(BigEndian(file, at + 1, 1));
    body = file.substr(at + 4, length - 2);
    at += 2 + length;
    return true;
  }

  bool IsFrame() const { return marker >= 0xC0 && marker <= 0xC2; }
  static constexpr int kScan = 0xDA;
};

/// A frame header: the precision, the height, the width, and a count of components with three
/// bytes for each.
std::optional<Sides> FrameSides(std::string_view body) {
  constexpr size_t kFixed = 6, kPerComponent = 3;
  const int64_t components = BigEndian(body, 5, 1);
  if (body.size() != kFixed + kPerComponent * components || components < 1) return std::nullopt;
  return Sides{BigEndian(body, 3, 2), BigEndian(body, 1, 2)};
}

std::optional<Sides> JpegSides(std::string_view file) {
  if (!file.starts_with("\xFF\xD8")) return std::nullopt;
  for (JpegSegments segments{file}; segments.Next() && segments.marker != JpegSegments::kScan;) {
    if (segments.IsFrame()) return FrameSides(segments.body);
  }
  return std::nullopt;
}

/// What the file's header claims, in pixels, or nothing when it has none.
std::optional<Sides> SidesOf(std::string_view file) {
  return IsPng(file) ? PngSides(file) : JpegSides(file);
}

/// A PNG is its signature and then chunks, each a length, a type, the data and the CRC-32 of the
/// type and the data; it opens with its header, IHDR, holds its pixels in IDAT, and closes with
/// IEND.
bool PngLooksWhole(std::string_view file) {
  constexpr size_t kLength = 4, kType = 4, kCrc = 4;
  const std::optional<Sides> sides = PngSides(file);
  if (!sides || !sides->Fit(kLongestPictureSide)) return false;
  bool pixels = false;
  for (size_t at = kPngSignature.size(); at + kLength + kType + kCrc <= file.size();) {
    const auto length = static_cast<size_t>(BigEndian(file, at, kLength));
    const std::string_view type = file.substr(at + kLength, kType);
    if (length > file.size() - at - kLength - kType - kCrc) return false;
    const std::string_view typeAndData = file.substr(at + kLength, kType + length);
    const auto crc =
        crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    if (crc != static_cast<uLong>(BigEndian(file, at + kLength + kType + length, kCrc)))
      return false;
    if (type == "IEND") return pixels && at + kLength + kType + kCrc == file.size();
    pixels |= type == "IDAT";
    at += kLength + kType + length + kCrc;
  }
  return false;
}

/// After the segments come the scans' coded data, which holds no marker but those of a restart
/// (and a 0xFF byte is followed by 0 there), with further segments and scans between, as a
/// progressive picture has, up to the end marker. What follows that end, as a camera often
/// leaves, is no part of the picture, and the decoder never reads it.
bool JpegLooksWhole(std::string_view file) {
  const std::optional<Sides> sides = JpegSides(file);
  if (!sides || !sides->Fit(kLongestPictureSide)) return false;
  constexpr int kEnd = 0xD9, kFirstRestart = 0xD0, kLastRestart = 0xD7;
  JpegSegments segments{file};
  while (segments.Next()) {
    if (segments.marker != JpegSegments::kScan) continue;
    for (size_t at = segments.at;;) {
      at = file.find('\xFF', at);
      if (at == file.npos || at + 1 >= file.size()) return false;
      const auto next = static_cast<unsigned char>(file[at + 1]);
      if (next == kEnd) return true;
      if (next == 0 || next == 0xFF || (next >= kFirstRestart && next <= kLastRestart)) {
        at += next == 0xFF ? 1 : 2;
        continue;
      }
      segments.at = at;  // A segment between scans.
      break;
    }
  }
  return false;
}

/// Straight into the bitmap's own memory, which is the most that a picture ever takes.
std::optional<Bitmap> DecodePng(std::string_view file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(image.width, image.height);
  // A negative stride stores the top row last, as a bitmap counts its rows from the bottom.
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), stride, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace

Bitmap TakeSurface(SDL_Surface* taken) {
  Surface surface(taken, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
    std::memcpy(&bitmap.pixels[y * bitmap.width], RowOf(*surface, y),
                bitmap.width * sizeof(Bitmap::Pixel));
  }
  return bitmap;
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(size_t(width) * height, ToPixel(fill)) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view file, int maxSide) {
  const std::optional<Sides> sides = SidesOf(file);
  if (!sides || !sides->Fit(maxSide)) return std::nullopt;
  if (IsPng(file)) return DecodePng(file);
  // Until it is started, SDL_image notes each use in a shared flag; pictures decode on many
  // threads.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG);
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!stream) return std::nullopt;
  Bitmap bitmap = TakeSurface(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
  SDL_RWclose(stream);
  if (bitmap.pixels.empty()) return std::nullopt;
  return bitmap;
}

bool Bitmap::LooksWhole(std::string_view file) {
  return IsPng(file) ? PngLooksWhole(file) : JpegLooksWhole(file);
}

std::string Bitmap::EncodePng() const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  for (int y = 0; y < height; ++y) {
    std::memcpy(RowOf(*surface, y), &pixels[y * width], width * sizeof(Pixel));
  }

  constexpr size_t kRoomForHeaders = 4096;
  std::string file(2 * pixels.size() * sizeof(Pixel) + kRoomForHeaders, '\0');
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  IMG_SavePNG_RW(surface.get(), stream, 0);
  file.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  return file;
}

Color Bitmap::At(int x, int y) const {
  if (pixels.empty()) return kClear;
  const Pixel p = pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
  return {p[0] / kFullByte, p[1] / kFullByte, p[2] / kFullByte, p[3] / kFullByte};
}

void Bitmap::Set(int x, int y, Color color) { pixels.at(y * width + x) = ToPixel(color); }
