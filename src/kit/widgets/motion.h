#pragma once

#include "platform/animation/animator.h"
#include "platform/base/color.h"

// The common motions, as clips for a node whose own scale is 1.

/// Arrives with a small overshoot.
Clip PopIn(Node& node, float duration = 0.35f);

/// Leaves by shrinking.
Clip PopOut(Node& node, float duration = 0.3f);

/// Swells and settles: "me!".
Clip Bump(Node& node, float scale = 1.25f);

/// Shakes its head: "not here".
Clip Wobble(Node& node);

/// Breathes for ever, to invite a tap.
Clip Pulse(Node& node, float scale = 1.07f);

/// A burst of sparkles about `reach` local units wide on each side. It removes itself.
NodePtr MakeSparkles(Color color, float reach = 1);
