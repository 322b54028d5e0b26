/*
 * Computes child positions from the node's size, with y pointing up: Arrange collects the active
 * members, BlockCorner finds where their block starts, and Put turns an upper left corner into a
 * position for the child's pivot.
 */
#include "platform/ui/layouts.h"

#include "platform/render/canvas.h"
#include "platform/scene/scenes.h"

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members = node().Children();
  std::erase_if(members, [](const Node* child) { return !child->IsActiveSelf(); });
  return members;
}

Vec2 LayoutGroup::BlockCorner(Vec2 size) const {
  return node().LocalRect().Grown(-padding).At(align) + size * Vec2{-align.x, 1 - align.y};
}

void LayoutGroup::Put(Node& member, Vec2 upperLeft) {
  member.SetLocalPosition(upperLeft + member.Size() * (member.pivot - Vec2{0, 1}));
}

void GridLayout::Arrange() {
  const std::vector<Node*> members = Members();
  const int count = static_cast<int>(members.size());
  if (count == 0) return;

  constexpr float kRoundingSlack = 1e-3f;
  const Vec2 step = cellSize + spacing;
  // One gap is added to the width because the last cell needs none: without padding, a width of
  // 320, cells of 100 and gaps of 10 give 330 / 110 = 3. The slack keeps 2.9999 from being cut to
  // 2.
  const int fitting = (node().Size().x - 2 * padding + spacing.x) / step.x + kRoundingSlack;
  const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);
  const int down = (count + across - 1) / across;
  const Vec2 corner = BlockCorner(step * Vec2(across, down) - spacing);
  for (int i = 0; i < count; ++i) {
    const int column = i % across, row = i / across;
    Put(members[i]->SetSize(cellSize), corner + step * Vec2(column, -row));
  }
}

void VerticalLayout::Arrange() {
  const std::vector<Node*> members = Members();
  // Starts one gap short, so three members of 50 with gaps of 10 make 170.
  float height = -spacing.y;
  for (const Node* member : members) height += member->Size().y + spacing.y;

  float top = BlockCorner({0, height}).y;
  for (Node* member : members) {
    Put(*member, {BlockCorner(member->Size()).x, top});
    top -= member->Size().y + spacing.y;
  }
}

void ArrangeAllLayouts() {
  for (Canvas* canvas : Scenes::FindAll<Canvas>()) canvas->Refit();
  for (LayoutGroup* layout : Scenes::FindAll<LayoutGroup>()) {
    if (layout->IsActive()) layout->Arrange();
  }
}
