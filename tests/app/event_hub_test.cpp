/*
 * Drives the app by touch through levels, finish screen, menu and map, and checks what is shown,
 * paid and stored. OpenLevel and Finish put a stub in the level's place, whose End decides the
 * result, while WalkTheRoad uses no stubs. Saved reloads the record, and InAnotherProcess runs a
 * walk whose memory is gone afterwards, so both show what was really written.
 */
#include <signal.h>
#include <sys/resource.h>

#include "menu/drop_down/desplegable2.h"
#include "menu/finish/finish_screen.h"
#include "menu/map_request.h"
#include "menu/shell.h"
#include "platform/storage/files.h"
#include "playtest/player.h"
#include "support/other_process.h"

namespace {

using namespace Shell;
using Menu::FinishScreen;

void OpenLevel(const std::string& scene) {
  Child::Open("Lobby");
  // The stubs must be in place before LoadScene, which would otherwise not find them.
  StubLevelScene(scene);
  StubMapScene();
  ManagerScenes::LoadScene(scene);
  Settle();
}

FinishScreen& Finish(const std::string& scene, bool won) {
  OpenLevel(scene);
  Child::Find<StubLevel>()->End(won);
  Settle();
  return *FinishScreen::Instance;
}

/// The record as the next run will find it.
const User& Saved() {
  // Clears the copy in memory first, or values that were never written could pass the check.
  ManagerUser::UserInfo = {};
  return ManagerUser::DataLoad();
}

void WalkTheRoad() {
  Child::Open("");
  ASSERT_TRUE(Child::WaitForScene("Lobby", 5));
  Child::Tap("Play");
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  for (const char* card : {"Card bako", "Card momo", "Card momo"}) {
    Child::Tap(card);
    Settle();
  }
  Child::Tap("Level 1.0");
  ASSERT_TRUE(Child::WaitForScene("Flow0"));
  EXPECT_FALSE(Menu::Bar::Instance);
  ASSERT_EQ(PlayLevel(), Outcome::Won);
  Settle();
  EXPECT_EQ(FinishScreen::Instance->rewardText->text, "+45");
  EXPECT_FALSE(IsShowing("Back"));

  Child::Tap("Return");
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_FALSE(FinishScreen::Instance);
  ASSERT_EQ(OpenCharacter(), kMomo);
  for (const auto& button : TheMenu().popUp->buttons) {
    EXPECT_EQ(button->completedObject->IsActiveSelf(), button->node().name == "Level 1.0");
  }
}

TEST(EventHub, TheWholeRoadByTouchIsRememberedByTheNextRun) {
  // Only files outlast the other process, so the 45 read below must come from the disk.
  InAnotherProcess(WalkTheRoad);
  Child::Open("Lobby");
  EXPECT_EQ(ManagerUser::UserInfo.resources, (V4{0, 0, 45, 0}));
  EXPECT_TRUE(ManagerUser::GetScoreLevel("Flow0"));
}

TEST(EventHub, ADataFolderThatTakesNothingIsToldOnceAndPlayGoesOn) {
  // A folder that not even the administrator can make, and a full disk.
  const std::string aFile = Files::DataFolder() + "/file";
  Files::Write(aFile, "");
  const std::function<void()> blockings[] = {
      [aFile] { Files::SetDataFolder(aFile + "/data"); },
      [] {
        // A write beyond the limit raises SIGXFSZ, which would end the process; with the signal
        // ignored, the write fails with an error instead. The soft limit of 0 brings this about at
        // the first byte.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &nothing);
      },
  };
  for (const auto& block : blockings) {
    // The folder and the limit hold for a whole process, so each case gets its own.
    InAnotherProcess([&block] {
      block();
      WalkTheRoad();
      // Exactly one error, however many saves the walk tries.
      EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Play goes on")));
    });
  }
}

TEST(EventHub, TheGiftPaysOnceForEachVictory) {
  FinishScreen& screen = Finish("Memory2", true);
  // Taken while the gift is there: it vanishes after a tap, and the later taps must still land on
  // its place.
  const Vec2 gift = ScreenPoint(*screen.porDos);
  for (int tap = 0; tap < 3; ++tap) Child::Tap(gift);
  EXPECT_GT(screen.rewardBurst->ParticleCount(), 0);
  EXPECT_FALSE(IsShowing("Gift"));
  Settle();
  EXPECT_EQ(screen.rewardText->text, "+150");
  EXPECT_EQ(Saved().resources, (V4{150, 0, 0, 0}));

  Child::Tap("Replay");
  ASSERT_TRUE(Child::WaitForScene("Memory2"));
  EXPECT_TRUE(IsShowing("Back"));
  Child::Find<StubLevel>()->End(true);
  Settle();
  Child::Tap("Gift");
  // Two victories at 150 each; the three taps after the first one paid once.
  EXPECT_EQ(Saved().resources, (V4{300, 0, 0, 0}));
}

TEST(EventHub, AWinReachesTheDiskOnlyWithItsReward) {
  OpenLevel("Flow3");
  std::vector<V4> savedWithTheWin;
  // A save with the win but before the payment would put an entry of zeros ahead of the 90, and
  // the list would no longer match.
  ManagerUser::OnDataSave.Add([&savedWithTheWin] {
    if (ManagerUser::GetScoreLevel("Flow3"))
      savedWithTheWin.push_back(ManagerUser::UserInfo.resources);
  });
  Child::Find<StubLevel>()->End(true);
  EXPECT_THAT(savedWithTheWin, testing::ElementsAre(V4{0, 0, 90, 0}));
}

TEST(EventHub, ADefeatPaysNothingAndOffersNoGift) {
  FinishScreen& screen = Finish("Runner13", false);
  EXPECT_TRUE(screen.badText->IsActiveInScene());
  EXPECT_FALSE(screen.rewardText);
  EXPECT_FALSE(IsShowing("Gift"));
  EXPECT_FALSE(IsShowing("World"));
  EXPECT_EQ(screen.animalIndex, kPipo);
  EXPECT_EQ(Saved().resources, V4{});
  EXPECT_FALSE(ManagerUser::GetScoreLevel("Runner13"));
}

TEST(EventHub, AWinWithoutARewardRowIsRecordedAndShowsZero) {
  FinishScreen& screen = Finish("Memory", true);
  EXPECT_EQ(screen.rewardText->text, "+0");
  EXPECT_EQ(screen.animalIndex, kOlu);
  EXPECT_EQ(Saved().resources, V4{});
  // Read after Saved has reloaded the record, so this checks the stored win and not the one in
  // memory.
  EXPECT_TRUE(ManagerUser::GetScoreLevel("Memory"));
}

TEST(EventHub, NextLeadsOnAndAfterTheLastLevelBackToThePopUp) {
  Finish("Dots3", true);
  // Next loads Dots4, so its stub has to exist before the tap.
  StubLevelScene("Dots4");
  Child::Tap("Next");
  ASSERT_TRUE(Child::WaitForScene("Dots4"));
  Child::Find<StubLevel>()->End(true);
  Settle();
  Child::Tap("Next");
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_EQ(OpenCharacter(), kLulu);
}

TEST(EventHub, TheWorldButtonComesWithAnAffordablePetAndAsksTheMapForOne) {
  OpenLevel("Maze0");
  // Added before the win, so that the finish screen finds a pet within reach when it opens.
  ManagerUser::AddResources({900, 900, 900, 900});
  Child::Find<StubLevel>()->End(true);
  Settle();
  Child::Tap("World");
  EXPECT_TRUE(Child::WaitForScene("Map"));
  EXPECT_EQ(Menu::MapRequest::animalToShow, 4);
}

TEST(EventHub, AWinWhileLeavingIsPaidButOpensNoFinishScreen) {
  OpenLevel("Counting1");
  int opened = 0;
  FinishScreen::OnStarted.Add([&opened](FinishScreen&) { ++opened; });
  Child::Tap("Back");
  // Long enough for Back to begin, short enough that the level is still there to be won.
  Child::Wait(0.2f);
  Child::Find<StubLevel>()->End(true);
  ASSERT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(OpenCharacter(), kBako);
  EXPECT_EQ(Saved().resources, (V4{0, 60, 0, 0}));
}

TEST(EventHub, ALevelSpeaksAtItsStartButNotAtARestart) {
  OpenLevel("Maze0");
  ManagerScenes::ReloadScene();
  Child::Frame();
  EXPECT_THAT(Narrations(), testing::ElementsAre("name_momo"));
  Child::Find<StubLevel>()->Restart();
  EXPECT_THAT(Narrations(), testing::IsEmpty());
  // Two loads of the scene must leave one background in the list, not two.
  ASSERT_EQ(ManagerSound::BackgroundsL.size(), 1u);
  EXPECT_EQ(ManagerSound::BackgroundsL[0]->clip.Name(), "momo");
}

TEST(EventHub, AMutedStartShowsOnTheIconAndTheToggleIsStored) {
  ManagerUser::DataLoad().Muted = true;
  ManagerUser::DataSave();
  OpenMenu();
  const Desplegable2& dropDown = *Desplegable2::Instance();
  EXPECT_EQ(dropDown.soundImage->sprite, dropDown.soundOff);

  Child::Tap("Options");
  Settle();
  // The record starts muted, so the first tap turns the sound on. Saved reloads the record each
  // time, and the next tap starts from the stored value.
  for (const bool muted : {false, true}) {
    Child::Tap("Sound");
    EXPECT_EQ(dropDown.soundImage->sprite, muted ? dropDown.soundOff : dropDown.soundOn);
    EXPECT_EQ(Saved().Muted, muted);
  }
}

}  // namespace
