/*
 * Drives three scrollers with simulated presses, moves and releases and compares positions
 * afterwards. The carousel has seven items 3 apart and starts with item 3 in the centre, so
 * centring item i puts its anchor at x = (3 - i) * 3. Its events go into the diary, which shows
 * what was clicked or centred and in which order. The other two tests cover a text with a scroll
 * bar and a tray of sprites.
 */
#include "kit/scroll/horizontal_scroll.h"
#include "kit/scroll/scroll_view_sprite.h"
#include "kit/scroll/vertical_scroll_ui.h"
#include "platform/stage.h"

namespace {

using namespace Stage;

class Carousel : public testing::Test {
 protected:
  Carousel() {
    AddCamera();
    for (int i = 0; i < 7; ++i) {
      Node& item = anchor.AddChild("Item");
      item.Add<HorizontalScrollButton>().spriteRenderer = item.Add<SortedOnly>();
    }
    // The fields and the items under the anchor have to be in place before Initialize.
    scroll.anchorTransform = anchor;
    scroll.dragDetectionCollider = scroll.node().Add<BoxCollider>(Vec2{30, 10});
    scroll.sizeCurve = {{0, 1}, {0.5f, 2}, {1, 1}};
    scroll.OnClick.Add([](int i) { diary.Note(fmt::format("click{}", i)); });
    scroll.OnChangeCenter.Add([](int i) { diary.Note(fmt::format("center{}", i)); });
    scroll.OnBackground.Add([](float x) { diary.Note(fmt::format("background{:.1f}", x)); });
    scroll.Initialize();
  }

  // Paints nothing; it gives an item a drawing order that can be read back.
  struct SortedOnly final : Graphic {
    void Paint(const Painter&) const override {}
  };

  // A finger that slips by 0.05 still taps. The pause lets the scroll that follows come to rest.
  static void TapAt(float x) {
    Down(Seen({x, 0}));
    Up(Seen({x + 0.05f, 0}));
    Pass(0.3f);
  }

