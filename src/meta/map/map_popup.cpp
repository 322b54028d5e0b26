/*
 * Fills the offer with its prices, fades the kinds that the balance does not cover, and recolours
 * the buy button when it is disabled.
 */
#include "meta/map/map_popup.h"

namespace Menu {
namespace {

constexpr Swatch kUnavailable{Color::Hex(0xD9D2E3), Color::Hex(0xB9B0C8)};

}  // namespace

void MapPopup::SetTexts(const PerKind<std::string>& prices) {
  for (int kind = 0; kind < Resources::kKinds; ++kind) texts[kind]->text = prices[kind];
}

void MapPopup::SetEnables(const PerKind<bool>& covered) {
  for (int kind = 0; kind < Resources::kKinds; ++kind) {
    canvasGroups[kind]->alpha = covered[kind] ? 1 : disabledAlpha;
  }
}

void MapPopup::SetButtonEnabled(bool enabled) {
  buyButton.button->SetEnabled(enabled);
  buyButton.tile.SetSwatch(enabled ? Palette::kGreen : kUnavailable);
}

// Plays once on track 0, so "open" replaces an "idle" that is still running.
void MapPopup::PlayOnLock(std::string_view animation) {
  if (!lockSpine) return Log::Warning("The pop-up has no lock to animate");
  lockSpine->SetAnimation(0, animation, false);
}

}  // namespace Menu
