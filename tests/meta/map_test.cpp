/*
 * Follows a child who earns stars, buys pets on the map, cares for them and comes back later. Most
 * tests write a save file first, open the map on it and then compare the record, the pop-up or the
 * marks on the pets. Two tests do their first part in another process, so that only what was saved
 * reaches the second. The later ones deal with the camera, with odd saves, with the opening view
 * on three screen shapes and with long random play.
 */
#include "core/main_config.h"
#include "meta/keeper.h"
#include "platform/input/picking.h"
#include "platform/physics/collider.h"
#include "platform/render/screen.h"
#include "playtest/commands.h"
#include "playtest/player.h"
#include "support/other_process.h"

namespace {

using namespace Keeper;
using Shell::IsShowing;
using Shell::Settle;
using testing::ElementsAre;

TEST(Pets, AreEarnedAdoptedCaredForAndMissedByTheNextRun) {
  InAnotherProcess([] {
    Child::Open("Flow0");
    ASSERT_EQ(PlayLevel(), Outcome::Won);
    Child::Wait(5);
    Child::Tap("Next");
    ASSERT_TRUE(Child::WaitForScene("Flow1"));
    ASSERT_EQ(PlayLevel(), Outcome::Won);
    Child::Wait(5);
    Child::Tap("World");
    ASSERT_TRUE(Child::WaitForScene("Map"));
    // The two levels have earned 105 of the third kind of star, enough for one pet, and its pop-up
    // opens without a tap on the map.
    EXPECT_EQ(CounterShows(), (V4{0, 0, 105, 0}));
    EXPECT_EQ(CountNodes("Affordable"), 1);

    constexpr int kYuki = 3;  // The one pet that red stars alone pay for.
    ASSERT_EQ(TheMap().PopupId(), kYuki);
    Child::Tap("Buy");
    ASSERT_TRUE(Child::WaitForScene("Tamagochi"));
    // The pet costs 90, and 105 - 90 leaves 15.
    EXPECT_EQ(CounterShows(), (V4{0, 0, 15, 0}));

    OpenTray("Heart");
    Child::Tap("Item0");
    Pat(30);
    // Each need that is filled pays 5, 5, 10 and 5. The third counter so goes from 15 to 25, then
    // to 35 with the water and to 45 with the food.
    EXPECT_EQ(Record().resources, (V4{5, 5, 25, 5}));
    OpenTray("Water");
    Child::Tap("Item0");
    Shower(4.2f);
    EXPECT_EQ(Record().resources, (V4{10, 10, 35, 10}));
    OpenTray("Food");
    for (const char* item : {"Item0", "Item1", "Item2"}) Feed(item);
    Child::Tap("BackToMap");
    ASSERT_TRUE(Child::WaitForScene("Map"));
    EXPECT_EQ(CounterShows(), (V4{15, 15, 45, 15}));
    EXPECT_EQ(CountNodes("NeedsCare"), 0);

    Child::Tap("BarButton");
    EXPECT_TRUE(Child::WaitForScene("Menu"));
  });
  // A little over half an hour is enough for one of the three needs to run low, and the stars must
  // not change meanwhile.
  Device::AdvanceClock(31 * 60);
  Child::Open("Map");
  EXPECT_EQ(Record().resources, (V4{15, 15, 45, 15}));
  EXPECT_EQ(CountNodes("NeedsCare"), 1);
  Choose(3);
  ASSERT_TRUE(Child::WaitForScene("Tamagochi"));
  EXPECT_EQ(ThePet().animalName->text, "Yuki");
  using enum Tamagochi::Need;
  // Adds up three truth values: two needs are still full, whichever has run low.
  EXPECT_EQ(ThePet().IsFull(kHeart) + ThePet().IsFull(kWater) + ThePet().IsFull(kFood), 2);
}

TEST(Map, AKillDuringThePurchaseKeepsThePetAndTheChange) {
  InAnotherProcess([] {
    SaveRecord({90, 0, 0, 50});
    Child::Open("Map");
    Choose(kMila);
    Child::Tap("Buy");
    // The process ends right after the second tap, so the purchase must be in the save file from
    // the moment of the press. The second tap must not charge again.
    Child::Tap("Buy");
  });
  Child::Open("Map");
  EXPECT_EQ(Record().resources, (V4{0, 0, 0, 50}));
  // A pet just bought is kept as its id and a 3.
  EXPECT_THAT(Record().tamagochiAnimals, ElementsAre(V2{kMila, 3}));
  EXPECT_TRUE(TheMap().mapButtons[kMila]->bought);
}

TEST(Map, NothingIsSoldToThePoorOrFromAClosedPopUp) {
  // One star short of the 90 that this pet costs.
  SaveRecord({89, 0, 0, 45});
  Child::Open("Map");
  Choose(kMila);
  EXPECT_THAT(Shell::Narrations(), ElementsAre("mila"));
  Child::Tap("Buy");
  Child::Tap("Close");
  // Called directly, since a pop-up that is closed has no button left to tap.
  TheMap().PopupBuy();
  EXPECT_THAT(Record().Items, testing::IsEmpty());

  TapOnMap(kTibo);  // While the last offer is still shrinking.
  // Long enough for the old pop-up's shrinking to end, which must not hide the new offer. One tap
  // opens it because the map is still zoomed in.
  Child::Wait(1);
  EXPECT_EQ(TheMap().PopupId(), kTibo);
  EXPECT_TRUE(IsShowing("Popup"));
}

TEST(Map, ARequestedPetThatIsOwnedIsNotSoldAgain) {
  std::vector<V2> everyPet;
  for (int id = 0; id < 12; ++id) everyPet.push_back({id, 0});
  // With stars to spare, only the fact that the pet is owned can stop the sale.
  SaveRecord(kFortune, everyPet);
  Menu::Map::animalToShow = kBibi;
  Child::Open("Map");
  Settle();
  Child::Tap("Buy");
  TheMap().PopupBuy();
  EXPECT_EQ(Record().resources, kFortune);
}

TEST(Map, LeavesOnlyOnce) {
  SaveRecord(kFortune);
  Child::Open("Map");
  std::vector<std::string> loads;
  // Added after the map has opened, so the list holds only the scenes that come after it.
  Scenes::loaded.Add([&loads](Node& scene, Scenes::Mode) { loads.push_back(scene.name); });
  Choose(kTibo);
  Child::Tap("Buy");
  Child::Wait(4);  // The purchase would open the pet in less time than leaving takes.
  Child::PressBack();
  TapOnMap(kTibo);
  Child::PressBack();
  Child::Wait(5);
  // Neither the pending purchase nor the second back press may load a scene of its own.
  EXPECT_THAT(loads, ElementsAre("Menu"));
  EXPECT_EQ(Menu::Bar::Instance->node().LocalScale().x, 1);
}

TEST(Map, EveryPetIsReachedOnATabletAndTheBarStaysPut) {
  Child::Open("Map", {.screen = {1024, 768}});
  const Vec2 barButton = ScreenPoint(*Menu::Bar::Instance->button);
  for (int id = 0; ManagerItems::IsInCatalogue(id); ++id) {
    Choose(id);
    ASSERT_EQ(TheMap().PopupId(), id);
    // The camera zooms and pans for each pet, while the bar must stay within a pixel of its place
    // on the screen.
    EXPECT_LT(Distance(ScreenPoint(*Menu::Bar::Instance->button), barButton), 1);
    Child::Tap("Close");
    // Choose starts from the whole map, so the view is zoomed out again before the next pet.
    Child::Tap("Lens");
    Child::Wait(0.7f);
  }
}

TEST(Map, PansWithinItsLimitsButNotFromAPet) {
  Child::Open("Map");
  const Node& camera = TheMap().cam->node();
  Child::Drag(ScreenPoint(TheMap().mapButtons[kTibo]->node()), {100, 100});
  Settle();
  // The drag began on a pet, so the camera has not moved from the origin.
  EXPECT_EQ(camera.Position().xy(), Vec2());
  // The finger goes left and down, so the view goes right and up. Four long drags are more than
  // the map allows, and the camera stops exactly at its limits.
  for (int i = 0; i < 4; ++i) Child::Drag({1300, 400}, {100, 10});
  EXPECT_EQ(camera.Position().xy(), Vec2(TheMap().maxPos, 6.5f));
}

TEST(Map, ZoomedInItStillMovesWithTheFinger) {
  Child::Open("Map");
  TapOnMap(kTibo);
  Settle();
  const Camera& cam = *TheMap().cam;
  ASSERT_LT(cam.orthographicSize, TheMap().zoomOutSize);
  const Vec2 grip{450, 600}, to{250, 560};
  const Vec3 gripped = cam.ScreenToWorld(grip);
  Child::Drag(grip, to);
  // The point of the map that was under the finger at the start must be under it at the end. A pan
  // measured for the whole map would miss it at this zoom.
  EXPECT_LT(Distance(cam.ScreenToWorld(to), gripped), 0.02f);
}

TEST(Map, StrayIdsInTheSaveAreKeptButNotShown) {
  // Neither -3 nor 400 is a pet's id, and 77 is far above the 3 of a new pet. Only Tibo can be
  // shown, but all three entries stay in the record.
  SaveRecord({}, {{-3, 2}, {kTibo, 77}, {400, 1}});
  Child::Open("Map");
  EXPECT_EQ(CountNodes("NeedsCare"), 1);
  EXPECT_EQ(Record().tamagochiAnimals.size(), 3u);
}

TEST(Map, DebugButtonsShiftTheClockAndEraseThePets) {
  // Set before the map opens, because the debug buttons are added only then.
  MainConfig::development = true;
  SaveRecord({}, {{kTibo, 0}, {kMila, 0}, {kKiko, 0}});
  Child::Open("Map");
  // Nothing is pressed to leave the map, since each debug button leads to the menu by itself.
  const auto comeBack = [] {
    Child::WaitForScene("Menu");
    Child::Wait(2);
    Child::Tap("BarButton");
    Child::WaitForScene("Map");
    Child::Wait(2);
  };
  Child::Tap("-1 h");
  comeBack();
  EXPECT_EQ(CountNodes("NeedsCare"), 2);
  Child::Tap("Erase");
  MainConfig::development = false;
  comeBack();
  EXPECT_FALSE(TheMap().mapButtons[kTibo]->bought);
  EXPECT_FALSE(IsShowing("Erase"));
}

// Takes two opposite corners to the screen and spans a box over them, in whatever order they
// arrive. This fits a node that is not turned.
Rect OnScreen(const Node& node, const Rect& local) {
  return Rect::Around(ScreenPoint(node, {local.min, 0}), {})
      .Including(ScreenPoint(node, {local.max, 0}));
}

/// Before the first touch, a pet and its mark are wholly on the screen or wholly off it, and none
/// that shows lies under the hedge or the star counters.
class MapOpening : public testing::TestWithParam<Vec2> {};

TEST_P(MapOpening, ShowsNoPetOrMarkHalfHidden) {
  std::vector<V2> halfTheHerd;  // Marked as needing care; the others are affordable.
  for (int id = 0; id < 6; ++id) halfTheHerd.push_back({id, 2});
  SaveRecord(kFortune, halfTheHerd);
  Child::Open("Map", {.screen = GetParam()});
  Settle();
  const Rect screen{{}, Screen::Size()};
  std::vector<Rect> counters;
  for (const Ref<Text>& text : Menu::Resources::Instance()->texts) {
    const Node& pill = *text->node().Parent();
    counters.push_back(OnScreen(pill, pill.LocalRect()));
  }
  // A box wholly off the screen passes at once. One that shows must keep clear of the counters,
  // and nothing of the interface may be found at its corners or its middle.
  const auto expectClear = [&](const Rect& box, const std::string& what) {
    const bool inside = screen.Contains(box.min) && screen.Contains(box.max);
    EXPECT_TRUE(inside || !screen.Overlaps(box)) << what << " is cut by the screen's edge";
    if (!inside) return;
    for (const Rect& counter : counters) EXPECT_FALSE(box.Overlaps(counter)) << what;
    for (const Vec2 share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 0.5f}}) {
      EXPECT_EQ(Picking::ElementAt(box.At(share)), nullptr) << what << " is under the bar";
    }
  };
  int marks = 0;
  for (const auto& button : TheMap().mapButtons) {
    const Node& pet = button->node();
    expectClear(OnScreen(pet, Rect::Around({}, pet.Get<BoxCollider>()->size)), pet.name);
  }
  for (const Image* image : Scenes::FindAll<Image>()) {
    const Node* mark = image->node().Parent();
    if (!mark || (mark->name != "NeedsCare" && mark->name != "Affordable")) continue;
    ++marks;
    expectClear(OnScreen(image->node(), image->LocalBounds()), mark->name);
  }
  // Six pets need care and the other six can be paid for, so each has one mark. The count also
  // proves that the loop found them.
  EXPECT_EQ(marks, 12);
}

INSTANTIATE_TEST_SUITE_P(ThreeShapes, MapOpening,
                         testing::Values(Vec2{1334, 750}, Vec2{1024, 768}, Vec2{2400, 1080}),
                         [](const auto& shape) {
                           return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

class PetsAndTheMonkey : public testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(PetsAndTheMonkey, Survive) {
  const auto& [scene, rich] = GetParam();
  SaveRecord(rich ? kFortune : V4{});
  // The fixed seed is meant to let a failed run be played again.
  EXPECT_TRUE(MonkeyAround(scene, {.seed = 7}, /*minutes=*/5));
  // No kind of star may have fallen below zero, and each pet bought must be in both lists, which
  // start out empty.
  EXPECT_TRUE(Record().resources.Covers({}));
  EXPECT_EQ(Record().tamagochiAnimals.size(), Record().Items.size());
}

INSTANTIATE_TEST_SUITE_P(RichAndPoor, PetsAndTheMonkey,
                         testing::Combine(testing::Values("Map", "Tamagochi"), testing::Bool()));

}  // namespace