  // Both nodes are made before the constructor's body runs, so it can already use them.
  Node& anchor = Put("Anchor", {.position = {0, 2}});
  HorizontalScroll& scroll = Put("Carousel").Add<HorizontalScroll>();
};

TEST_F(Carousel, RaisesScalesAndSortsItemsTowardsTheCentre) {
  scroll.GoTo(4, true);
  Pass(0.3f);
  const struct {
    int index;
    Vec2 position;
    float scale;
    // The order is 7 in the centre and falls by one for each item away from it: item 0 is four
    // away and gets 3. The scale falls from 2 to 1 over a distance of 6, so at 3 it is 1.5.
    int order;
  } expected[] = {
      {4, {0, 2}, 2, 7}, {5, {3, 1.5f}, 1.5f, 6}, {2, {-6, 1}, 1, 5}, {0, {-12, 1}, 1, 3}};
  for (const auto& [index, position, scale, order] : expected) {
    const Node& item = anchor.Child(index);
    EXPECT_THAT(item.Position(), IsAt(position.x, position.y));
    EXPECT_NEAR(item.LocalScale().x, scale, 1e-3f);
    EXPECT_EQ(item.Get<Graphic>()->order, order);
  }
}

TEST_F(Carousel, ATapClicksTheCentreFetchesASideItemOrHitsTheBackground) {
  TapAt(1);
  // Item 0 lies at -9, so this tap brings it to the centre past 2 and 1. Nothing is left of it
  // then, and the tap at -2.5 hits the background.
  TapAt(-8.5f);
  TapAt(-2.5f);
  TapAt(2.5f);
  EXPECT_EQ(diary.Take(), "click3 center2 center1 center0 background-2.5 center1");
  scroll.Disable();
  TapAt(0);
  EXPECT_EQ(diary.Take(), "");
}

TEST_F(Carousel, ADragStopsAtTheEndAndSnapsToTheNearestItem) {
  Down(Seen({8, 0}));
  // The finger moves by -16, but the anchor stops at -9, where the last item is centred. Released
  // at 4 it has moved by -4, and the nearest item, 4, is at -3.
  Move(Seen({-8, 0}));
  Frames();
  EXPECT_THAT(anchor.Position(), IsAt(-9, 2));
  Up(Seen({4, 0}));
  Pass(0.3f);
  EXPECT_THAT(anchor.Position(), IsAt(-3, 2));
  EXPECT_EQ(diary.Take(), "center6 center4");
  EXPECT_EQ(scroll.centered_index, 4);
}

TEST_F(Carousel, APressDuringAScrollIsIgnoredToItsEnd) {
  TapAt(0);
  scroll.Move(1);
  Down(Seen({}));
  Pass(0.3f);
  // Drops the click and the change of centre noted so far, so that what follows can come from the
  // release alone.
  diary.Take();
  Up(Seen({}));
  Pass(0.3f);
  EXPECT_EQ(diary.Take(), "");
  EXPECT_THAT(anchor.Position(), IsAt(-3, 2));
}

TEST(VerticalScrollUI, MovesItsHandleAndSpringsBackToItsEnds) {
  // Kept inactive until the parts are joined, so the scroll first wakes with its fields set.
  Node& view = AddOverlay().AddChild("View", {.size = {400, 200}}).SetActive(false);
  view.Add<HitArea>();
  auto& scroll = view.Add<VerticalScrollUI>();
  scroll.contentRT = view.AddChild("Content");
  scroll.contentText = scroll.contentRT->Add<Text>("1\n2\n3\n4", 80);
  scroll.barRT = view.AddChild("Bar", {.size = {10, 200}});
  scroll.handleRT = scroll.barRT->AddChild("Handle", {.size = {10, 40}});
  view.SetActive(true);

  const auto drag = [&](float way, float contentY, float handleY) {
    const Vec2 middle = Screen::Size() / 2;
    Down(middle);
    // The first 20 start the drag and do not move the content, so the content follows by the rest,
    // which is way.
    Move(middle + Vec2{0, 20});
    Up(middle + Vec2{0, 20 + way});
    Pass(0.3f);
    EXPECT_THAT(scroll.contentRT->AnchoredPosition(), IsAt(0, contentY));
    EXPECT_THAT(scroll.handleRT->AnchoredPosition(), IsAt(0, handleY));
  };
  // The content can move by 200 and the handle by 200 - 40 = 160, so 100 moves the handle by 80.
  // The next drag would reach 250 and springs back to 200.
  drag(100, 100, -80);
  drag(150, 200, -160);
  drag(-300, 0, 0);

  // A text that fits leaves nothing to scroll, so the drag of 50 comes back to 0.
  scroll.contentText->text = "short";
  view.SetActive(false).SetActive(true);
  drag(50, 0, 0);
}

TEST(ScrollViewSprite, LinesItsChildrenUpAndFollowsTheFingerWithinItsLimits) {
  AddCamera();
  Node& content = Put("Content", {.position = {4, 0}});
  content.AddChild("First");
  const Node& second = content.AddChild("Second");
  auto& scroll = Put("Tray").Add<ScrollViewSprite>();
  scroll.node().Add<BoxCollider>();
  scroll.content = content;
  scroll.separation = 3;
  scroll.minPos = 1;
  scroll.maxPos = 4;

  Down(Seen({}));
  // The press lifts the content from 0 to minPos, 1, and the second child hangs one separation
  // lower: 1 - 3 = -2.
  EXPECT_EQ(second.Position(), Vec3(4, -2, -1));
  // From 1 the finger's way of 2 leads to 3; 4.5 would lead to 5.5 and stops at 4, and -4 stops at
  // 1.
  for (const auto& [finger, y] : {std::pair{2.f, 3.f}, {4.5f, 4.f}, {-4.f, 1.f}}) {
    Move(Seen({0, finger}));
    EXPECT_THAT(content.Position(), IsAt(4, y));
  }
}

}  // namespace
