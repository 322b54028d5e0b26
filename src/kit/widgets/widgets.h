#pragma once

#include "core/autotranslated.h"
#include "kit/widgets/palette.h"
#include "platform/render/canvas.h"
#include "platform/render/shapes.h"
#include "platform/render/text.h"
#include "platform/ui/button.h"

// The pieces that give all screens one look. Each adds a child to `parent`. Lengths are in the
// parent's units, so they serve in the world as on a canvas; there, wrap them in a SortingGroup.

/// A baked picture, fitted into the placement's size, or at its own when that is left out.
Image& AddPicture(Node& parent, std::string_view sprite, const Placement& at = {});
RoundedBox& AddBox(Node& parent, const Placement& at, Color color, float radius);
Text& AddLabel(Node& parent, std::string text, const Placement& at, float fontSize,
               Color color = Palette::kInk);

/// A label in the player's language.
Text& AddLabel(Node& parent, std::vector<TextTranslation> translations, const Placement& at,
               float fontSize, Color color = Palette::kInk);

Sprite StarSprite(ColorOption option);

/// A coloured slab with a lip below and a highlight: a key, a card, a token.
struct Tile {
  Ref<RoundedBox> lip, face;

  Node& node() const { return lip->node(); }

  /// The top, to put a picture or a label on.
  Node& Face() const { return face->node(); }
  void SetSwatch(Swatch swatch) const;
};
Tile AddTile(Node& parent, const Placement& at, Swatch swatch, float radius = RoundedBox::kRound);

/// A sheet in a coloured frame, with a shadow. The frame is a third of the radius wide.
struct Panel {
  Tile frame;
  Ref<RoundedBox> sheet;

  Node& node() const { return *sheet->node().Parent(); }

  /// Leaves only the rims of the shadow and of the frame, which is all that shows of them around
  /// an opaque sheet: their middles would cost fill and be painted over. Only for a panel that
  /// never fades, since its middles would show through then.
  void Hollow() const;
};
Panel AddPanel(Node& parent, const Placement& at, Swatch swatch, float radius,
               Color sheet = Palette::kPaper);

/// A UI button with a white picture such as "kit/icons/check", or with none. It squashes and
/// sounds at touch-down. A square placement makes it round; any other, a pill.
struct RoundButton {
  Ref<Button> button;
  Tile tile;
  Ref<Image> icon;

  Node& node() const { return button->node(); }
};
RoundButton AddRoundButton(Node& parent, std::string name, const Placement& at, Swatch swatch,
                           std::string_view icon = {});

/// Makes `look` squash, with a click, while the button is pressed.
void AddPressFeedback(Button& button, Node& look);

/// Dims a whole canvas and takes every press that nothing above it takes.
RoundedBox& AddShade(Node& canvas);
