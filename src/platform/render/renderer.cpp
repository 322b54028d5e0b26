#include "platform/render/renderer.h"

#include <span>
#include <typeinfo>

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace {

/// Keeps the stencil in step with the mask of each graphic. The stencil holds a stack of masks,
/// each inside the one before, and the pixels inside the first k of them hold `base_ + k - 1`.
/// Going into a mask marks only what the stack lacks, and going back out takes the inner ones off
/// again, so the masks around the items of a list are not marked over and over. A mask outside
/// the stack starts a new one with values never used before, so that what is left of the old one
/// does not count, and the buffer is cleared only when the values run out.
class MaskState {
 public:
  explicit MaskState(const Affine& worldToScreen) : worldToScreen_(worldToScreen) {}

  void Use(const Mask* mask, bool outside) {
    if (mask == mask_ && (!mask || outside == outside_)) return;
    if (mask && mask != mask_) Mark(*mask);
    mask_ = mask;
    outside_ = outside;
    using enum Gpu::Stencil;
    Gpu::SetStencil(!mask ? Off : outside ? Outside : Inside, Deepest());
  }

  /// The box on the target that the masks around a graphic leave it, or none when they leave
  /// nothing. The masks need not be marked for a graphic that would not show.
  std::optional<Rect> Seen(const Mask* mask, bool outside) const {
    Rect seen{{}, Gpu::TargetSize()};
    for (; mask && !outside; mask = mask->Outer()) {
      const Affine toScreen = worldToScreen_ * mask->node().ToWorld();
      seen = seen.Intersection(toScreen.Bounds(mask->LocalBounds()));
      if (seen.Width() <= 0 || seen.Height() <= 0) return std::nullopt;
    }
    return seen.Grown(kRoundingRoom);
  }

 private:
  static constexpr int kLastValue = 255;
  static constexpr float kRoundingRoom = 1;  // In pixels, around the box that masks leave.

  int Deepest() const { return base_ + static_cast<int>(marked_.size()) - 1; }

  void Mark(const Mask& mask) {
    std::vector<const Mask*> chain;  // From the outermost in.
    for (const Mask* outer = &mask; outer; outer = outer->Outer()) chain.push_back(outer);
    std::ranges::reverse(chain);
    size_t kept = 0;
    while (kept < std::min(chain.size(), marked_.size()) && chain[kept] == marked_[kept]) ++kept;

    const int deepestNeeded = base_ + static_cast<int>(chain.size()) - 1;
    if (kept == 0 || deepestNeeded > kLastValue) {
      if (last_ + static_cast<int>(chain.size()) > kLastValue) {
        Gpu::ClearStencil();
        last_ = 0;
      }
      base_ = last_ + 1;
      marked_.clear();
    }
    while (marked_.size() > kept) {
      Gpu::SetStencil(Gpu::Stencil::Widen, Deepest());
      Paint(*marked_.back());
      marked_.pop_back();
    }
    for (size_t i = marked_.size(); i < chain.size(); ++i) {
      using enum Gpu::Stencil;
      Gpu::SetStencil(marked_.empty() ? Write : Narrow, marked_.empty() ? base_ : Deepest());
      Paint(*chain[i]);
      marked_.push_back(chain[i]);
    }
    last_ = std::max(last_, Deepest());
  }

  void Paint(const Mask& mask) const {
    if (const std::optional<Rect> seen = Seen(&mask, false)) {
      mask.Paint(
          Painter(worldToScreen_, mask.node().ToWorld(), kWhite, Blend::Normal).ClippedTo(*seen));
    }
  }

  Affine worldToScreen_;
  const Mask* mask_ = nullptr;
  bool outside_ = false;
  std::vector<const Mask*> marked_;
  int base_ = 0;
  int last_ = kLastValue;  // What the stencil held before is unknown.
};

/// Whether the item paints every pixel of a target of this size over, as a fade that is fully
/// raised does, or a backdrop of an opaque picture.
bool HidesAllBefore(const DrawList::Item& item, const Affine& worldToScreen, Vec2 targetSize) {
  const Graphic& graphic = *item.graphic;
  if (item.mask || graphic.blend != Blend::Normal || graphic.color.a * item.alpha < 1) return false;
  const auto* box = dynamic_cast<const RoundedBox*>(&graphic);
  const auto* image =
      typeid(graphic) == typeid(Image) ? static_cast<const Image*>(&graphic) : nullptr;
  const bool solid =
      box ? box->radius <= 0 && box->border <= 0 && box->fillAmount >= 1
          : image && image->sprite && image->sprite.texture->IsOpaque() && image->fillAmount >= 1;
  if (!solid) return false;
  const Affine toScreen = worldToScreen * item.toWorld;
  const bool upright = std::abs(toScreen.x.y) < 1e-6f && std::abs(toScreen.y.x) < 1e-6f;
  // A pixel is painted when its middle is covered, and a backdrop fits the screen to a rounding.
  constexpr float kRounding = 0.25f;
  const Rect seen = toScreen.Bounds(graphic.LocalBounds()).Grown(kRounding);
  return upright && seen.Contains({}) && seen.Contains(targetSize);
}

/// Where painting a pass starts, and whether its target needs no clearing first, since what is
/// painted first, or a later pass, paints every pixel over.
struct Start {
  size_t first = 0;
  bool covered = false;
};

/// Each pass starts at the last thing that hides all before it on its target. A pass onto the
/// screen that a later one paints over starts at its end.
std::vector<Start> FirstShown(const std::vector<DrawList::Pass>& passes) {
  std::vector<Start> starts(passes.size());
  bool screenHidden = false;
  for (size_t i = passes.size(); i-- > 0;) {
    const DrawList::Pass& pass = passes[i];
    const bool ontoScreen = !pass.camera || !pass.camera->target;
    if (ontoScreen && screenHidden) {
      starts[i] = {pass.items.size(), true};
      continue;
    }
    // Judged before any target is set, and the screen may have a new size since the last frame.
    const Vec2 targetSize = pass.camera ? pass.camera->PixelSize() : Screen::Size();
    for (size_t item = pass.items.size(); item-- > 0;) {
      if (!HidesAllBefore(pass.items[item], pass.worldToScreen, targetSize)) continue;
      starts[i] = {item, true};
      screenHidden |= ontoScreen;
      break;
    }
  }
  return starts;
}

void Paint(const DrawList::Pass& pass, size_t first) {
  MaskState masks(pass.worldToScreen);
  for (const DrawList::Item& item : std::span(pass.items).subspan(first)) {
    const Graphic& graphic = *item.graphic;
    const Color tint = graphic.color.WithAlpha(graphic.color.a * item.alpha);
    if (tint.a <= 0) continue;
    const std::optional<Rect> seen = masks.Seen(item.mask, graphic.outsideMask);
    if (!seen) continue;
    masks.Use(item.mask, graphic.outsideMask);
    const Painter painter(pass.worldToScreen, item.toWorld, tint, graphic.blend);
    Guarded([&] { graphic.Paint(painter.ClippedTo(*seen)); });
  }
  Gpu::Flush();
}

/// A target with a clear background is clear but for where it was last drawn, so only that part is
/// cleared, and only where it is drawn now is shown: effects are small, and the screen is large.
void PaintTarget(const DrawList::Pass& pass, Start start, Texture& target,
                 std::optional<Color> background) {
  const Vec2 size = target.TargetSize();
  const bool clear = background && background->a <= 0;
  if (clear && pass.items.empty() && target.held.Width() <= 0) return;

  Gpu::SetTarget(&target);
  if (background && !start.covered) {
    clear ? Gpu::Clear(*background, {target.held.min * size, target.held.max * size})
          : Gpu::Clear(*background);
  }
  Paint(pass, start.first);

  const Rect drawn = Gpu::DrawnBounds();
  const Rect drawnShare = drawn.Width() > 0 ? Rect{drawn.min / size, drawn.max / size} : drawn;
  target.held = clear        ? drawnShare
                : background ? kWholePicture
                             : Rect{Min(target.held.min, drawnShare.min),
                                    Max(target.held.max, drawnShare.max)};
}

/// The frame of the last change of scenes, and the scenes then loaded.
long sceneChange = 0;
std::vector<Node*> lastScenes;

bool ScenesChanged() {
  std::vector<Node*> scenes = Scenes::Loaded();
  if (scenes == lastScenes) return false;
  lastScenes = std::move(scenes);
  sceneChange = Time::Frame();
  return true;
}

/// What the scene before showed makes room for them, so that the two are not held at once.
void MakeReady(std::vector<Texture*> wanted) {
  for (Texture* texture : wanted) texture->MarkUsed();
  Texture::UploadAll(std::move(wanted), sceneChange);
}

}  // namespace

