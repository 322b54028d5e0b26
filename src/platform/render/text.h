#pragma once

#include "platform/render/font.h"
#include "platform/render/graphic.h"

/// A label. On a node with a size it is aligned in that rectangle and shrinks until it fits, so no
/// language is ever cut off. On any other it is aligned on the node's origin.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, float fontSize = 40, Color textColor = kWhite)
      : text(std::move(text)), fontSize(fontSize) {
    color = textColor;
  }

  std::string text;
  float fontSize;           ///< One em, in local units.
  Vec2 align{0.5f, 0.5f};   ///< From (0, 0), left and bottom, to (1, 1), right and top.
  bool wrap = false;        ///< Breaks lines at blanks, to the node's width.
  bool shrinkToFit = true;  ///< Turn it off for text that scrolls.
  float outline = 0;        ///< In em; 0.1 is bold.
  Color outlineColor = kBlack;

  /// The room that the text takes at its full size.
  Vec2 PreferredSize() const;

  void Paint(const Painter& painter) const override;

 private:
  struct Layout {
    std::vector<Font::Line> lines;
    float em = 0;
    Vec2 Size() const;
  };

  /// A picture of one run, placed in em from the start of the run's line.
  struct Piece {
    Sprite sprite;
    Rect rect;
    size_t line;
    bool isOutline;
  };

  /// What the cached layout and pictures were made from.
  struct Inputs {
    std::string text;
    float fontSize = 0, outline = 0;
    Vec2 room;
    bool wrap = false, shrinkToFit = false;
    bool operator==(const Inputs&) const = default;
  };

  struct Paragraphs;
  bool Wraps() const;
  Paragraphs Split() const;
  Layout LayOut(const Paragraphs& paragraphs, float em) const;
  Layout Fit() const;
  void Rasterize(int pixelsPerEm) const;
  Vec2 LineStart(size_t line) const;

  mutable Inputs inputs_;
  mutable Layout layout_;
  mutable std::vector<Piece> pieces_;
  mutable int pixelsPerEm_ = 0;
};
