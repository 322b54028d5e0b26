#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace {

/// Beyond this, the textures that have gone longest without being drawn are released.
constexpr size_t kBudgetBytes = 24 << 20;

/// A picture drawn within about five seconds is worth keeping whatever the budget says.
constexpr long kGraceFrames = 300;

size_t residentBytes = 0;

/// The share of the picture outside which every pixel is clear, with a pixel to spare all round
/// for the filtering.
Rect ContentOf(const Bitmap& bitmap) {
  int left = bitmap.width, bottom = bitmap.height, right = -1, top = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.pixels[size_t(y) * bitmap.width + x][3] == 0) continue;
      std::tie(left, right) = std::pair(std::min(left, x), std::max(right, x));
      std::tie(bottom, top) = std::pair(std::min(bottom, y), std::max(top, y));
    }
  }
  if (right < 0) return kWholePicture;  // Clear all over, which is rare enough.
  const Vec2 size(bitmap.width, bitmap.height);
  return {Vec2(left - 1, bottom - 1) / size, Vec2(right + 2, top + 2) / size};
}

/// Returns whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap) {
  bool opaque = true;
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    if (pixel[3] == 255) continue;
    opaque = false;
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
  }
  return opaque;
}

/// The shaders sharpen by this much, in mipmap levels.
constexpr float kShaderBias = -0.3f;

/// How much larger than at its largest so far a picture may grow before it needs finer pixels, in
/// mipmap levels: 0.3 is about a quarter larger, as a pulse or a pop overshoots.
constexpr float kHeadroom = 0.3f;

/// The finest level that GL samples for so many texels of the whole picture a pixel, as it picks
/// the nearest level.
int FinestLevel(float texelsPerPixel, float headroom) {
  if (!std::isfinite(texelsPerPixel) || texelsPerPixel <= 0) return 0;
  const float lambda = std::log2(texelsPerPixel) + kShaderBias - headroom;
  return lambda <= 0.5f ? 0 : static_cast<int>(std::ceil(lambda + 0.5f)) - 1;
}

/// The mean of two by two pixels, from a level to the next. An odd last row or column is left out,
/// as the halved size is rounded down.
std::vector<Bitmap::Pixel> HalveInto(const std::vector<Bitmap::Pixel>& from, int width, int height,
                                     int newWidth, int newHeight) {
  std::vector<Bitmap::Pixel> to(size_t(newWidth) * newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const Bitmap::Pixel* low = &from[size_t(std::min(2 * y, height - 1)) * width];
    const Bitmap::Pixel* high = &from[size_t(std::min(2 * y + 1, height - 1)) * width];
    for (int x = 0; x < newWidth; ++x) {
      const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
      Bitmap::Pixel& pixel = to[size_t(y) * newWidth + x];
      for (int i = 0; i < 4; ++i) {
        pixel[i] = (low[left][i] + low[right][i] + high[left][i] + high[right][i] + 2) / 4;
      }
    }
  }
  return to;
}

unsigned CreateBound(int minifyFilter) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

/// The picture, premultiplied, and its copies down to a single pixel, from the finest that is
/// drawn: a picture baked for large screens and shown small never takes the room of its finest.
struct Texture::Levels {
  int width = 1, height = 1;  ///< Of the finest level kept.
  int finest = 0;             ///< How many levels finer the whole picture is.
  Vec2 whole{1, 1};
  bool opaque = false;
  Rect content;
  std::vector<std::vector<Bitmap::Pixel>> pixels;

  /// `shown` is the least share of the picture that a pixel has covered, across and up.
  Levels(Bitmap bitmap, Vec2 shown) {
    if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
    opaque = Premultiply(bitmap);
    content = opaque ? kWholePicture : ContentOf(bitmap);
    whole = Vec2(bitmap.width, bitmap.height);
    finest = FinestLevel(std::max(shown.x * whole.x, shown.y * whole.y), kHeadroom);
    std::vector<Bitmap::Pixel> level = std::move(bitmap.pixels);
    for (int w = bitmap.width, h = bitmap.height, number = 0;; ++number) {
      const bool last = w == 1 && h == 1;
      const int halfW = std::max(w / 2, 1), halfH = std::max(h / 2, 1);
      std::vector<Bitmap::Pixel> next;
      if (!last) next = HalveInto(level, w, h, halfW, halfH);
      if (number >= finest || last) {
        if (pixels.empty()) std::tie(width, height, finest) = std::tuple(w, h, number);
        pixels.push_back(std::move(level));  // Otherwise let go of as soon as it is halved.
      }
      if (last) break;
      level = std::move(next);
      std::tie(w, h) = std::pair(halfW, halfH);
    }
  }

  int Count() const { return static_cast<int>(pixels.size()); }

  size_t Bytes() const {
    size_t bytes = 0;
    for (const auto& level : pixels) bytes += level.size() * sizeof(Bitmap::Pixel);
    return bytes;
  }
};

std::shared_ptr<Texture> Texture::MakeTarget(Vec2 size) {
  auto target = std::make_shared<Texture>(nullptr);
  target->targetSize_ = size;  // What it holds is unknown until it is first cleared.
  return target;
}

const Bitmap& Texture::Pixels() {
  if (!pixels_) pixels_ = source_ ? source_() : Bitmap();
  return *pixels_;
}

void Texture::NoteShown(Vec2 sharePerPixel) {
  shown_ = {std::min(shown_.x, sharePerPixel.x), std::min(shown_.y, sharePerPixel.y)};
}