/// What a frame shows, through which camera, from where.
struct Renderer::Frame {
  std::vector<DrawList::Pass> passes = DrawList::Build();
  std::vector<Start> starts = FirstShown(passes);
};

std::vector<Texture*> Renderer::Shown(const Frame& frame, bool asDrawn) {
  std::vector<Texture*> shown;
  Gpu::Collect(&shown, asDrawn);
  for (size_t i = 0; i < frame.passes.size(); ++i) {
    const DrawList::Pass& pass = frame.passes[i];
    Gpu::SetTarget(pass.camera ? pass.camera->target.get() : nullptr);
    Camera::current_ = pass.camera;
    Paint(pass, frame.starts[i].first);
  }
  Gpu::Collect(nullptr);
  Camera::current_ = nullptr;
  return shown;
}

void Renderer::DrawFrame() {
  const Frame frame;
  const auto& [passes, starts] = frame;
  // A new scene brings many pictures at once: they are read ahead of the drawing, all together.
  if (ScenesChanged()) MakeReady(Shown(frame, true));

  bool screenCleared = false;
  for (size_t i = 0; i < passes.size(); ++i) {
    const DrawList::Pass& pass = passes[i];
    Texture* target = pass.camera ? pass.camera->target.get() : nullptr;
    std::optional<Color> background = pass.camera ? pass.camera->background : std::nullopt;
    Camera::current_ = pass.camera;
    if (target) {
      PaintTarget(pass, starts[i], *target, background);
      continue;
    }
    if (!std::exchange(screenCleared, true) && !background) background = kWhite;
    Gpu::SetTarget(nullptr);
    if (background && !starts[i].covered) Gpu::Clear(*background);
    Paint(pass, starts[i].first);
  }
  Camera::current_ = nullptr;
  Texture::ReleaseStale(sceneChange);
}

void Renderer::DecodeShown() { Texture::MakeOnce(Shown(Frame(), false)); }
