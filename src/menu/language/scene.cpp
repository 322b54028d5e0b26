/*
 * Builds the language picker: a dialog on its own canvas with one card for each entry of
 * MainConfig::Languages. Each card carries a LenguageButton whose flag and label are created
 * without content, and the picker collects these buttons in the order of the languages. A click on
 * a card goes to the picker's CallbackLenguageButton, one on the close button to CallbackClose.
 */
#include "core/main_config.h"
#include "kit/widgets/canvas_order.h"
#include "menu/dialog.h"
#include "menu/language/lenguage.h"
#include "menu/scenes.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

LenguageButton& AddLanguageButton(Node& body, int index, Lenguage& picker) {
  constexpr int kColumns = 3;
  constexpr Swatch kCard{Palette::kTeal.Pale(0.78f), Palette::kTeal.Pale(0.4f)};
  const int column = index % kColumns, row = index / kColumns;
  // Column 1 of row 1 is the centre, so index 0 lands at (-268, 166) and index 5 at (268, 0). A
  // tenth language would open a fourth row at y -332.
  const Vec2 place = Vec2(column - 1, 1 - row) * Vec2{268, 166};
  Node& node = body.AddChild("Language " + MainConfig::Languages[index],
                             {.position = place + Vec2{0, -14}, .size = {250, 150}});
  node.Add<HitArea>();
  const Tile card = AddTile(node, {.anchors = Anchor::kFill}, kCard, 30);

  auto& choice = node.Add<LenguageButton>();
  choice.flag = card.Face().AddChild("Flag", {.position = {0, 20}, .size = {108, 74}}).Add<Image>();
  choice.text = AddLabel(card.Face(), std::string(), {.position = {0, -43}, .size = {226, 44}}, 28);

  auto& button = node.Add<Button>();
  AddPressFeedback(button, card.node());
  button.clicked.Add(&choice,
                     [picker = Ref(picker), &choice] { picker->CallbackLenguageButton(choice); });
  return choice;
}

}  // namespace

void BuildLanguagePicker(Node& scene) {
  Node& canvas = AddCanvas(scene, "Language", CanvasOrder::kDialog);
  auto& picker = canvas.Add<Lenguage>();
  const Dialog dialog =
      AddDialog(canvas, {880, 610}, Palette::kTeal, Translations("menu/language", "title"));
  dialog.close->clicked.Add(&picker, &Lenguage::CallbackClose);
  for (int i = 0; i < std::ssize(MainConfig::Languages); ++i) {
    picker.lenguageButtons.push_back(AddLanguageButton(*dialog.body, i, picker));
  }
}

}  // namespace Menu
