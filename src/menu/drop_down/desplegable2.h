#pragma once

#include "core/helpers/singleton.h"
#include "core/helpers/smart_event.h"
#include "platform/render/image.h"

/// The corner menu that floats over every screen: an options button that unfolds into language and
/// sound, or, in a level, a back button. The hub answers its events.
class Desplegable2 final : public Singleton<Desplegable2> {
 public:
  static inline Event<Desplegable2&> ClickLanguage, ClickSound;
  static inline SmartEvent<Desplegable2&> ClickBack;

  float speed = 0.1f;  ///< How long a slide takes, in seconds.
  Ref<Node> parentObject;
  bool collapsed = true;
  Ref<Image> soundImage;
  Sprite soundOn, soundOff;
  Ref<Node> optionsT, backT, languageT, soundT;      ///< The buttons,
  Ref<Node> optionsTP, backTP, languageTP, soundTP;  ///< and where each rests.

  /// The character of the level that the back button leaves, or -1.
  int animalIndex = -1;

  static void Show();
  static void Hide();
  void ShowOptions();
  void ShowBack();
  void ChangeValumeSprite(bool muted) { soundImage->sprite = muted ? soundOff : soundOn; }

  void CallbackOptions();
  void CallbackLanguage() { ClickLanguage(*this); }
  void CallbackSound() { ClickSound(*this); }
  void CallbackBack();

 private:
  void OnAwakeCallback() override;
  void ShowOnly(const Ref<Node>& button, const Ref<Node>& place);
  void Unfold(const Ref<Node>& button, const Ref<Node>& place);
  Sequence Follow(Ref<Node> follower, Ref<Node> target);
  Sequence FoldAway(Ref<Node> button, Ref<Node> place);
};
