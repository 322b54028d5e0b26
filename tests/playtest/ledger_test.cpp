/*
 * Breaks the books on purpose, one way in each test, and expects the ledger to log exactly the
 * matching error; fair play must log none. Each test starts from one win of a stub level, so every
 * count for Memory2 begins at one.
 */
#include "playtest/ledger.h"

#include "menu/finish/finish_screen.h"
#include "menu/shell.h"

namespace {

using namespace Shell;
using testing::ElementsAre;
using testing::HasSubstr;

/// A won level with its finish screen, and a ledger that saw the win.
class LedgerOfAWin : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Lobby");
    StubLevelScene("Memory2");
    ManagerScenes::LoadScene("Memory2");
    Settle();
    // Made before the level ends, or its handlers would miss the win.
    ledger_.emplace();
    Child::Find<StubLevel>()->End(true);
    Settle();
  }

  Menu::FinishScreen& Screen() { return *Menu::FinishScreen::Instance; }

  std::optional<Ledger> ledger_;
};

TEST_F(LedgerOfAWin, FindsNothingWrongWithFairPlay) {
  for (int tap = 0; tap < 3; ++tap) Child::Tap(ScreenPoint(*Screen().porDos));
  Settle();
  ledger_->Check();
  ledger_->CheckSaveFile();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(LedgerOfAWin, FindsAGiftPaidTwice) {
  // Raises the event itself, without the button, so two gifts stand against one win.
  Menu::FinishScreen::OnClickReward(Screen());
  Menu::FinishScreen::OnClickReward(Screen());
  ledger_->Check();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("gift of Memory2 was paid 2 times")));
}

TEST_F(LedgerOfAWin, FindsAWinScoredTwice) {
  // A second score with no second win: two against one.
  ManagerUser::ScoreLevel(1, "Memory2");
  ledger_->Check();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("scores recorded")));
}

TEST_F(LedgerOfAWin, FindsALostWinAndALostPet) {
  // The ledger was made before the win, so this call is what puts the win in its copy. Without it
  // the clearing below would go unnoticed.
  ledger_->Check();
  ManagerUser::UserInfo.Scores.clear();
  ledger_->Check();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("win of Memory2 was lost")));

  ManagerUser::AddItem(3);
  // Likewise takes the new pet into the copy before it is removed.
  ledger_->Check();
  ManagerUser::UserInfo.Items.clear();
  ledger_->Check();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("adopted pet was lost")));
}

TEST_F(LedgerOfAWin, FindsASaveFileBehindTheRecord) {
  // Changes the record in memory without saving, so the file lacks pet 5.
  ManagerUser::UserInfo.Items.push_back(5);
  ledger_->CheckSaveFile();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("save file does not hold")));
}

}  // namespace
