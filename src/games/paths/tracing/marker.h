#pragma once

#include "games/paths/tracing/form.h"

namespace Tracing {

/// Rides on the head of the paint, and so shows where to put the finger: a bee, or an arrow.
class Marker final : public Component {
 public:
  Ref<Form> form;
  Ref<Node> arrow;  ///< Turned the way the stroke goes on. May be empty.
  Event<> arrived;

 private:
  void OnFirstFrame() override { Approach(1); }
  void OnUpdate() override;
  void Approach(float share);

  bool hasArrived_ = false;
};

}  // namespace Tracing
