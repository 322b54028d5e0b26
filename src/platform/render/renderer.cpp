#include "platform/render/renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace {

/// Keeps the stencil in step with the mask of each graphic. Every mask marks its pixels with a
/// fresh value, so the buffer is cleared only when the values run out.
class MaskState {
 public:
  explicit MaskState(const Affine& worldToScreen) : worldToScreen_(worldToScreen) {}

  void Use(const Mask* mask, bool outside) {
    if (mask == mask_ && (!mask || outside == outside_)) return;
    if (mask && mask != mask_) {
      if (value_ >= kLastFreshValue) {
        Gpu::ClearStencil();
        value_ = 0;
      }
      Mark(*mask);
    }
    mask_ = mask;
    outside_ = outside;
    using enum Gpu::Stencil;
    Gpu::SetStencil(!mask ? Off : outside ? Outside : Inside, value_);
  }

 private:
  static constexpr int kLastFreshValue = 240;  // Leaves room for nested masks below 256.

  void Mark(const Mask& mask) {
    if (const Mask* outer = mask.Outer()) {
      Mark(*outer);
      Gpu::SetStencil(Gpu::Stencil::Narrow, value_++);
    } else {
      Gpu::SetStencil(Gpu::Stencil::Write, ++value_);
    }
    mask.Paint(Painter(worldToScreen_, mask.node().ToWorld(), kWhite, Blend::Normal));
  }

  Affine worldToScreen_;
  const Mask* mask_ = nullptr;
  bool outside_ = false;
  int value_ = kLastFreshValue;
};

void Paint(const DrawList::Pass& pass) {
  MaskState masks(pass.worldToScreen);
  for (const DrawList::Item& item : pass.items) {
    const Graphic& graphic = *item.graphic;
    const Color tint = graphic.color.WithAlpha(graphic.color.a * item.alpha);
    if (tint.a <= 0) continue;
    masks.Use(item.mask, graphic.outsideMask);
    Guarded([&] { graphic.Paint(Painter(pass.worldToScreen, item.toWorld, tint, graphic.blend)); });
  }
  Gpu::Flush();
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

void Renderer::DrawFrame() {
  const std::vector<DrawList::Pass> passes = DrawList::Build();
  // A new scene brings many pictures at once: they are read ahead of the drawing, all together.
  if (ScenesChanged()) {
    std::vector<Texture*> wanted;
    Gpu::Collect(&wanted);
    for (const DrawList::Pass& pass : passes) {
      Gpu::SetTarget(pass.camera ? pass.camera->target.get() : nullptr);
      Camera::current_ = pass.camera;
      Paint(pass);
    }
    Gpu::Collect(nullptr);
    MakeReady(std::move(wanted));
  }

  bool screenCleared = false;
  for (const DrawList::Pass& pass : passes) {
    Texture* target = pass.camera ? pass.camera->target.get() : nullptr;
    std::optional<Color> background = pass.camera ? pass.camera->background : std::nullopt;
    if (target) {
      target->blank = pass.items.empty() && background == kClear;
      if (target->blank) continue;
    } else if (!std::exchange(screenCleared, true) && !background) {
      background = kWhite;
    }

    Gpu::SetTarget(target);
    if (background) Gpu::Clear(*background);
    Camera::current_ = pass.camera;
    Paint(pass);
  }
  Camera::current_ = nullptr;
  Texture::ReleaseStale(sceneChange);
}