void Texture::Bind() {
  // Drawn larger than ever before, it needs the finer pixels that it was stored without.
  const float texelsPerPixel = std::max(shown_.x * pictureSize_.x, shown_.y * pictureSize_.y);
  if (id_ && source_ && FinestLevel(texelsPerPixel, 0) < finestLevel_) Release();
  if (!id_) source_ ? Upload() : CreateTarget();
  glBindTexture(GL_TEXTURE_2D, id_);
  MarkUsed();
}

void Texture::MarkUsed() { lastUsed_ = Time::Frame(); }

bool Texture::SamplesOnlyFinest(Vec2 sharePerPixel) const {
  // A margin, as the driver works the level out in its own way, which is not quite the sides'.
  constexpr float kMargin = 0.25f;
  if (!source_) return true;  // A target has one level.
  const float texelsPerPixel =
      std::max(sharePerPixel.x * pictureSize_.x, sharePerPixel.y * pictureSize_.y);
  return FinestLevel(texelsPerPixel, -kMargin) <= finestLevel_;
}

void Texture::BindAsTarget() {
  if (!id_) CreateTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Texture::Upload() { Upload(Levels(pixels_ ? *pixels_ : source_(), shown_)); }

void Texture::Upload(const Levels& levels) {
  made_ = true;
  opaque_ = levels.opaque;
  held = levels.content;
  finestLevel_ = levels.finest;
  pictureSize_ = levels.whole;
  // Blending two mipmap levels would double the work of a software driver for little gain.
  id_ = CreateBound(GL_LINEAR_MIPMAP_NEAREST);
  glTexStorage2D(GL_TEXTURE_2D, levels.Count(), GL_RGBA8, levels.width, levels.height);
  for (int level = 0, w = levels.width, h = levels.height; level < levels.Count();
       ++level, w = std::max(w / 2, 1), h = std::max(h / 2, 1)) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    levels.pixels[level].data());
  }
  bytes_ = levels.Bytes();
  residentBytes += bytes_;
}

/// The textures, each once, but for those that `leaveOut` picks.
std::vector<Texture*> Texture::EachOnce(std::vector<Texture*> textures,
                                        bool (*leaveOut)(const Texture&)) {
  std::erase_if(textures, [leaveOut](const Texture* texture) { return leaveOut(*texture); });
  std::ranges::sort(textures);
  textures.erase(std::ranges::unique(textures).begin(), textures.end());
  return textures;
}

Bitmap Texture::Make() {
  try {
    return source_();
  } catch (const std::exception& error) {
    Log::Error("A picture cannot be made: {}", error.what());
  }
  return {};
}

void Texture::UploadAll(std::vector<Texture*> textures, long since) {
  // One with a copy in memory already is quick to hand over where it is drawn.
  textures = EachOnce(std::move(textures), [](const Texture& texture) {
    return texture.id_ || !texture.source_ || texture.pixels_;
  });
  if (textures.size() < 2) return;

  std::mutex mutex;
  std::condition_variable madeOne;
  std::deque<std::pair<Texture*, Levels>> made;
  std::atomic<size_t> next = 0;
  const auto make = [&] {
    for (size_t i; (i = next++) < textures.size();) {
      Levels levels(textures[i]->Make(), textures[i]->shown_);
      const std::lock_guard lock(mutex);
      made.emplace_back(textures[i], std::move(levels));
      madeOne.notify_one();
    }
  };

  const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  std::vector<std::jthread> workers(std::min(cores, textures.size()));
  for (std::jthread& worker : workers) worker = std::jthread(make);
  // The card is fed on this thread only, and each picture is let go as soon as it has been copied.
  for (size_t handed = 0; handed < textures.size(); ++handed) {
    std::unique_lock lock(mutex);
    madeOne.wait(lock, [&] { return !made.empty(); });
    auto [texture, levels] = std::move(made.front());
    made.pop_front();
    lock.unlock();
    ReleaseStale(since, levels.Bytes());
    texture->Upload(levels);
  }
}

void Texture::MakeOnce(std::vector<Texture*> textures) {
  textures = EachOnce(std::move(textures), [](const Texture& texture) {
    return texture.made_ || !texture.source_ || texture.pixels_;
  });
  std::atomic<size_t> next = 0;
  const auto make = [&] {
    for (size_t i; (i = next++) < textures.size();) textures[i]->Make();
  };
  const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  std::vector<std::jthread> workers(std::min(cores, textures.size()));
  for (std::jthread& worker : workers) worker = std::jthread(make);
  workers.clear();
  for (Texture* texture : textures) texture->made_ = true;
}

void Texture::CreateTarget() {
  const int width = targetSize_.x, height = targetSize_.y;
  id_ = CreateBound(GL_LINEAR);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

void Texture::Release() {
  if (!id_) return;
  glDeleteTextures(1, &id_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  residentBytes -= bytes_;
  id_ = framebuffer_ = stencil_ = bytes_ = 0;
}

void Texture::ReleaseStale(long since, size_t incoming) {
  const auto fits = [incoming] { return residentBytes + incoming <= kBudgetBytes; };
  if (fits()) return;
  std::vector<Texture*> textures = All();
  std::ranges::sort(textures, {}, &Texture::lastUsed_);
  for (Texture* texture : textures) {
    const bool gone = texture->lastUsed_ < since;
    if (fits()) break;
    if (!gone && texture->lastUsed_ + kGraceFrames > Time::Frame()) break;
    if (texture->source_) texture->Release();
  }
}

void Texture::ReleaseAll() {
  for (Texture* texture : All()) texture->Release();
}
