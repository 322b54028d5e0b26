#pragma once

#include "platform/scene/node.h"

namespace Quiz {

/// A card that takes presses in a square of side `room`, and leaves a gap within it.
NodePtr MakeCard(float room);
NodePtr MakeAnswer(Vec2 size);

}  // namespace Quiz
