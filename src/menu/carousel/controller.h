#pragma once

#include <vector>

#include "menu/bar/bar.h"
#include "menu/carousel/button_info.h"
#include "menu/carousel/card.h"

namespace Menu {

class PopUp;

/// The menu: a carousel of characters, each of which opens a pop-up with its games.
class Controller final : public Component {
 public:
  using ButtonInfo = Menu::ButtonInfo;

  /// The character whose pop-up the next menu opens at once; -1 for none.
  static inline int goToThis = -1;

  AudioClip BackgroundClip;
  AudioClip LocutionClip;  ///< Spoken at the very first visit.
  AudioClip scrollClip;
  std::vector<ButtonInfo> buttonsInfo;
  Ref<HorizontalScroll> horizontalScroll;
  std::vector<Ref<HorizontalScrollButtonSpine>> horizontalScrollButtons;
  Ref<PopUp> popUp;
  std::vector<Ref<Node>> fruitHalos;  ///< Shown while a pet can be adopted.
  Ref<Node> resourcesHolder;          ///< The counter's place while the pop-up is open.
  Ref<Node> inputShield;              ///< Takes every press once the menu is leaving.

  /// The character at the centre, which is also the one in the pop-up.
  int index = 0;

  void CallbackAnimal(int character);
  void ChangeInfo(int character);
  void CallbackButton(int gameIndex, int levelIndex);
  void CallbackClose();
  /// -1 shows the previous character in the pop-up, +1 the next.
  void CallbackSwipe(int dir);
  void CallbackWorld();
  void backToTheAnimal(int indice);

  bool HasCharacter(int character) const {
    return character >= 0 && character < std::ssize(buttonsInfo);
  }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void StartCarousel();
  void ShowBalance();
  void Focus(int character);
  void Leave();
  bool IsBusy() const;

  int focusedButton_ = 0;  // `index` passes other characters while the carousel turns; this stays.
  bool leaving_ = false;
  SequenceHandle closing_;
};

}  // namespace Menu
