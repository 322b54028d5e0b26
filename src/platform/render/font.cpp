#include "platform/render/font.h"

#include <SDL_ttf.h>

#include <bit>
#include <memory>

#include "platform/base/log.h"
#include "platform/render/surface.h"
#include "platform/storage/assets.h"

namespace Font {
namespace {

constexpr std::array kFiles{"fonts/latin.ttf", "fonts/hangul.ttf"};

/// Text is measured at one size and scaled, so a layout is the same on every screen.
constexpr int kMeasuringSize = 128;

struct Face {
  std::string file;  // The font reads from it for as long as it is open.
  TTF_Font* font = nullptr;
  int size = kMeasuringSize;
};

/// The font of that file, or nothing, with one line, when it cannot be opened.
Face* OpenFace(const char* name) {
  if (!TTF_WasInit()) TTF_Init();
  const Assets::Reading reading = Assets::ReadQuietly(name);
  auto face = std::make_unique<Face>(Face{reading.bytes.value_or("")});
  face->font =
      TTF_OpenFontRW(SDL_RWFromConstMem(face->file.data(), face->file.size()), 1, kMeasuringSize);
  if (!face->font) {
    const std::string why = !reading.refusal.empty() ? reading.refusal
                            : reading.bytes          ? "cannot be read"
                                                     : "is missing";
    Log::Error("The font {} {}, so its text is not shown", name, why);
    return nullptr;
  }
  TTF_SetFontHinting(face->font, TTF_HINTING_NONE);
  return face.release();  // Open for the whole run.
}

/// Nothing when the font cannot be opened. It is tried once: its failure is kept.
TTF_Font* Get(int index, int size = kMeasuringSize) {
  static std::array<Face*, kFiles.size()> faces{};
  static std::array<bool, kFiles.size()> tried{};
  Face*& face = faces[index];
  if (!std::exchange(tried[index], true)) face = OpenFace(kFiles[index]);
  if (!face) return nullptr;
  if (std::exchange(face->size, size) != size) TTF_SetFontSize(face->font, size);
  return face->font;
}

/// Takes one UTF-8 character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = std::clamp<size_t>(std::countl_one(lead), 1, text.size());
  char32_t character = length == 1 ? lead : lead & 0x7F >> length;
  for (size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return character;
}

/// The Latin font, unless it lacks the character. Without it, the other shows what it can.
int FontFor(char32_t character) {
  TTF_Font* latin = Get(0);
  return latin && TTF_GlyphIsProvided32(latin, character) ? 0 : 1;
}

/// The width of a run at the measuring size, in pixels; none without its font.
int Measure(const Run& run) {
  TTF_Font* font = Get(run.font);
  int width = 0;
  if (font) TTF_SizeUTF8(font, run.text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

Line Shape(const std::string& text) {
  Line line;
  for (std::string_view rest = text; !rest.empty();) {
    const char* start = rest.data();
    const int font = FontFor(TakeCharacter(rest));
    if (line.runs.empty() || line.runs.back().font != font) line.runs.push_back({.font = font});
    line.runs.back().text.append(start, rest.data());
  }
  for (Run& run : line.runs) {
    run.x = line.width;
    line.width += Fraction(Measure(run), kMeasuringSize);
  }
  return line;
}

bool CanShow(const std::string& text) {
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    TTF_Font* font = Get(FontFor(character));
    if (character != '\n' && !(font && TTF_GlyphIsProvided32(font, character))) return false;
  }
  return true;
}

Rendering Render(const Run& run, int pixelsPerEm, float outline) {
  const int measured = Measure(run);
  TTF_Font* font = Get(run.font, pixelsPerEm);
  if (!font) return {};

  const int ascent = TTF_FontAscent(font);
  const int band = outline > 0 ? std::max(1.f, std::round(outline * pixelsPerEm)) : 0;
  TTF_SetFontOutline(font, band);
  Bitmap bitmap = TakeSurface(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}));
  TTF_SetFontOutline(font, 0);

  // Small sizes round each glyph's advance, so the picture is fitted to the measured width.
  const float margin = Fraction(band, pixelsPerEm), top = Fraction(ascent + band, pixelsPerEm);
  const Rect rect{{-margin, top - Fraction(bitmap.height, pixelsPerEm)},
                  {Fraction(measured, kMeasuringSize) + margin, top}};
  return {std::move(bitmap), rect};
}

}  // namespace Font
