/*
 * Measures text by the pixels it leaves on the screen. A test sets up a Text on an overlay, and
 * Ink draws it, captures the screen and returns the box around one colour; comparing such boxes
 * shows centring, outlines, shrinking and wrapping. The last tests turn to fonts that cannot be
 * opened and to the labels in the assets folder.
 */
#include "platform/render/text.h"

#include <chrono>
#include <filesystem>

#include "platform/stage.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace {

using namespace Stage;

/// The box around all that has the colour, in pixels from the middle of the screen.
Rect Ink(Color color) {
  Frames();
  const Bitmap picture = Screen::Capture();
  // A bitmap of one pixel turns the colour into its stored form, so the comparison can be exact.
  // Edge pixels blended with what lies behind them do not count.
  const Bitmap::Pixel wanted = Bitmap(1, 1, color).pixels[0];
  // The box starts inside out, so the first pixel found sets both corners. If none is found it
  // stays infinite, which tells a test that nothing was drawn.
  Rect ink{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (int i = 0; i < std::ssize(picture.pixels); ++i) {
    if (picture.pixels[i] != wanted) continue;
    const int column = i % picture.width, row = i / picture.width;
    ink = ink.Including(Vec2(column, row) - Screen::Size() / 2);
  }
  return ink;
}

TEST(Text, AllScriptsAreCentredOnOneLineWithTheOutlineAroundThem) {
  Text& label = AddOverlay().AddChild("Label").Add<Text>("", 100, kRed);
  label.outlineColor = kBlue;
  for (const char* text : {"HE", "НП", "한글", "H한П"}) {
    SCOPED_TRACE(text);
    label.text = text;
    label.outline = 0;
    const Rect plain = Ink(kRed);
    EXPECT_THAT(plain.Center(), IsAt(0, 0, 7));
    EXPECT_NEAR(plain.Height(), 80, 15);

    // An outline of 0.1 at size 100 is 10 pixels, so each side must move out by about that much.
    label.outline = 0.1f;
    const Rect outline = Ink(kBlue);
    EXPECT_THAT(outline.min - plain.min, IsAt(-10, -10, 2));
    EXPECT_THAT(outline.max - plain.max, IsAt(10, 10, 2));
  }
}

TEST(Text, ShrinksOrWrapsToStayInItsRectangle) {
  Node& node = AddOverlay().AddChild("Label", {.size = {300, 200}});
  Text& label = node.Add<Text>("Wonderful little marbles", 60, kRed);
  const Rect shrunk = Ink(kRed);
  EXPECT_THAT(shrunk.Width(), testing::AllOf(testing::Gt(260), testing::Le(300)));

  label.wrap = true;
  const Rect wrapped = Ink(kRed);
  EXPECT_LE(wrapped.Width(), 300);
  EXPECT_THAT(wrapped.Height(), testing::AllOf(testing::Gt(3 * shrunk.Height()), testing::Le(200)));

  // A frame at full size comes between, and shrinking again must give exactly the first width,
  // whatever size was drawn last.
  label.wrap = label.shrinkToFit = false;
  Ink(kRed);
  label.shrinkToFit = true;
  EXPECT_EQ(Ink(kRed).Width(), shrunk.Width());
}

TEST(Text, ALongTextIsLaidOutInTimeThatGrowsWithItsWords) {
  // Lines of a thousand words, laid out again at each step of shrinking: measuring each longer
  // line whole took half a minute.
  std::string text;
  for (int word = 0; word < 5000; ++word) text += "W ";
  Text& label = AddOverlay().AddChild("Label", {.size = {15000, 40}}).Add<Text>(text, 40, kRed);
  label.wrap = true;
  const auto start = std::chrono::steady_clock::now();
  Ink(kRed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Text, AFontThatCannotBeOpenedIsToldOnceAndShowsNothing) {
  // One file is no font and the other is missing. Four labels need them, yet each font is reported
  // once.
  Assets::StandIn("fonts/latin.ttf", "not a font");
  Assets::StandIn("fonts/hangul.ttf", std::nullopt);
  Node& canvas = AddOverlay();
  for (const char* text : {"HE", "НП", "한글", "H한П"})
    canvas.AddChild(text).Add<Text>(text, 100, kRed);
  EXPECT_TRUE(std::isinf(Ink(kRed).min.x));
  EXPECT_FALSE(Font::CanShow("H"));
  EXPECT_THAT(
      Log::TakeErrors(),
      testing::ElementsAre("The font fonts/latin.ttf cannot be read, so its text is not shown",
                           "The font fonts/hangul.ttf is missing, so its text is not shown"));
}

TEST(Text, EveryBakedLabelHasItsGlyphs) {
  // A letter the fonts lack shows that CanShow can say no, so the checks below mean something.
  EXPECT_FALSE(Font::CanShow("ก"));
  int labels = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Folder())) {
    const std::string name = file.path().lexically_relative(Assets::Folder());
    if (!name.ends_with(".labels.json")) continue;
    for (const auto& [key, languages] : Json::Load(name).Members()) {
      for (const auto& [language, text] : languages.Members()) {
        EXPECT_TRUE(Font::CanShow(text.AsString())) << name << " " << key << " " << language;
        ++labels;
      }
    }
  }
  // Without this, a folder with no label files would pass.
  EXPECT_GT(labels, 0);
}

}  // namespace
