#pragma once

#include "core/helpers/smart_event.h"
#include "platform/scene/node.h"

/// Tells what the pointer does on its node's collider. Every event is triggered with true.
class OnMouseEvents final : public Component {
 public:
  SmartEvent<bool> OnOver;  ///< In every frame.
  SmartEvent<bool> OnDrag;  ///< In every frame of a press that began on it.
  SmartEvent<bool> OnDown, OnUp, OnClick, OnEnter, OnExit;

 private:
  void OnCreate() override;
};
