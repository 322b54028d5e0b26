/*
 * Checks components that derive sizes and positions: pictures fitted to the camera's view, keys in
 * a row, and a grid that sets its cell size and its own frame. The expected numbers follow from
 * the view, the spacing and the number of children.
 */
#include "kit/layout/anchor_position_fixer.h"
#include "kit/layout/grid_layout_resize.h"
#include "kit/layout/keys_positioner.h"
#include "kit/layout/view_fitters.h"
#include "platform/render/image.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(KitLayout, PicturesAreFittedToTheView) {
  Screen::SetSize({200, 100});
  AddCamera();
  const auto picture = []() -> Node& {
    Node& node = Put("Picture").SetLocalScale({2, 6, 2});
    node.Add<Image>(Sprite::FromBitmap({300, 75}));
    return node;
  };
  Node &inside = picture(), &stretched = picture(), &wide = picture();
  inside.Add<Background>();
  stretched.Add<Background>().preserveAspect = false;
  wide.Add<FitWidth>();
  Frames();
  // The view is 20 by 10. Background takes the proportions of the bitmap, 300 : 75, and so gives
  // 20 by 5. FitWidth keeps those of the scaled node, 4 * 2 : 1 * 6, and so gives 20 by 15.
  EXPECT_THAT(inside.Get<Image>()->Bounds().Size(), IsAt(20, 5));
  EXPECT_THAT(stretched.Get<Image>()->Bounds().Size(), IsAt(20, 10));
  EXPECT_THAT(wide.Get<Image>()->Bounds().Size(), IsAt(20, 15));
}

TEST(KitLayout, KeysLineUpFromTheFirstWhereverItIsPut) {
  auto& row = Put("Row").Add<KeysPositioner>();
  // A frame passes with no keys in the row, which must do no harm.
  Frames();
  row.keys = {Put("Key"), Put("Key"), Put("Key", {.position = {9, 7}})};
  row.spacing = 1.5f;
  row.keys[0]->Add<AnchorPositionFixer>().anchoredPosition = {-1, 0};
  Frames();
  // The fixer puts the first key at x = -1, so the third gets -1 + 2 * 1.5 = 2 and keeps its own
  // height of 7.
  EXPECT_THAT(row.keys[2]->Position(), IsAt(2, 7));
}

TEST(KitLayout, AGridSizesItsCellsAndThenItsFrame) {
  NodePtr made = Node::Make("Grid", {.size = {330, 10}});
  GridLayout& grid = made->Add<GridLayout>();
  grid.spacing = {10, 4};
  auto& resize = made->Add<GridLayoutResize>();
  resize.cols = 3;
  resize.cellSize = {2, 1};
  resize.resizeWidthChildren = resize.vertical = true;
  for (int i = 0; i < 7; ++i) made->AddChild("Cell");

  const Node& frame = Spawn(std::move(made));
  EXPECT_TRUE(resize.finished);
  // 330 / 3 columns - 10 spacing = 100 wide, and cellSize 2 : 1 makes that 50 high.
  EXPECT_THAT(grid.cellSize, IsAt(100, 50));
  // The number of rows is not rounded: 7 / 3 * (50 + 4) = 126.
  EXPECT_THAT(frame.Size(), IsAt(330, 126));

  resize.horizontal = true;
  resize.rows = 2;
  resize.UpdateSize();
  // Likewise across: 7 / 2 * (100 + 10) = 385.
  EXPECT_THAT(frame.Size(), IsAt(385, 126));
}

}  // namespace
