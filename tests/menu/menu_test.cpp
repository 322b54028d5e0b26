/*
 * Plays through the menu scene: the carousel of characters, the pop-up with their levels, the star
 * counter and the bar that leads to the map. Most tests open the menu, act by taps, drags or the
 * back key, wait for the movements to end and then ask which character's pop-up is open. Others
 * act on purpose before a movement is over, to see that it ends in the right place. Which pop-up
 * opens on arrival is passed in the static `goToThis`, which is set before the scene is loaded.
 */
#include "core/main_config.h"
#include "games/damaged_data.h"
#include "menu/bar/resources.h"
#include "menu/shell.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/storage/assets.h"

namespace {

using namespace Shell;
using Menu::Bar;
using Menu::Resources;
using testing::ElementsAre;

/// Across the pop-up's panel, between its rows. Positive is to the right.
void DragPanel(float units, float seconds = 0.2f) {
  // Starts near the side that the drag leads away from, so that a long one has room on the screen.
  const Vec2 from{units > 0 ? 200.f : 1130.f, 413};
  Child::Drag(from, from + Vec2{units * kPixelsPerUnit, 0}, seconds);
}

Vec2 CounterPlace() { return Resources::Instance()->area->Position().xy(); }

TEST(Menu, EveryLevelHasALeaderAndARewardAndNothingElseHasALeader) {
  for (int index = 0; index < kCastSize; ++index) {
    for (const std::string_view game : Menu::kLeaders[index].games) {
      // Level 4 of each game must be known, while "Flow5" below is one too many. "flow0" fails by
      // its small letter and "Flow00" by its extra digit.
      const std::string scene = Menu::LevelSceneName(game, 4);
      EXPECT_EQ(Menu::CharacterOfScene(scene), index);
      EXPECT_TRUE(MainConfig::gameRewards.contains(scene)) << scene;
    }
  }
  for (const char* scene : {"Runner1", "Memory", "Flow5", "flow0", "Flow00", ""}) {
    EXPECT_EQ(Menu::CharacterOfScene(scene), -1) << scene;
  }
}

TEST(Menu, TheWelcomeAndTheIntroductionAreSpokenOnlyOnce) {
  OpenMenu();
  TapCentreCard();
  EXPECT_THAT(Narrations(), ElementsAre("menu_choose_friend", "name_pipo", "intro_pipo"));

  // Clears the three narrations heard so far, so that the next check sees only what the second
  // visit adds.
  ManagerSound::StopAll();
  Menu::Controller::goToThis = kRumi;
  ManagerScenes::ReloadScene();
  Child::Frame();
  EXPECT_THAT(Narrations(), ElementsAre("name_rumi"));
}

TEST(Menu, ALevelStartsOnlyWhenThePressEndsOnItsButtonAndOnlyTheFirstCounts) {
  OpenMenu(kRumi);
  StubLevelScene("Rotation3");
  // A swipe to the left brings up the next character, so the button is pressed on a panel that has
  // moved.
  DragPanel(-7);
  Settle();
  const Vec2 button = ScreenPoint(*Scenes::Find("Level 0.3"));
  Child::Drag(button, button - Vec2{0, 90});
  // The bar's going would show that the menu was being left. A press that slides off the button
  // must not cause it.
  EXPECT_FALSE(Child::WaitUntil([] { return !Bar::Instance; }, 1));

  Child::Tap(button);
  // The first tap has already chosen the level, so neither another button nor the back key may
  // change where the menu goes.
  Child::Tap("Level 2.2");
  Child::PressBack();
  EXPECT_FALSE(Engine::IsQuitting());
  EXPECT_TRUE(Child::WaitForScene("Rotation3"));
}

TEST(Menu, SwipesStopAtTheEndsHoweverQuickTheyAre) {
  OpenMenu(kRumi);
  // 5.5 units are too few to turn to the next character; the other tests use 7.
  DragPanel(5.5f);
  Settle();
  EXPECT_EQ(OpenCharacter(), kRumi);

  // Only one character lies before Rumi, so five of the six swipes have nowhere to go. They follow
  // each other without a pause, and the index, the carousel, the name and the panel must still
  // agree at the end.
  for (int swipe = 0; swipe < 6; ++swipe) DragPanel(7, 0.03f);
  Settle();
  EXPECT_EQ(OpenCharacter(), kOlu);
  EXPECT_EQ(TheMenu().horizontalScroll->centered_index, kOlu);
  EXPECT_EQ(TheMenu().popUp->charName.label->text, "Olu");
  EXPECT_NEAR(TheMenu().popUp->panelTransform->Position().x, 0, 1e-3);
}

TEST(Menu, APopUpClosedInMidSwipeOpensInItsPlace) {
  OpenMenu(kMomo);
  DragPanel(7);
  Child::Wait(0.33f);
  const Node& panel = *TheMenu().popUp->panelTransform;
  Child::Tap("Close");
  ASSERT_EQ(OpenCharacter(), -1);
  // Makes sure that the panel was closed away from the middle, since the check for 0 below would
  // otherwise prove nothing.
  ASSERT_LT(panel.Position().x, -1);

  Settle();
  TapCentreCard();
  // The swipe had already moved the choice from 5 to 4 when the pop-up was closed, so the middle
  // card is Bako's.
  EXPECT_EQ(OpenCharacter(), kBako);
  EXPECT_EQ(panel.Position().x, 0);
}

TEST(Menu, APopUpClosedOnTheWayBackStaysClosedAtTheNextVisit) {
  OpenMenu(kPipo);  // In the middle already, so the carousel does not turn.
  ASSERT_EQ(OpenCharacter(), kPipo);
  Child::Tap("Close");
  Settle();
  // The request for Pipo must be used up by now, or the static would open his pop-up again here.
  ManagerScenes::ReloadScene();
  Settle();
  EXPECT_EQ(OpenCharacter(), -1);
}

TEST(Menu, OnATabletThePopUpFitsAndInvitesATap) {
  OpenMenu(kOlu, {.screen = {1024, 768}});
  const Menu::PopUp& popUp = *TheMenu().popUp;
  // The lip leaves half a unit of the view's width free in all.
  EXPECT_NEAR(popUp.panelFrame.lip->Bounds().Width(), popUp.cam->ViewSize().x - 0.5f, 0.01f);

  const auto grew = [](const auto& button) { return button->animator->State() == "Grow"; };
  // Counting the 0.6 s in OpenMenu, the buttons are still at rest after 4.6 s and all growing
  // after 8.2 s.
  Child::Wait(4);
  EXPECT_TRUE(std::ranges::none_of(popUp.buttons, grew));
  Child::Wait(3.6f);
  EXPECT_TRUE(std::ranges::all_of(popUp.buttons, grew));
}

TEST(Menu, TheCounterFindsItsCornerAgainAfterQuickOpeningsAndALevel) {
  OpenMenu();
  const Vec2 home = CounterPlace();
  // The waits are shorter than the slides, so the counter is sent off again before it is home.
  // Taking its place at that moment for its corner would shift it a little with each visit.
  for (int visit = 0; visit < 2; ++visit) {
    Child::Tap(Screen::Size() / 2);
    Child::Wait(0.3f);
    Child::Tap("Close");
    Child::Wait(0.06f);
  }
  Settle();
  EXPECT_LT(Distance(CounterPlace(), home), 0.1f);
  EXPECT_TRUE(IsShowing("Options"));

  StubLevelScene("Runner00");
  TapCentreCard();
  EXPECT_LT(Distance(CounterPlace(), ScreenPoint(*TheMenu().resourcesHolder)), 0.1f);
  Child::Tap("Level 0.0");
  ASSERT_TRUE(Child::WaitForScene("Runner00"));
  Child::PressBack();
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  // The back key, unlike the level's own Back button, returns to the menu without a pop-up, so the
  // counter belongs in its corner.
  ASSERT_EQ(OpenCharacter(), -1);
  EXPECT_LT(Distance(CounterPlace(), home), 0.1f);
}

TEST(Menu, TheCounterCountsInWholeNumbers) {
  OpenMenu();
  Resources& counter = *Resources::Instance();
  counter.SetAmount(2, 10);
  counter.SetAmount(2, 25, 1.f);
  // Halfway from 10 to 25 is 17.5, which must show as 17.
  Child::Wait(0.5f);
  EXPECT_EQ(counter.texts[2]->text, "17");
  Settle();
  EXPECT_EQ(counter.texts[2]->text, "25");
}

TEST(Menu, ACastWhoseRigLoopsIsLeftOutWithOneLine) {
  Assets::StandIn("rigs/cast.json",
                  Damaged(Assets::Read("rigs/cast.json").value(), Damage::LoopedRig));
  OpenMenu();
  TapCentreCard();
  // Drawing a picture makes sure that the damaged cast gets through rendering too, and not only
  // through loading.
  Screen::Capture();
  EXPECT_EQ(OpenCharacter(), kPipo);
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre(testing::HasSubstr(R"(rigs/cast.json has a bone "bone" that hangs)")));
}

