#pragma once

#include "platform/base/color.h"
#include "platform/render/sprite.h"

namespace MatchRotation {

/// The picture between two bands that bring it to `ratio`, its width over its height. One that is
/// nearly right is returned as it is: nobody sees it stretched that little.
Sprite WithBands(const Sprite& picture, float ratio, Color fill);

}  // namespace MatchRotation
