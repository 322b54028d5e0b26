#pragma once

#include <functional>
#include <memory>

#include "platform/base/registry.h"
#include "platform/render/bitmap.h"

/// A picture for the graphics card. Its pixels are made only when it is drawn, and are let go again
/// when memory is short, so a game that is not drawn decodes nothing.
class Texture : public Registered<Texture> {
 public:
  using Source = std::function<Bitmap()>;

  explicit Texture(Source source) : source_(std::move(source)) {}
  Texture(const Texture&) = delete;
  ~Texture() { Release(); }

  /// A texture for a camera to draw into.
  static std::shared_ptr<Texture> MakeTarget(Vec2 size);

  /// A copy in memory, kept from the first call on. A target has none.
  const Bitmap& Pixels();

  /// A target that holds nothing; showing it would only cost time.
  bool blank = false;

  // For the renderer.
  void Bind();
  void BindAsTarget();
  Vec2 TargetSize() const { return targetSize_; }
  bool IsOpaque() const { return opaque_; }
  static void ReleaseStale();
  static void ReleaseAll();

 private:
  void Upload();
  void CreateTarget();
  void Release();

  Source source_;
  std::optional<Bitmap> pixels_;
  Vec2 targetSize_;
  unsigned id_ = 0, framebuffer_ = 0, stencil_ = 0;
  size_t bytes_ = 0;
  long lastUsed_ = 0;
  bool opaque_ = false;
};
