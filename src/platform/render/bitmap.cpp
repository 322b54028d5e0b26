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

/// What the file's header claims, in pixels; endless when there is no header to be found.
int64_t LongerSide(std::string_view file) {
  if (file.starts_with("\x89PNG")) {
    const bool headerIsFirst = file.find("IHDR") == 12;
    return headerIsFirst ? std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4)) : INT64_MAX;
  }
  // A JPEG is a chain of segments, each with a marker and a length; one of them starts the frame.
  for (size_t at = 2; BigEndian(file, at, 1) == 0xFF; at += 2 + BigEndian(file, at + 2, 2)) {
    const int64_t marker = BigEndian(file, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
    }
    const bool hasLength = marker == 0xC4 || (marker >= 0xDB && marker != 0xFF);
    if (!hasLength) break;
  }
  return INT64_MAX;
}

/// A PNG is its signature and then chunks, each a length, a type, the data and the CRC-32 of the
/// type and the data; it opens with IHDR and closes with IEND.
bool PngLooksWhole(std::string_view file) {
  constexpr size_t kSignature = 8, kLength = 4, kType = 4, kCrc = 4;
  bool first = true;
  for (size_t at = kSignature; at + kLength + kType + kCrc <= file.size();) {
    const auto length = static_cast<size_t>(BigEndian(file, at, kLength));
    const std::string_view type = file.substr(at + kLength, kType);
    if (length > file.size() - at - kLength - kType - kCrc) return false;
    const std::string_view typeAndData = file.substr(at + kLength, kType + length);
    const auto crc =
        crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    if (crc != static_cast<uLong>(BigEndian(file, at + kLength + kType + length, kCrc)))
      return false;
    if (first && type != "IHDR") return false;
    if (type == "IEND") return at + kLength + kType + kCrc == file.size();
    first = false;
    at += kLength + kType + length + kCrc;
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
  if (LongerSide(file) > maxSide) return std::nullopt;
  if (file.starts_with("\x89PNG")) return DecodePng(file);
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
  if (file.starts_with("\x89PNG")) return PngLooksWhole(file);
  return file.starts_with("\xFF\xD8") && file.ends_with("\xFF\xD9") && LongerSide(file) < INT64_MAX;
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
