/*
 * Builds the node trees of both drop-downs and hands their nodes to the components that move them.
 * Two templates make the buttons for either menu and bind each click to a method of that menu.
 * Places and buttons are separate nodes: the builders give positions to the places, and the
 * buttons travel there later.
 */
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/widgets.h"
#include "menu/drop_down/desplegable.h"
#include "menu/drop_down/desplegable2.h"
#include "menu/scenes.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

constexpr Vec2 kButtonSize{92, 92};
constexpr float kInset = 68;  ///< From the screen's edges to the centre of the corner button.
constexpr float kStep = 108;  ///< From one button to the next.

// The menu and the callback share one template type, so a button can only be bound to a method of
// the menu it is given. The whole RoundButton is returned because callers also need its icon or
// its tile.
template <class DropDown>
RoundButton AddButton(Node& parent, std::string name, Swatch swatch, std::string_view icon,
                      DropDown& dropDown, void (DropDown::*callback)()) {
  const RoundButton made =
      AddRoundButton(parent, std::move(name), {.size = kButtonSize}, swatch, icon);
  made.button->clicked.Add(&dropDown, callback);
  return made;
}

// Serves both menus, since each has CallbackSound, soundImage, soundOn and soundOff under the same
// names. The button is made without an icon, because the sprite depends on whether the sound is
// muted.
template <class DropDown>
Node& AddSoundButton(Node& parent, DropDown& dropDown) {
  const RoundButton sound =
      AddButton(parent, "Sound", Palette::kPurple, {}, dropDown, &DropDown::CallbackSound);
  dropDown.soundOn = Sprite::Load("kit/icons/sound_on");
  dropDown.soundOff = Sprite::Load("kit/icons/sound_off");
  dropDown.soundImage = sound.icon;
  sound.icon->sprite = ManagerSound::MUTED ? dropDown.soundOff : dropDown.soundOn;
  return sound.node();
}

/// The older drop-down's row of places, from the upper left corner.
void AddPlaces(Node& canvas, Desplegable& row) {
  constexpr int kColumns = 3;
  // Turns the centre of the first button into the grid's upper left corner: 68 - 46 = 22 across
  // and 46 - 68 = -22 down. A button of 92 that starts there has its centre 68 from both edges.
  const Vec2 corner{kInset - kButtonSize.x / 2, kButtonSize.y / 2 - kInset};
  Node& grid = canvas.AddChild("Places", {.position = corner,
                                          .size = {kColumns * kStep, kStep},
                                          .anchors = Anchor::kTopLeft,
                                          .pivot = {0, 1}});
  // A gap of 108 - 92 = 16 makes cells as wide as a button repeat every kStep.
  grid.Add<GridLayout>().spacing.x = kStep - kButtonSize.x;
  row.groupPos = grid;
  row.gridLayoutResize = grid.Add<GridLayoutResize>();
  row.gridLayoutResize->cols = kColumns;
  row.optionsPos = grid.AddChild("Options place");
  // Starts hidden, which leaves three active places, as many as there are columns.
  row.returnPos = grid.AddChild("Return place").SetActive(false);
  // Language comes before sound here and in expandedDisplay, so the same index means the same
  // button in both lists. Keep the two in step.
  row.expandedPos = {grid.AddChild("Language place"), grid.AddChild("Sound place")};
  // The sizes are updated before the arrangement that relies on them.
  row.gridLayoutResize->UpdateSize();
  row.gridLayoutResize->layout->Arrange();
}

}  // namespace

void BuildDropDown(Node& scene) {
  Node& root = scene.AddChild("Desplegable");
  auto& menu = root.Add<Desplegable2>();
  Node& canvas = AddCanvas(root, "DropDown", CanvasOrder::kDropDown);
  // The canvas and not the root, so that Hide leaves the node that carries the component active.
  menu.parentObject = canvas;

  Node& corner =
      canvas.AddChild("Corner", {.position = {-kInset, -kInset}, .anchors = Anchor::kTopRight});
  // Options and back rest on the same spot, which works because ShowOnly leaves just one of them
  // out. Language and sound rest 108 and 216 below it.
  menu.optionsTP = corner.AddChild("Options place");
  menu.backTP = corner.AddChild("Back place");
  menu.languageTP = corner.AddChild("Language place", {.position = {0, -kStep}});
  menu.soundTP = corner.AddChild("Sound place", {.position = {0, -2 * kStep}});

  using Self = Desplegable2;
  menu.soundT = AddSoundButton(corner, menu);
  menu.languageT = AddButton(corner, "Languages", Palette::kTeal, "kit/icons/language", menu,
                             &Self::CallbackLanguage)
                       .node();
  menu.optionsT =
      AddButton(corner, "Options", Palette::kOrange, "kit/icons/menu", menu, &Self::CallbackOptions)
          .node();
  menu.backT =
      AddButton(corner, "Back", Palette::kOrange, "kit/icons/back", menu, &Self::CallbackBack)
          .node();
}

void AddOlderDropDown(Node& scene) {
  Node& root = scene.AddChild("Older drop-down");
  Node& canvas = AddCanvas(root, "Row", CanvasOrder::kDropDown);
  // On the root, so that it survives scene changes and hears the levels while it is hidden.
  auto& row = root.Add<Desplegable>();
  row.groupDisplay = canvas;
  AddPlaces(canvas, row);

  // The pivot is on the right edge, at 68 + 78 = 146 from the screen's left. The strip is 540
  // wide, so it reaches back to -394, and sliding it to the right uncovers more of it.
  const Placement strip{.position = {kInset + 78, -kInset},
                        .size = {5 * kStep, kStep + 6},
                        .anchors = Anchor::kTopLeft,
                        .pivot = {1, 0.5f}};
  row.backgroundDisplay = AddBox(canvas, strip, Palette::kPaper, RoundedBox::kRound).node();

  using Self = Desplegable;
  const RoundButton language =
      AddButton(canvas, "Languages", Palette::kTeal, {}, row, &Self::CallbackLenguage);
  row.lenguageText = AddLabel(language.tile.Face(), std::string(), {}, 40, kWhite);
  row.expandedDisplay = {language.node(), AddSoundButton(canvas, row)};
  row.optionsDisplay =
      AddButton(canvas, "Options", Palette::kOrange, "kit/icons/menu", row, &Self::Callback).node();
  row.returnDisplay =
      AddButton(canvas, "Return", Palette::kOrange, "kit/icons/back", row, &Self::CallbackReturn)
          .node();
}

}  // namespace Menu
