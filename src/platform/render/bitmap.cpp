#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/render/surface.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kFullByte = 255;

Bitmap::Pixel ToPixel(Color color) {
  const auto byte = [](float channel) { return uint8_t(Clamp01(channel) * kFullByte + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Surfaces count their rows from the top.
char* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + size_t(surface.h - 1 - y) * surface.pitch;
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

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!stream) return std::nullopt;
  Bitmap bitmap = TakeSurface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                              : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                  : nullptr);
  SDL_RWclose(stream);
  if (bitmap.pixels.empty()) return std::nullopt;
  return bitmap;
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
