/*
 * Checks stroke parsing and cutting, the reading of a file of forms, and tracing as a child would
 * do it. The first two tests call the parser and the reader directly, with no scene. The others
 * open a scene, reach the running form through `Form::instance` and the game through
 * `Form::controller`, and paint with simulated presses, drags and taps. Progress is read from
 * `currentSegment`, the index of the next segment to paint, so a step that expects a certain head
 * depends on the strokes made before it.
 */
#include <gmock/gmock.h>

#include "core/manager_sound.h"
#include "games/paths/tracing/controller.h"
#include "games/paths/tracing/forms_file.h"
#include "playtest/player.h"

namespace Tracing {
namespace {

/// The next form that can be traced.
Form& AwaitForm() {
  // A failed wait is reported with EXPECT because an ASSERT macro needs a function that returns
  // void. In the condition the null check has to come first, as the other two terms read through
  // the instance. The last term holds the caller back until the first segment takes paint.
  EXPECT_TRUE(Child::WaitUntil([] {
    return Form::instance && !Form::instance->IsFinished() && !Form::instance->segments[0]->blocked;
  }));
  return *Form::instance;
}

// Gives the screen position where a segment begins, so that tests can aim a finger by index
// whatever the layout of the form.
Vec2 StartOf(const Form& form, int segment) {
  return ScreenPoint(form.node(), form.segments[segment]->image->Start());
}

TEST(TracingStrokes, AreCutIntoEqualPiecesThatKeepTheirCorners) {
  // The stroke is 30 + 30 = 60 long. With pieces of at most 25 it needs three, and they come out
  // as 20 each rather than 25, 25 and 10.
  const std::vector<Polyline> pieces = Cut(ParseStroke("M 0 0 L 0 30 30 30 "), 25);
  ASSERT_EQ(pieces.size(), 3u);
  for (const Polyline& piece : pieces) EXPECT_NEAR(LengthOf(piece), 20, 0.01f);
  // The middle piece runs from 20 to 40 along the stroke, so it has to keep the corner at 30. The
  // y of the file points down and is negated on reading, which turns 0 30 into {0, -30}.
  EXPECT_THAT(pieces[1], testing::Contains(Vec2{0, -30}));

  for (const char* malformed :
       {"", "M 0 0", "M 0 0 L 5", "5 5 9 9", "C 1 1 2 2 3 3", "M 0 0 Z", "O 0 0 9 9 0 1e30"}) {
    EXPECT_TRUE(ParseStroke(malformed).empty()) << malformed;
  }
  EXPECT_FALSE(ParseStroke("O 0 0 9 9 0 720").empty()) << "two turns";

  // Far out of range, or of far too many points, a stroke is refused before it is drawn.
  for (const char* refused :
       {"O 0 0 2000 9 0 90", "O 0 0 9 -2000 0 90", "O 0 0 9 9 3600 3690", "O 0 0 9 9 -1e30 0"}) {
    EXPECT_TRUE(ParseStroke(refused).empty()) << refused;
  }
  std::string zigzag = "M 0 0";
  for (int i = 0; i < 99; ++i) zigzag += " L 9 9 L 0 0";
  // One starting point and 99 times two more make 199, which is accepted. The next pair makes 201,
  // which is not.
  EXPECT_EQ(ParseStroke(zigzag).size(), 199u);
  EXPECT_TRUE(ParseStroke(zigzag + " L 9 9 L 0 0").empty()) << "201 points";
  std::string resting = "M 0 0 L 9 9";  // Each repeat is dropped, but is still read.
  for (int i = 0; i < 300; ++i) resting += " L 9 9";
  EXPECT_TRUE(ParseStroke(resting).empty());
}

TEST(TracingForms, AFileThatCannotGiveEveryFormOfALevelIsRefusedWithTheReason) {
  constexpr const char* kNames[]{"Across", "A"};
  constexpr Vec2 kBoard{600, 400};
  // The lambda passed last tells the reader which narrations exist. It knows one, so "straight" in
  // a file passes only because the reader asks for it as "tracing_straight".
  const auto read = [&](const std::optional<std::string>& text) {
    return ReadForms(LevelFile::Parse(text), kNames, kBoard,
                     [](const std::string& name) { return name == "tracing_straight"; });
  };
  // Only the entry for "Across" varies. "A" stays valid, so a fault found in the cases below comes
  // from the text that was put in.
  const auto file = [](const std::string& across) {
    return fmt::format(
        R"({{"Across": {}, "A": {{"says": "straight", "strokes": ["M 0 0 L 9 9"]}}}})", across);
  };
  const FormList good = read(
      file(R"({"says": "straight", "from": "bee", "to": "flower", "strokes": ["M 0 0 L 9 9"]})"));
  ASSERT_EQ(good.fault, "");
  ASSERT_EQ(good.forms.size(), 2u);
  EXPECT_EQ(good.forms[0].to, "flower");
  EXPECT_EQ(good.forms[1].to, "") << "a letter leads nowhere";

  // Fifty trips of 400 make a stroke 20000 long with 101 points, few enough to parse, so its
  // length is what gets it refused. The dashes are 1 + 12 = 13 strokes, one over the limit of 12.
  std::string backAndForth, dashes = R"("M 0 0 L 1 0")";
  for (int i = 0; i < 50; ++i) backAndForth += " L 200 0 0 0";
  for (int i = 0; i < 12; ++i) dashes += R"(, "M 0 0 L 1 0")";
  // Each case pairs the text of a file, or nullopt for a file that is not there, with a part of
  // the expected reason. Strokes are measured from the middle of the board: with a width of 600
  // the edge is at 300, so 301 is outside.
  const struct {
    std::optional<std::string> file;
    const char* fault;
  } kCases[]{
      {std::nullopt, "is missing"},
      {R"({"Across": {"says)", "is damaged"},
      {"{}", "has no form \"Across\""},
      {file(R"("M 0 0 L 9 9")"), "has no form \"Across\""},
      {file(R"({"says": "straight"})"), "\"Across\" that has no strokes"},
      {file(R"({"says": "straight", "strokes": "M 0 0 L 9 9"})"), "has no strokes"},
      {file(R"({"says": "straight", "strokes": ["M 0 0 L 9 9", 5]})"), "a malformed stroke"},
      {file(R"({"says": "straight", "strokes": ["M 0 0 L 301 0"]})"), "leaves the board"},
      {file(R"({"says": "straight", "strokes": ["M 0 0 L 0 1e30"]})"), "leaves the board"},
      {file(fmt::format(R"({{"says": "straight", "strokes": ["M 0 0{}"]}})", backAndForth)),
       "far too long"},
      {file(fmt::format(R"({{"says": "straight", "strokes": [{}]}})", dashes)),
       "more than 12 strokes"},
      {file(R"({"says": "wiggly", "strokes": ["M 0 0 L 9 9"]})"), "no narration"},
      {file(R"({"strokes": ["M 0 0 L 9 9"]})"), "no narration"},
  };
  for (const auto& [text, fault] : kCases) {
    EXPECT_THAT(read(text).fault, testing::HasSubstr(fault)) << text.value_or("(missing)");
  }
}

TEST(Tracing, OnlyATouchNearTheHeadOfThePaintCounts) {
  Child::Open("TracingLines0");
  Form& form = AwaitForm();
  const int gap = Form::controller->paintGap;

  // Three attempts that must leave the head at 0: a drag that starts at the far end, a tap 120
  // beside the start, and a direct selection one segment beyond the permitted gap.
  Child::Drag(StartOf(form, form.totalSegments - 1), StartOf(form, form.totalSegments / 2));
  Child::Tap(StartOf(form, 0) + Vec2{0, 120});
  form.SegmentSelected(gap + 1);
  EXPECT_EQ(form.currentSegment, 0) << "backwards, beside the line, too far ahead";

  // With the head at 0, segment `gap` is the farthest that may be touched, and 45 beside the line
  // is still close enough. The skipped segments are painted along with it, so the head moves to
  // `gap + 1`. Holding still for a second must not carry it further.
  Child::Press(StartOf(form, gap) + Vec2{0, 45});
  Child::Wait(1);
  EXPECT_EQ(form.currentSegment, gap + 1) << "a wobbly finger skips a little, and then rests";
  EXPECT_EQ(form.segments[0]->image->color, Form::controller->paintedColor);
  EXPECT_EQ(form.segments[gap + 1]->image->color, Form::controller->unpaintedColor);
}

TEST(Tracing, AFingerThatWasAlreadyDownPaintsNothing) {
  Child::Open("TracingLines0");
  // Waits only until the form exists, not until its first segment is unblocked as `AwaitForm`
  // does, so that the finger can be down before the form takes paint.
  ASSERT_TRUE(Child::WaitUntil([] { return static_cast<bool>(Form::instance); }));
  Child::Wait(0.5f);
  Child::Press(StartOf(*Form::instance, 0));
  Child::Wait(1);
  EXPECT_EQ(Form::instance->currentSegment, 0);
  // The finger was never lifted. Moving it is what starts the paint, and reaching segment 2 paints
  // 0, 1 and 2, which puts the head at 3.
  Child::MoveTo(StartOf(*Form::instance, 2));
  EXPECT_EQ(Form::instance->currentSegment, 3);
}

TEST(Tracing, AStrokeIsTracedAcrossALaterOneWithoutPaintingIt) {
  Child::Open("TracingCharacters1");
  Controller& game = *Form::controller;
  // Plays the first form away, one move a frame, because the cross is the form of level 1.
  while (game.currentLevel == 0) {
    Player::MakeMove(game);
    Child::Frame();
  }
  const Form& cross = AwaitForm();
  ASSERT_EQ(cross.sound, Narration("tracing_x"));
  const int half = cross.totalSegments / 2;

  // The first stroke covers segments 0 to `half - 1` and passes over the second one. A head of
  // exactly `half` shows that nothing of the second stroke was painted on the way.
  Child::Drag(StartOf(cross, 0), StartOf(cross, half - 1), 0.25f);
  EXPECT_EQ(cross.currentSegment, half);
  // The last segment of the first stroke carries the jump mark, since the next one begins
  // elsewhere. Half a second later the hand is there to show the way, and finishing the form hides
  // it again.
  EXPECT_TRUE(cross.GetPath()[half - 1].jump);
  Child::Wait(0.5f);
  EXPECT_TRUE(game.hand->node().IsActiveSelf());

  Child::Drag(StartOf(cross, half), StartOf(cross, cross.totalSegments - 1), 0.25f);
  EXPECT_EQ(game.currentLevel, 2);
  EXPECT_FALSE(game.hand->node().IsActiveSelf());
}

TEST(Tracing, TheLastFormDoesNotWinItself) {
  Child::Open("TracingLines0");
  Controller& game = *Form::controller;
  // Stops with the last form begun but untouched, as levels count from 0. Ten idle seconds must
  // then not finish the game.
  while (game.currentLevel < game.iterations - 1) {
    Player::MakeMove(game);
    Child::Frame();
  }
  Child::Wait(10);
  EXPECT_FALSE(game.gameFinished);
}

}  // namespace
}  // namespace Tracing
