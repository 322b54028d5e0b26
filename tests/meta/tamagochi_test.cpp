/*
 * Plays the pet screen by touch and checks how its bars fill and what they pay. VisitTibo saves a
 * record and opens the scene; a test then takes an item from a tray, uses it on the pet, and reads
 * the bar, the animation or the saved resources.
 */
#include "meta/keeper.h"

namespace {

using namespace Keeper;
using enum Tamagochi::Need;

constexpr V4 kReward{5, 5, 5, 5};

void VisitTibo(int emptyBars) {
  // The record and the static count get the same number of empty bars, and both are set before the
  // scene opens.
  SaveRecord({}, {{kTibo, emptyBars}});
  Tamagochi::bars_depleted = emptyBars;
  Child::Open("Tamagochi");
}

float Fill(Tamagochi::Need need) { return ThePet().tamagochiBars[need]->fillImage->fillAmount; }

TEST(Tamagochi, TheThirtiethPatFillsTheHeartAndPaysOnce) {
  VisitTibo(3);
  Pat(5);  // With nothing in hand.
  OpenTray("Heart");
  EXPECT_TRUE(ThePet().hand);
  Child::Tap("Item0");
  EXPECT_FALSE(ThePet().hand);
  // The five pats with an empty hand do not count: 13 + 1 + 15 makes 29, and one more fills the
  // bar.
  Pat(13);
  EXPECT_EQ(ThePet().animalSpine->CurrentAnimation(), "clean");
  Pat(1);
  EXPECT_EQ(ThePet().animalSpine->CurrentAnimation(), "happy");
  Pat(15);
  EXPECT_FALSE(ThePet().IsFull(kHeart));
  Pat(1);
  EXPECT_TRUE(ThePet().IsFull(kHeart));
  Pat(5);
  Child::Wait(4);
  EXPECT_EQ(Fill(kHeart), 1);
  EXPECT_EQ(CounterShows(), kReward);
  EXPECT_EQ(ManagerUser::DataLoad().tamagochiAnimals[0].state, 2);
}

TEST(Tamagochi, TicklingAndTheSpongeFillTheirOwnBars) {
  VisitTibo(3);
  OpenTray("Heart");
  Child::Tap("Item1");
  Rub(39);
  EXPECT_FALSE(ThePet().IsFull(kHeart));
  Rub(2);
  EXPECT_TRUE(ThePet().IsFull(kHeart));

  OpenTray("Water");
  Child::Tap("Item1");
  Shower(5);  // A sponge that is held still cleans nothing.
  EXPECT_LT(Fill(kWater), 0.5f);
  Rub(30);
  // The heart and the water bar have paid one reward each.
  EXPECT_EQ(Record().resources, kReward * 2);
}

TEST(Tamagochi, WaterCountsOnlyOnThePetAndFoodOnlyWhenItArrives) {
  VisitTibo(3);
  OpenTray("Water");
  Child::Tap("Item0");
  Child::Press(OnThePet());
  ThePet().mouseEvents->OnDown.Trigger(true);  // A second press, with no release between.
  Child::Wait(2);
  // Of the five seconds that the press lasts, the two spent on the pet count.
  Child::MoveTo({1300, 50}, 0.02f);
  Child::Wait(3);
  Child::Lift();
  EXPECT_NEAR(Fill(kWater), 0.575f, 0.02f);

  OpenTray("Food");
  Child::Drag(ScreenPoint(*Scenes::Find("Item0")), {100, 700});
  Pat(1);
  Feed("Item1");
  Pat(1);
  Shell::Settle();
  EXPECT_NEAR(Fill(kFood), 0.433f, 0.001f);
}

TEST(Tamagochi, AContentPetEatsButPaysNothing) {
  VisitTibo(0);
  OpenTray("Food");
  for (int i = 0; i < 4; ++i) Feed("Item2");
  EXPECT_EQ(ThePet().animalSpine->CurrentAnimation(), "eat");
  EXPECT_EQ(Fill(kFood), 1);
  EXPECT_EQ(Record().resources, V4());
}

}  // namespace
