#pragma once

#include "platform/scene/node.h"

/// Keeps a row evenly spaced from its first member, whatever moves the others.
class KeysPositioner final : public Component {
 public:
  std::vector<Ref<Node>> keys;  ///< From left to right.
  float spacing = 0;            ///< In the keys' local units.

 private:
  void OnUpdate() override {
    for (size_t i = 1; i < keys.size(); ++i) {
      const Vec3 at = keys[i]->LocalPosition();
      keys[i]->SetLocalPosition({keys[0]->LocalPosition().x + spacing * i, at.y, at.z});
    }
  }
};
