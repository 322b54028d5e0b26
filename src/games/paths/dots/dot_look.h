#pragma once

#include "games/paths/dots/dot.h"
#include "kit/widgets/widgets.h"
#include "platform/animation/animator.h"

namespace Dots {

/// Shows where a dot stands in the chain, by size and motion as well as by colour.
class DotLook final : public Component {
 public:
  /// With `beckons`, the dot calls attention to itself while it is the next one, for children who
  /// cannot read numbers yet.
  static void AddTo(Dot& dot, bool beckons);

 private:
  void OnUpdate() override;
  std::string State() const;

  Ref<Dot> dot_;
  Ref<Animator> animator_;
  bool beckons_ = false;
};

}  // namespace Dots
