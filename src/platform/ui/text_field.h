#pragma once

#include "platform/input/listeners.h"
#include "platform/render/text.h"

/// One line to type in. A press on it takes the keyboard; Enter or a press elsewhere gives it back.
class TextField final : public Component, public PointerListener {
 public:
  Ref<Text> label;
  std::string text;
  std::string placeholder;
  Event<const std::string&> editingEnded;

  bool HasFocus() const { return focused_; }

 private:
  void OnPress() override;
  void OnUpdate() override;
  void Type();

  long pressedInFrame_ = -1;
  bool focused_ = false;
};
