#pragma once

#include "kit/widgets/widgets.h"
#include "platform/animation/clip.h"

// What the menu's screens share. Lengths are design pixels.
namespace Menu {

/// A name or a title on a pill.
struct Plate {
  Ref<RoundedBox> pill;
  Ref<Text> label;
};
Plate AddPlate(Node& parent, const Placement& at, Color color, std::vector<TextTranslation> words);

/// A modal panel that pops up over a dimmed canvas, with a title and a close button.
struct Dialog {
  Ref<Node> body;
  Ref<Button> close;
};
/// To fit a 4:3 screen, `size` is at most 900x620.
Dialog AddDialog(Node& canvas, Vec2 size, Swatch swatch, std::vector<TextTranslation> title);

/// Plays the clip whenever the node becomes active.
void Animate(Node& node, Clip clip);

/// Turns for ever, once in `period` seconds.
Clip Spin(Node& node, float period);

}  // namespace Menu
