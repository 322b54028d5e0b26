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

/// How far, in em, the width of two stretches of a line joined by a blank may be from the sum of
/// theirs: kerning and the glyphs' overhangs make them differ, by at most 0.07 em in the labels of
/// the game.
constexpr float kJoinError = 0.125f;

/// A word of a paragraph that wraps, measured alone and with the blank before it.
struct Word {
  std::string text;
  float width = 0, widthAfterBlank = 0;
};

struct Paragraph {
  std::string text;
  std::vector<Word> words;  ///< Only when it wraps.
};

/// Breaks a paragraph at the blank before the first word that would take its line past `width`.
/// The line is measured whole only where the sum of its words comes within what their joins may
/// be off by, so the time grows with the words, not with their square.
void Wrap(const std::vector<Word>& words, float width, std::vector<Font::Line>& lines) {
  std::string line;
  float lineWidth = 0;  // As measured, plus the words joined since.
  int joins = 0;        // Since the line was last measured whole.
  for (const auto& word : words) {
    if (line.empty()) {
      line = word.text;
      lineWidth = word.width;
      continue;
    }
    const size_t kept = line.size();
    line.append(1, ' ').append(word.text);
    float longer = lineWidth + word.widthAfterBlank;
    if (std::abs(longer - width) <= ++joins * kJoinError) {
      longer = Font::Shape(line).width;
      joins = 0;
    }
    if (longer <= width) {
      lineWidth = longer;
      continue;
    }
    line.resize(kept);
    lines.push_back(Font::Shape(line));
    line = word.text;
    lineWidth = word.width;
    joins = 0;
  }
  lines.push_back(Font::Shape(line));
}

}  // namespace

/// Each paragraph of the text, measured once for every size tried.
struct Text::Paragraphs {
  std::vector<Paragraph> list;
};

Vec2 Text::Layout::Size() const {
  float width = 0;
  for (const Font::Line& line : lines) width = std::max(width, line.width);
  return Vec2{width, lines.size() * kLineHeight} * em;
}

Vec2 Text::PreferredSize() const { return LayOut(Split(), fontSize).Size(); }

bool Text::Wraps() const { return wrap && node().Size().x > 0; }

Text::Paragraphs Text::Split() const {
  Paragraphs paragraphs;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Paragraph& paragraph = paragraphs.list.emplace_back();
    if (Wraps()) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        const float width = Font::Shape(word).width, blank = Font::Shape(' ' + word).width;
        paragraph.words.push_back({std::move(word), width, blank});
      }
    }
    paragraph.text = std::move(line);
  }
  return paragraphs;
}

Text::Layout Text::LayOut(const Paragraphs& paragraphs, float em) const {
  Layout layout{.em = em};
  for (const Paragraph& paragraph : paragraphs.list) {
    if (Wraps()) {
      Wrap(paragraph.words, node().Size().x / em, layout.lines);
    } else {
      layout.lines.push_back(Font::Shape(paragraph.text));
    }
  }
  return layout;
}

Text::Layout Text::Fit() const {
  const Vec2 room = node().Size();
  const Paragraphs paragraphs = Split();
  Layout layout = LayOut(paragraphs, fontSize);
  for (int step = 0; shrinkToFit && step < kMostShrinkSteps; ++step) {
    // The space above the first line and below the last may stick out.
    const Vec2 needed = layout.Size() - Vec2{0, (kLineHeight - 1) * layout.em};
    if ((room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y)) break;
    // Lines are measured in em, so only wrapping makes other lines at another size.
    if (Wraps()) {
      layout = LayOut(paragraphs, layout.em * kShrinkStep);
    } else {
      layout.em *= kShrinkStep;
    }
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
