#pragma once

#include <string>
#include <vector>

#include "core/helpers/singleton.h"
#include "kit/layout/grid_layout_resize.h"
#include "kit/level.h"
#include "platform/render/image.h"
#include "platform/render/text.h"

/// The older drop-down: a row of buttons on a sliding strip. It needs no hub, since it follows the
/// level events by itself. Each button is a "display" that travels to a "position" in a grid.
class Desplegable final : public Singleton<Desplegable> {
 public:
  static inline Event<Desplegable&> OnClickReturn, ClickLenguage;

  bool forceCanvas = false;  ///< Brings the layouts up to date before it measures them.
  float moveDuration = 0.4f;
  bool inGame = false;
  bool collapsed = true;
  Ref<Node> groupPos;
  Ref<GridLayoutResize> gridLayoutResize;
  Ref<Node> optionsPos, returnPos;
  std::vector<Ref<Node>> expandedPos;
  Ref<Node> groupDisplay, backgroundDisplay;
  Ref<Node> optionsDisplay, returnDisplay;
  std::vector<Ref<Node>> expandedDisplay;
  Ref<Image> soundImage;
  Sprite soundOn, soundOff;
  Ref<Text> lenguageText;
  int animalIndex = -1;

  void Show() { groupDisplay->SetActive(true); }
  void Hide() { groupDisplay->SetActive(false); }
  void ResizeDisplay();
  void Options(bool active);
  void Return(bool active);
  void Expand();
  void Collapse();
  /// Slides the strip to the last button that is out.
  void Background();

  void Callback();
  void CallbackLenguage() { ClickLenguage(*this); }
  void CallbackSound();
  void CallbackReturn();

 private:
  void OnAwakeCallback() override;
  void OnLanguageChange(const std::string& code);
  void OnDataLoad();
  void OnStartLevel(Level& level);
  void OnEndLevel(Level& level);
  void SetLayout(bool level);
  Sequence ResizeWhenReady();
  Sequence Slide(Ref<Node> button, Vec3 start, Ref<Node> target, bool endsActive);

  float backgroundOffsetX_ = 0;
  float backgroundY_ = 0;
};
