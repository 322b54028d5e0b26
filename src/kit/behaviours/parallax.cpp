/*
 * Scrolls an image without a break by moving it and a copy together; each time they have covered
 * one tile and its spacing, the leading one is put behind the other. Speeds are worked out once,
 * in Init, so a later change to `speed` or `relativeSpeed` does not reach a running tile.
 */
#include "kit/behaviours/parallax.h"

#include "platform/render/image.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace {

/// A sibling that looks the same and is drawn right after the tile.
Node& AddTwin(const Image& image) {
  const Node& tile = image.node();
  NodePtr made = Node::Make(tile.name, {.anchors = tile.anchors, .pivot = tile.pivot});
  Node& twin = tile.Parent() ? tile.Parent()->AddChild(std::move(made)) : Spawn(std::move(made));
  twin.SetSize(tile.Size()).SetLocalScale(tile.LocalScale()).SetLocalRotation(tile.LocalRotation());
  twin.SetSiblingIndex(tile.SiblingIndex() + 1);
  twin.layer = tile.layer;
  twin.alpha = tile.alpha;

  Image& copy = twin.Add<Image>(image.sprite, image.color);
  copy.order = image.order;
  copy.blend = image.blend;
  copy.flipX = image.flipX;
  copy.preserveAspect = image.preserveAspect;
  return twin;
}

}  // namespace

void Parallax::Init() {
  if (std::exchange(ready, true)) return;
  // The other tile may not have had its first frame yet, and its speed_abs would still be 0.
  if (type == Type::Relative) relativeTo->Init();
  speed_abs = type == Type::Relative ? relativeTo->speed_abs * relativeSpeed : speed;

  direction = direction.Normalized();
  const Ref<Image> image = node().Get<Image>();
  const Vec2 size = node().ToParent().Bounds(image->LocalBounds()).Size();
  // Worked out for x and y apart: a tile of 10 by 4 with a spacing of 2 along x and the direction
  // (1, 0) gives (12, 0), so the twin starts 12 behind.
  const Vec3 offsetPos = direction.xy() * (size + spacing.xy());
  Node& twin = AddTwin(*image).SetLocalPosition(node().LocalPosition() - offsetPos);
  StartSequence(Scroll(node(), twin, offsetPos));
}

Sequence Parallax::Scroll(Ref<Node> ahead, Ref<Node> behind, Vec3 offsetPos) {
  for (float travelled = 0;;) {
    co_await NextFrame();
    const float step = speed_abs * Time::Delta();
    for (const Ref<Node>& piece : {ahead, behind}) {
      piece->SetLocalPosition(piece->LocalPosition() + direction * step);
    }
    travelled += step;
    if (travelled < offsetPos.Length()) continue;

    // The rest counts towards the next leap, or the pair would creep out of the view.
    travelled -= offsetPos.Length();
    ahead->SetLocalPosition(behind->LocalPosition() - offsetPos);
    std::swap(ahead, behind);
  }
}
