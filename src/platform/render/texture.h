#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/registry.h"
#include "platform/render/bitmap.h"

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// A picture for the graphics card. Its pixels are made only when it is drawn, and are let go again
/// when memory is short, so a game that is not drawn decodes nothing. The card gets the picture
/// with its smaller copies already made, since a software driver makes them slowly.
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

  /// The part of the picture outside which it is wholly clear, in shares of it from (0, 0) to
  /// (1, 1): for a picture, known once it is on the card; for a target, what was last drawn into
  /// it. Showing the rest would only cost time.
  Rect held = kWholePicture;

  // For the renderer.
  void Bind();
  void BindAsTarget();
  void MarkUsed();
  /// Tells how small a share of the picture one pixel of the screen showed, across and up.
  void NoteShown(Vec2 sharePerPixel);
  Vec2 TargetSize() const { return targetSize_; }
  /// Whether pixels that each cover at most this share of the picture, across and up, all sample
  /// the finest level kept, so that the coarser ones may be left out of the sampling. Once bound.
  bool SamplesOnlyFinest(Vec2 sharePerPixel) const;
  bool IsOpaque() const { return opaque_; }
  /// Lets go of the longest unused while memory is short, or would be with `incoming` more bytes.
  /// Those not drawn since the frame `since` need not wait for their grace: a scene that has gone
  /// takes its pictures along.
  static void ReleaseStale(long since = 0, size_t incoming = 0);
  /// Makes the pictures of all these that are not on the card yet, on every core at once, and hands
  /// each to the card as soon as it is done, making room for it as `ReleaseStale` does.
  static void UploadAll(std::vector<Texture*> textures, long since);
  /// Makes the pictures of all these that have never been made, on every core at once, and lets
  /// them go again at once: for a run that does not draw, which would otherwise never find out
  /// that a picture cannot be made.
  static void MakeOnce(std::vector<Texture*> textures);
  static void ReleaseAll();

 private:
  struct Levels;

  static std::vector<Texture*> EachOnce(std::vector<Texture*> textures,
                                        bool (*leaveOut)(const Texture&));
  /// The picture, or an empty one when its source fails.
  Bitmap Make();
  void Upload();
  void Upload(const Levels& levels);
  void CreateTarget();
  void Release();

  Source source_;
  std::optional<Bitmap> pixels_;
  Vec2 targetSize_;
  Vec2 shown_{INFINITY, INFINITY};
  Vec2 pictureSize_;
  int finestLevel_ = 0;
  unsigned id_ = 0, framebuffer_ = 0, stencil_ = 0;
  size_t bytes_ = 0;
  long lastUsed_ = 0;
  bool opaque_ = false;
  bool made_ = false;  ///< The picture has been made at least once.
};
