#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include "platform/time/time.h"

namespace {

/// Beyond this, the textures that have gone longest without being drawn are released.
constexpr size_t kBudgetBytes = 24 << 20;

/// A picture drawn within about five seconds is worth keeping whatever the budget says.
constexpr long kGraceFrames = 300;

size_t residentBytes = 0;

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

std::shared_ptr<Texture> Texture::MakeTarget(Vec2 size) {
  auto target = std::make_shared<Texture>(nullptr);
  target->targetSize_ = size;
  target->blank = true;
  return target;
}

const Bitmap& Texture::Pixels() {
  if (!pixels_) pixels_ = source_ ? source_() : Bitmap();
  return *pixels_;
}

void Texture::Bind() {
  if (!id_) source_ ? Upload() : CreateTarget();
  glBindTexture(GL_TEXTURE_2D, id_);
  lastUsed_ = Time::Frame();
}

void Texture::BindAsTarget() {
  if (!id_) CreateTarget();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Texture::Upload() {
  Bitmap bitmap = source_();
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  opaque_ = Premultiply(bitmap);

  // Blending two mipmap levels would double the work of a software driver for little gain.
  id_ = CreateBound(GL_LINEAR_MIPMAP_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  bytes_ = bitmap.pixels.size() * sizeof(Bitmap::Pixel) * 4 / 3;
  residentBytes += bytes_;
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

void Texture::ReleaseStale() {
  if (residentBytes <= kBudgetBytes) return;
  std::vector<Texture*> textures = All();
  std::ranges::sort(textures, {}, &Texture::lastUsed_);
  for (Texture* texture : textures) {
    if (residentBytes <= kBudgetBytes || texture->lastUsed_ + kGraceFrames > Time::Frame()) break;
    if (texture->source_) texture->Release();
  }
}

void Texture::ReleaseAll() {
  for (Texture* texture : All()) texture->Release();
}
