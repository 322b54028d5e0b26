#include "kit/widgets/widgets.h"
#include "platform/render/gpu.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(Panel, AHollowPanelLooksTheSameForLessFill) {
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
  shoot(fullFill);  // Opens the window.
  const Bitmap full = shoot(fullFill);
  panel.Hollow();
  const Bitmap hollow = shoot(hollowFill);

  EXPECT_TRUE(hollow.pixels == full.pixels);
  // What is left out is the middles of the shadow, the lip and the face, each inside its corners,
  // which are 20 pixels round. The face stands 4 pixels above the bottom of the lip.
  EXPECT_NEAR(fullFill - hollowFill, 2 * 120 * 40 + 120 * 36, 1);
}

}  // namespace
