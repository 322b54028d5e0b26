/*
 * Passes clicks and presses on the pop-up's parts to the PopUp they refer to, and applies the
 * looks it gives them. popUp must be set before either, as a completed button takes its number's
 * colour from there.
 */
#include "menu/pop_up/pop_up_button.h"

#include "menu/pop_up/pop_up.h"

namespace Menu {

void PopUpButton::SetValues(int game, int level) {
  gameIndex = game;
  levelIndex = level;
  numberText->text = std::to_string(level + 1);
}

void PopUpButton::SetCompleted(bool yes, Swatch look) {
  completedObject->SetActive(yes);
  SetSprite(look);
  numberText->color = yes ? popUp->textColor : kWhite;
}

void PopUpButton::OnClick() { popUp->CallbackButton(*this); }

void PopUpClose::OnPress() { popUp->CallbackClose(); }

void PopUpIcon::SetIcon(Sprite sprite, Color color) {
  spriteIcon->sprite = std::move(sprite);
  spriteColor->color = color;
}

}  // namespace Menu
