/*
 * Builds the node tree of the level pop-up and wires the parts into one PopUp component. AddPopUp
 * makes the inactive root, the shade and the moving panel, and the other functions fill the panel
 * and store what they make in the PopUp. Rows are added game by game and buttons level by level,
 * an order from which PopUp::ShowLevels works out each button's game and level. Texts, pictures
 * and colours left empty or white here come later from PopUp::SetInfo.
 */
#include <numeric>

#include "kit/widgets/motion.h"
#include "menu/pop_up/pop_up.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

// One above the bar, so that the shade covers it. The panel's sorting group takes the next order
// up.
constexpr int kShadeOrder = Bar::kOrderOnMap + 1;

/// The holder that PopUp::SetPose moves, under a spot that stays.
Node& AddHolder(Node& body, const Placement& spot) {
  return body.AddChild("Spot", spot).AddChild("Holder");
}

void AddPortrait(Node& body, PopUp& popUp) {
  constexpr float kX = -402;
  popUp.panelBackground = body.AddChild("Home", {.position = {kX, -8}}).Add<Image>();
  const Placement feet{.position = {kX, -206}, .scale = 0.82f};
  popUp.skeletonAnimation = AddCharacter(AddHolder(body, feet), Cast::Olu, {});
  popUp.charName =
      AddPlate(AddHolder(body, {.position = {kX, 290}}), {.size = {290, 88}}, kWhite, {});
}

PopUpButton& AddLevelButton(Node& row, int game, int level) {
  // Levels 0 to 4 stand at x -168, -46, 76, 198 and 320. The step of 122 leaves 16 between buttons
  // 106 wide.
  const RoundButton made =
      AddRoundButton(row, fmt::format("Level {}.{}", game, level),
                     {.position = {-168 + 122.f * level, 0}, .size = {106, 106}}, Palette::kBlue);
  auto& button = made.node().Add<PopUpButton>();
  button.button_sprite = made.tile;
  button.numberText = AddLabel(made.tile.Face(), std::string(), {}, 64, kWhite);
  button.completedObject =
      AddPicture(made.tile.Face(), "kit/stars/green", {.position = {38, 38}, .size = {48, 48}})
          .node();

  button.animator = made.node().Add<Animator>();
  // "Rest" is the default, so a button keeps its size until PopUpButton::PlayAnimation asks for
  // "Grow" by that name.
  button.animator->AddState("Rest", Clip().Scale(made.node(), Curve::Constant(1)))
      .AddState("Grow", Bump(made.node(), 1.16f))
      .defaultState = "Rest";
  return button;
}

void AddGameRow(Node& body, int game, PopUp& popUp) {
  // The three bars stand at y 166, -8 and -182, with 42 between them.
  RoundedBox& bar =
      AddBox(body, {.position = {186, 166 - 174.f * game}, .size = {776, 132}}, kWhite, 56);
  popUp.spriteBars.push_back(bar);

  RoundedBox& frame = AddBox(bar.node(), {.position = {-314, 0}, .size = {152, 152}}, kWhite, 39);
  auto& icon = frame.node().Add<PopUpIcon>();
  icon.spriteColor = frame;
  icon.spriteIcon = frame.node().AddChild("Icon", {.size = {140, 140}}).Add<Image>();
  popUp.gameIcons.push_back(icon);

  for (int level = 0; level < kLevelsPerGame; ++level) {
    popUp.buttons.push_back(AddLevelButton(bar.node(), game, level));
  }
}

Node& AddBody(Node& panel, PopUp& popUp) {
  const Panel sheet =
      AddPanel(AddPixelSpace(panel, "Pixels"), {.size = {1240, 604}}, Palette::kBlue, 54);
  popUp.panelFrame = sheet.frame;
  Node& body = sheet.node();
  // Scales the body and not the panel's node, whose scale belongs to PopUp::FitToScreen.
  Animate(body, Clip().Scale(body, {{0, 0.6f}, {0.16f, 1.03f}, {0.28f, 1}}));

  body.Add<HitArea>();
  auto& pointer = body.Add<PointerEvents>();
  pointer.pressed.Add(&popUp, &PopUp::Press);
  pointer.held.Add(&popUp, &PopUp::Drag);
  pointer.released.Add(&popUp, &PopUp::Release);
  return body;
}

}  // namespace

PopUp& AddPopUp(Node& scene, Camera& camera, Controller& menu) {
  Node& root = scene.AddChild("PopUp").SetActive(false);
  auto& popUp = root.Add<PopUp>();
  popUp.cam = camera;
  popUp.controller = menu;
  // The panel follows quickly at first: a drag of 2.4 units, 0.4 of the swipe distance, already
  // moves it 0.65 of its 2 units, which is 1.3.
  popUp.panelCurve = {{0, 0}, {0.4f, 0.65f}, {1, 1}};
  // Numbers the places from 0 up. PopUp::PlayWave looks these numbers up in buttons with at(), so
  // there must be a button for each.
  std::iota(popUp.buttonsId.begin(), popUp.buttonsId.end(), 0);
  AddShade(AddCanvas(root, "Shade", kShadeOrder, camera));
  menu.resourcesHolder = root.AddChild("Counter place", {.position = {1.6f, 4.35f}});

  popUp.panelTransform = root.AddChild("Moving panel", {.position = {0, -0.55f}});
  popUp.panelTransform->Add<SortingGroup>(kShadeOrder + 1);
  Node& body = AddBody(*popUp.panelTransform, popUp);
  AddPortrait(body, popUp);
  for (int game = 0; game < kGamesPerCharacter; ++game) AddGameRow(body, game, popUp);

  const Placement corner{.position = {-36, -6}, .size = {104, 104}, .anchors = Anchor::kTopRight};
  AddRoundButton(body, "Close", corner, Palette::kRed, "kit/icons/close")
      .node()
      .Add<PopUpClose>()
      .popUp = popUp;
  return popUp;
}

}  // namespace Menu
