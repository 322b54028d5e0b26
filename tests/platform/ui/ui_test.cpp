/*
 * Lays out nodes and drives them with simulated fingers and keys, checking positions in numbers
 * and events through the diary. Layout results appear after a frame or an explicit arrangement,
 * and a touch helper runs a frame itself.
 */
#include "platform/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/layouts.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"

namespace {

using namespace Stage;

TEST(Canvas, AnchorsReachTheCornersOfAnyScreen) {
  Screen::SetSize({2048, 1536});
  Node& overlay = AddOverlay();
  Node& inWorld = AddCanvas(Scenes::Active(), "World", 0, AddCamera());
  for (Node* canvas : {&overlay, &inWorld}) {
    const Node& corner =
        canvas->AddChild("Corner", {.position = {-100, 0}, .anchors = Anchor::kTopRight});
    // A unit is 2.048 pixels here, so 100 units in from the right edge are 204.8 pixels.
    EXPECT_THAT(ScreenPoint(corner), IsAt(2048 - 204.8f, 1536, 0.01f));
  }
  overlay.Get<Canvas>()->fit = Canvas::Fit::WholeDesign;
  Frames();
  // The width now decides: 2048 pixels are 1334 units, so 1536 pixels are 1000.5.
  EXPECT_THAT(overlay.Size(), IsAt(1334, 1000.5f));
}

TEST(Layout, AGridWrapsItsActiveChildren) {
  Node& frame = Put("Frame", {.size = {230, 400}});
  frame.Add<GridLayout>().spacing = {30, 10};
  // The inactive child takes no cell. Two cells of 100 with 30 between fill the width of 230, so
  // the fourth child starts the second row, 110 lower.
  for (int i = 0; i < 4; ++i) frame.AddChild("Cell").SetActive(i != 1);
  Frames();
  EXPECT_THAT(frame.Child(0).LocalPosition(), IsAt(-65, 150));
  EXPECT_THAT(frame.Child(2).LocalPosition(), IsAt(65, 150));
  EXPECT_THAT(frame.Child(3).LocalPosition(), IsAt(-65, 40));
}

TEST(Layout, AColumnAlignsChildrenOfAnySizeAndPivot) {
  Node& frame = Put("Frame", {.size = {200, 400}});
  auto& column = frame.Add<VerticalLayout>();
  column.align = {1, 0};
  column.padding = 5;
  column.spacing.y = 10;
  const Node& upper = frame.AddChild("Upper", {.size = {50, 20}, .pivot = {0, 0}});
  const Node& lower = frame.AddChild("Lower", {.size = {100, 60}});
  ArrangeAllLayouts();
  // Right and bottom aligned: x is 100 - 5 - 50 = 45, y is -200 + 5 + 30 = -165. The upper child
  // starts 10 above the lower one's top, at -125, and its pivot is its own lower left corner.
  EXPECT_THAT(lower.LocalPosition(), IsAt(45, -165));
  EXPECT_THAT(upper.LocalPosition(), IsAt(45, -125));
}

TEST(ScrollView, FollowsGlidesAndSpringsBackWithoutClickingItsButtons) {
  Screen::SetSize(kDesignSize * 2);
  Node& view = AddOverlay().AddChild("View", {.size = {200, 200}});
  Node& content =
      view.AddChild("Content", {.size = {200, 900}, .anchors = Anchor::kTop, .pivot = {0.5f, 1}});
  view.Add<ScrollView>().content = content;
  content.Add<HitArea>();
  content.Add<Button>().clicked.Add([] { diary.Note("click"); });
  const Vec2 middle = Screen::Size() / 2;
  const auto drag = [&](Vec2 way) {
    Down(middle);
    Move(middle + way);
    Up(middle + way);
  };

  Down(middle);
  Move(middle + Vec2{30, 100});
  // The screen has two pixels to a unit, so 100 pixels move the content by 50; the sideways 30 is
  // ignored.
  EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 50));
  Up(middle + Vec2{30, 100});
  Pass(3);
  EXPECT_GT(content.AnchoredPosition().y, 100);

  // The content is 900 high in a view of 200, so it rests between 0 and 700 however far it is
  // dragged.
  for (const auto& [way, end] : {std::pair{2000.f, 700.f}, {-2000.f, 0.f}}) {
    drag({0, way});
    Pass(2);
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, end, 0.1f));
  }
  // The presses began on the button, but a drag must not count as a click; the plain tap below
  // does.
  EXPECT_EQ(diary.Take(), "");
  Tap(middle);
  EXPECT_EQ(diary.Take(), "click");
}

TEST(TextField, TakesWholeCharactersOnlyWhileItHasTheFocus) {
  Node& node = AddOverlay().AddChild("Field", {.size = {200, 50}});
  node.Add<HitArea>();
  auto& field = node.Add<TextField>();
  field.label = node.Add<Text>();
  field.placeholder = "name";
  field.editingEnded.Add([](const std::string& text) { diary.Note(text); });
  Input::ReportText("unheard");
  Frames();
  EXPECT_EQ(field.label->text, "name");

  Tap(Screen::Size() / 2);
  Input::ReportText("aя한");
  Frames();
  // The last character takes three bytes in UTF-8, and one Backspace must remove them together.
  Input::ReportKey(Key::Backspace, true);
  Frames();
  // The pixel at the origin lies outside the field, so this tap takes the focus away and ends the
  // editing.
  Tap({});
  EXPECT_EQ(diary.Take(), "aя");
  EXPECT_FALSE(field.HasFocus());
}

}  // namespace
