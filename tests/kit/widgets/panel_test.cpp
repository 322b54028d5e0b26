#include "kit/widgets/widgets.h"
#include "platform/render/gpu.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(Panel, LeavesOutTheMiddlesThatItsSheetCovers) {
  Screen::SetSize({200, 100});
  AddCamera();
  const Panel panel = AddPanel(Put("World"), {.size = {16, 8}}, Palette::kBlue, 2);
  const auto shoot = [](double& fill) {
    Frames();
    const double before = Gpu::PixelsCovered();
    Bitmap shot = Screen::Capture();
    fill = Gpu::PixelsCovered() - before;
    return shot;
  };
  double fullFill = 0, hollowFill = 0;
  shoot(hollowFill);  // Opens the window.
  const Bitmap hollow = shoot(hollowFill);
  const Ref<RoundedBox> shadow = panel.node().Child(0).Get<RoundedBox>();
  for (const Ref<RoundedBox>& box : {shadow, panel.frame.lip, panel.frame.face}) {
    box->coveredBeyond = 0;
  }
  const Bitmap full = shoot(fullFill);

  EXPECT_TRUE(hollow.pixels == full.pixels);
  // What is left out is the middles of the shadow, the lip and the face, each inside its corners,
  // which are 20 pixels round. The face stands 4 pixels above the bottom of the lip.
  EXPECT_NEAR(fullFill - hollowFill, 2 * 120 * 40 + 120 * 36, 1);
}

}  // namespace
