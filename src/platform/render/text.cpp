#include "platform/render/text.h"

#include <sstream>

#include "platform/render/gpu.h"

namespace {

constexpr float kLineHeight = 1.25f;  // In em.
constexpr float kShrinkStep = 0.94f;
constexpr int kMostShrinkSteps = 30;
constexpr float kSmallestRaster = 12, kLargestRaster = 400;

/// A quarter more than is needed, so that a label which pops or grows is not drawn anew each frame.
constexpr float kRasterHeadroom = 1.25f;

void Wrap(const std::string& paragraph, float width, std::vector<Font::Line>& lines) {
  std::istringstream words(paragraph);
  std::string line;
  for (std::string word; words >> word;) {
    const std::string longer = line.empty() ? word : line + ' ' + word;
    const bool breaks = !line.empty() && Font::Shape(longer).width > width;
    if (breaks) lines.push_back(Font::Shape(line));
    line = breaks ? word : longer;
  }
  lines.push_back(Font::Shape(line));
}

}  // namespace

Vec2 Text::Layout::Size() const {
  float width = 0;
  for (const Font::Line& line : lines) width = std::max(width, line.width);
  return Vec2{width, lines.size() * kLineHeight} * em;
}

Vec2 Text::PreferredSize() const { return LayOut(fontSize).Size(); }

Text::Layout Text::LayOut(float em) const {
  Layout layout{.em = em};
  const float width = node().Size().x;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (wrap && width > 0) {
      Wrap(paragraph, width / em, layout.lines);
    } else {
      layout.lines.push_back(Font::Shape(paragraph));
    }
  }
  return layout;
}

Text::Layout Text::Fit() const {
  const Vec2 room = node().Size();
  Layout layout = LayOut(fontSize);
  for (int step = 0; shrinkToFit && step < kMostShrinkSteps; ++step) {
    // The space above the first line and below the last may stick out.
    const Vec2 needed = layout.Size() - Vec2{0, (kLineHeight - 1) * layout.em};
    if ((room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y)) break;
    layout = LayOut(layout.em * kShrinkStep);
  }
  return layout;
}

void Text::Rasterize(int pixelsPerEm) const {
  pixelsPerEm_ = pixelsPerEm;
  pieces_.clear();
  for (const bool isOutline : {true, false}) {
    if (isOutline && outline <= 0) continue;
    for (size_t line = 0; line < layout_.lines.size(); ++line) {
      for (const Font::Run& run : layout_.lines[line].runs) {
        auto [bitmap, rect] = Font::Render(run, pixelsPerEm, isOutline ? outline : 0);
        const Vec2 start{run.x, 0};
        pieces_.push_back({Sprite::FromBitmap(std::move(bitmap)),
                           {rect.min + start, rect.max + start},
                           line,
                           isOutline});
      }
    }
  }
}

Vec2 Text::LineStart(size_t line) const {
  const Vec2 anchor = node().LocalRect().At(align);
  const float top = anchor.y + layout_.Size().y * (1 - align.y);
  return {anchor.x - layout_.lines[line].width * layout_.em * align.x,
          top - ((line + 0.5f) * kLineHeight + Font::kCapHeight / 2) * layout_.em};
}

void Text::Paint(const Painter& painter) const {
  // Its pictures are made from its letters, and need no decoding.
  if (Gpu::OnlyLooking()) return;
  if (Inputs now{text, fontSize, outline, node().Size(), wrap, shrinkToFit}; now != inputs_) {
    inputs_ = std::move(now);
    layout_ = Fit();
    pixelsPerEm_ = 0;
  }
  const float needed =
      std::clamp(layout_.em * painter.PixelsPerUnit(), kSmallestRaster, kLargestRaster);
  if (pixelsPerEm_ < needed) Rasterize(std::ceil(needed * kRasterHeadroom));

  // The outline has a colour of its own, and takes only the label's alpha.
  const Painter outlinePainter = painter.Tinted(outlineColor);
  for (const Piece& piece : pieces_) {
    const Vec2 start = LineStart(piece.line);
    const Rect rect{start + piece.rect.min * layout_.em, start + piece.rect.max * layout_.em};
    (piece.isOutline ? outlinePainter : painter).Picture(piece.sprite, rect);
  }
}
