/*
 * Builds the plates and dialogs that the menu's screens share, and gives nodes an animation that
 * starts by itself.
 */
#include "menu/dialog.h"

#include "kit/widgets/motion.h"
#include "platform/animation/animator.h"

namespace Menu {

Plate AddPlate(Node& parent, const Placement& at, Color color, std::vector<TextTranslation> words) {
  RoundedBox& pill = AddBox(parent, at, color, RoundedBox::kRound);
  const float height = at.size.y;
  // Text size and side margins follow the height: a plate of 480 by 84 gets a label about 421 wide
  // with text of size 52, clear of the round ends.
  return {pill, AddLabel(pill.node(), std::move(words), {.size = at.size - Vec2{0.7f * height, 0}},
                         0.62f * height, kWhite)};
}

Dialog AddDialog(Node& canvas, Vec2 size, Swatch swatch, std::vector<TextTranslation> title) {
  Node& shade = AddShade(canvas).node();
  Animate(shade, Clip().Alpha(shade, {{0, 0}, {0.2f, 1}}));

  Node& body = AddPanel(canvas, {.position = {0, -20}, .size = size}, swatch, 54).node();
  // Grows slightly past full size, to 1.04, and then settles.
  Animate(body, Clip().Scale(body, {{0, 0.6f}, {0.16f, 1.04f}, {0.28f, 1}}));
  AddPlate(body, {.position = {0, -6}, .size = {480, 84}, .anchors = Anchor::kTop}, swatch.lip,
           std::move(title));
  // On the top edge beside the title, not on the corner: on a 4:3 screen the corner lies under the
  // options button of the top bar.
  const Placement corner{.position = {-120, 4}, .size = {96, 96}, .anchors = Anchor::kTopRight};
  return {body, AddRoundButton(body, "Close", corner, Palette::kRed, "kit/icons/close").button};
}

void Animate(Node& node, Clip clip) {
  node.Add<Animator>().AddState("Play", std::move(clip)).defaultState = "Play";
}

Clip Spin(Node& node, float period) {
  // Linear, so the speed is even, and -360 looks like 0, so the loop shows no seam.
  return Clip().Angle(node, Curve::Linear({{0, 0}, {period, -360}})).Loop();
}

}  // namespace Menu