TEST(Menu, TheBarCarriesTheChildToTheMapOnceAndBack) {
  OpenMenu();
  StubMapScene();
  std::vector<std::string> loads;
  Scenes::loaded.Add([&loads](Node& scene, Scenes::Mode) { loads.push_back(scene.name); });
  // The same bar goes along into the map, so this reference is still used after the load. The map
  // adds a bar of its own, yet only one may remain.
  const Ref<Bar> bar = Bar::Instance;

  Child::Tap("BarButton");
  Child::Tap(Vec2{667, 600});
  EXPECT_EQ(OpenCharacter(), -1);
  for (int frame = 0; frame < 60 && loads.empty(); ++frame) {
    bar->GoMenu();  // Refused up to the very frame of the load.
    Child::Frame();
  }
  Child::Wait(2);
  EXPECT_THAT(loads, ElementsAre("Map"));
  EXPECT_EQ(Scenes::FindAll<Bar>().size(), 1u);
  EXPECT_EQ(bar->buttonTreeSprite->color.a, 1);
  EXPECT_GT(ScreenPoint(*bar->button).y, 650);

  // The stub map gives the bar's button nothing to do, so the way back is set here.
  bar->callbackButtonAction = [bar] { bar->GoMenu(); };
  Child::Tap("BarButton");
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Narrations(), testing::Contains("menu_back_to_grove"));
  Child::Tap(Screen::Size() / 2 + Vec2{0, 150});  // On a card that the hedge still hides.
  Child::Wait(2);
  EXPECT_EQ(OpenCharacter(), -1);
  TapCentreCard();
  EXPECT_EQ(OpenCharacter(), kPipo);
}

}  // namespace
