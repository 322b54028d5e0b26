/*
 * Tests the debug grid and the simulated touches, the latter by reporting mouse moves and buttons
 * to the input and letting frames run between them.
 */
#include "kit/dev/debug_grid.h"
#include "kit/dev/touch_simulator.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(DevTools, ADebugGridReplacesTheOneBefore) {
  auto& grid = Put("Grid").Add<DebugGrid>();
  grid.CreateGrid(5, 5);
  // The second grid must leave 2 * 3 = 6 images, not 25 + 6 = 31.
  grid.CreateGrid(2, 3);
  grid.SetColor(kBlue);
  grid.SetColor(1, 2, kRed);
  Frames();
  EXPECT_EQ(grid.node().GetAllInChildren<Image>().size(), 6u);
  const Ref<Node> last = grid.node().Find("I:1, J:2");
  // Cells are 1.05 apart: J 2 gives x = 2.1 and I 1 gives y = -1.05, as rows run downwards.
  EXPECT_THAT(last->Position(), IsAt(2.1f, -1.05f));
  EXPECT_EQ(last->Get<Image>()->color, kRed);
  EXPECT_EQ(grid.renderers(0, 2)->color, kBlue);
}

TEST(DevTools, APinnedTouchStaysUntilTheLeftButtonTakesItUp) {
  AddOverlay().Add<TouchSimulator>();
  const auto stroke = [](MouseButton button, Vec2 from, Vec2 to) {
    Input::ReportMouseMove(from);
    Input::ReportMouseButton(button, true);
    Frames();
    Input::ReportMouseMove(to);
    Frames();
    Input::ReportMouseButton(button, false);
    Frames();
  };
  // Releasing the right button leaves this touch at {300, 100}, so the left stroke makes a second
  // one, still listed as Ended after its release.
  stroke(MouseButton::Right, {100, 100}, {300, 100});
  stroke(MouseButton::Left, {600, 600}, {600, 500});
  const std::vector<Touch> both = TouchSimulator::touches();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_THAT(both[0].position, IsAt(300, 100));
  EXPECT_THAT(both[1].delta, IsAt(0, -100));
  EXPECT_EQ(both[1].phase, Touch::Phase::Ended);

  // Pressing on the pinned touch takes it over, so there is one touch and not two, and it is gone
  // after the next frames.
  stroke(MouseButton::Left, {300, 100}, {400, 100});
  EXPECT_EQ(TouchSimulator::touches().size(), 1u);
  Frames();
  EXPECT_TRUE(TouchSimulator::touches().empty());
}

}  // namespace
