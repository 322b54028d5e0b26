/*
 * Builds the gate's dialog: the prompt, the spelled code, a display for the digits typed so far
 * and nine keys. The number words are split and checked here, and ParentalControl later picks a
 * language among those that passed. It also writes the code and the labels of the keys, which are
 * left empty here.
 */
#include <fmt/ranges.h>

#include <iterator>
#include <sstream>

#include "kit/widgets/canvas_order.h"
#include "menu/dialog.h"
#include "menu/gate/parental_control.h"
#include "menu/scenes.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

/// The number words of each language that has them whole. A language whose words are not is
/// named, and its grown-ups are asked in another's: blank keys or a word for two digits would
/// shut them out.
std::vector<ParentalControl::Code> NumberWords() {
  std::vector<ParentalControl::Code> codes;
  std::vector<std::string> broken;
  for (const TextTranslation& entry : Translations("menu/gate", "numbers")) {
    std::istringstream line(entry.Text);
    // Splits the text at white space, so "one two three" gives three words and a number word can't
    // contain a space itself. The empty braces stand for the end of the stream.
    ParentalControl::Code code{entry.Language, {std::istream_iterator<std::string>(line), {}}};
    if (code.IsWhole()) {
      codes.push_back(std::move(code));
    } else {
      broken.push_back(entry.Language);
    }
  }
  // The languages are gathered first, so that one message names them all.
  if (!broken.empty()) {
    Log::ErrorOnce(
        "menu/gate.labels.json has no {} different \"numbers\" in {}, so {}",
        ParentalControl::kKeys, fmt::join(broken, ", "),
        codes.empty() ? "the gate stays shut" : "the gate asks there in another language");
  }
  return codes;
}

ActionOnClickUI& AddKey(Node& body, int key) {
  constexpr int kColumns = 3;
  // Fills the rows from the left and downwards. Key 5, which shows the digit 6, is in column 2 and
  // row 1, at (172, -122).
  const int column = key % kColumns, row = key / kColumns;
  const Vec2 place = Vec2(column - 1, -row) * Vec2{172, 100} + Vec2{0, -22};
  const RoundButton button =
      AddRoundButton(body, fmt::format("Key{}", key + 1), {.position = place, .size = {156, 90}},
                     Palette::kPurple);
  // Stays empty until ParentalControl looks for the first Text below the key and writes the digit
  // there.
  AddLabel(button.tile.Face(), std::string(), {}, 56, kWhite);
  return button.node().Add<ActionOnClickUI>();
}

}  // namespace

void BuildParentalGate(Node& scene) {
  // Over the panel that holds the link.
  Node& canvas = AddCanvas(scene, "ParentalControl", CanvasOrder::kDialog + 1);
  auto& gate = canvas.Add<ParentalControl>();
  gate.numbers = NumberWords();

  const Dialog dialog =
      AddDialog(canvas, {880, 620}, Palette::kPurple, Translations("menu/gate", "title"));
  // Closing goes through the gate's own method, so the waiting action is dropped as well.
  dialog.close->clicked.Add(&gate, &ParentalControl::CallbackClose);
  Node& body = *dialog.body;
  AddLabel(body, Translations("menu/gate", "prompt"), {.position = {0, 226}, .size = {740, 50}},
           30);
  gate.stringCodeText = AddLabel(body, std::string(), {.position = {0, 166}, .size = {780, 76}}, 50,
                                 Palette::kPurple.lip);

  Node& display =
      AddBox(body, {.position = {0, 80}, .size = {500, 72}}, Palette::kPurple.Pale(), 24).node();
  gate.numberCodeText = AddLabel(display, std::string(), {}, 48);
  for (int key = 0; key < ParentalControl::kKeys; ++key) {
    // The position in this list is the value that CallbackNumber receives, so the keys must be
    // added in order.
    gate.numberButtons.push_back(AddKey(body, key));
  }
}

}  // namespace Menu
