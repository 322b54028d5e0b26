/*
 * Edits a text while focused and refreshes the label in every update; the cursor bar goes only to
 * the label, never into the text.
 */
#include "platform/ui/text_field.h"

#include "platform/input/input.h"
#include "platform/time/time.h"

namespace {

void RemoveLastCharacter(std::string& text) {
  // In UTF-8, é is C3 A9: the loop drops A9, the last line C3.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::OnPress() {
  focused_ = true;
  pressedInFrame_ = Time::Frame();
}

void TextField::OnUpdate() {
  if (focused_) Type();
  label->text = focused_ ? text + "|" : text.empty() ? placeholder : text;
}

void TextField::Type() {
  if (Input::WentDown(Key::Backspace)) RemoveLastCharacter(text);
  text += Input::TypedText();

  // The press that gives the focus must not end the editing in its own frame.
  const bool pressedElsewhere =
      Input::WentDown(MouseButton::Left) && pressedInFrame_ != Time::Frame();
  if (pressedElsewhere || Input::WentDown(Key::Enter)) {
    focused_ = false;
    editingEnded(text);
  }
}
