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

/// How a waiting thing sways: it rocks about its pivot, or bobs up and down.
enum class Sway { Rock, Bob };

/// Sways the node for ever, `reach` degrees or local units each way in one `beat` of seconds, to
/// show that it waits to be picked. Each node given a sway starts at another point of its beat than
/// the last, so that a row of them never moves in step. Its animator plays "Wait", then "Sway";
/// the caller may add states of its own.
Animator& AddSway(Node& node, Sway sway, float reach, float beat);

/// A burst of sparkles about `reach` local units wide on each side. It removes itself.
NodePtr MakeSparkles(Color color, float reach = 1);
