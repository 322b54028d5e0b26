/*
 * Runs the player record through its life on disk: creation from the device's locale, changes,
 * reload, erasure, damage, failed writes and a kill in the middle of a save. user is the live
 * record in memory, while Saved decodes the file afresh, and comparing the two shows which calls
 * write and which only change memory. DataLoad has to come before DataSave, which otherwise
 * reports an error and leaves the file alone.
 */
#include "core/manager_user.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/manager_money.h"
#include "core/save_file.h"
#include "platform/base/random.h"
#include "platform/services/analytics.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

User& user = ManagerUser::UserInfo;

std::string SavePath() { return Files::DataFolder() + "/Saves/UserInfoMarble.binary"; }
User Saved() { return SaveFile::Decode(Files::Read(SavePath()).value(), {}); }

TEST(ManagerUser, ANewPlayerIsSavedInTheDevicesLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ca_ES.UTF-8", "es"}, {"eu_ES", "es"},       {"es_MX", "es"}, {"uk_UA", "ru"},
      {"be_BY", "ru"},       {"pt_BR.UTF-8", "pt"}, {"de_AT", "de"}, {"fr", "fr"},
      {"it_IT", "it"},       {"ko_KR", "en"},       {"C", "en"}};
  // LANGUAGE can outrank LANG, so a value from the machine running the tests could hide the cases.
  unsetenv("LANGUAGE");
  for (const auto& [locale, code] : cases) {
    setenv("LANG", locale, true);
    ManagerUser::DataErase();
    ManagerUser::DataLoad();
    EXPECT_EQ(Saved().Language, code) << locale;
  }
  EXPECT_TRUE(ManagerUser::READY && user.firstTimeMap && user.firstTimeTamagochi);
  EXPECT_NEAR(user.lastMapDate.asDate(), Device::UtcNow(), 60);
}

TEST(ManagerUser, ProgressIsSavedAndComesBack) {
  ManagerUser::DataLoad();
  std::vector<Score> announced;
  ManagerUser::OnScoreLevel.Add([&](const Score& score) { announced.push_back(score); });
  ManagerUser::ScoreLevel(120, "Flow3");
  ManagerUser::ScoreLevel(80, "Flow3");
  EXPECT_THAT(Saved().Scores, ElementsAre(Score{"Flow3", 120, 2}));
  // Listeners get the best score with the raised count, so the 80 is announced as 120.
  EXPECT_THAT(announced, ElementsAre(Score{"Flow3", 120, 1}, Score{"Flow3", 120, 2}));
  EXPECT_FALSE(ManagerUser::GetScoreLevel("flow3"));

  for (const int id : {7, 2, 5}) EXPECT_TRUE(ManagerUser::AddItem(id));
  EXPECT_FALSE(ManagerUser::AddItem(5));
  EXPECT_THAT(user.Items, ElementsAre(2, 5, 7));

  EXPECT_TRUE(ManagerUser::AddResources({1, 2, 3, 4}));
  // One negative amount refuses the whole call: w stays 4 instead of becoming 14.
  EXPECT_FALSE(ManagerUser::AddResources({0, 0, -1, 10}));
  ManagerUser::SubResources({5, 0, 0, 0});
  EXPECT_EQ(user.resources, (V4{-4, 2, 3, 4}));
  // Resources may go below zero, 1 - 5 being -4, and neither adding nor subtracting has written
  // them to the file.
  EXPECT_EQ(Saved().resources, V4());

  const UtcSeconds before = user.lastMapDate.asDate();
  Device::AdvanceClock(86'400);
  ManagerUser::TimeStamp();
  // Emptying memory proves that the values come back from the file, which TimeStamp wrote.
  const User expected = std::exchange(user, {});
  EXPECT_EQ(ManagerUser::DataLoad(), expected);
  EXPECT_NEAR(user.lastMapDate.asDate() - before, 86'400, 60);
}

TEST(ManagerUser, SaveHandlersRunFirstAndErasingKeepsTheRecord) {
  ManagerUser::OnDataSave.Add([] { ++user.Money; });
  int erased = 0;
  ManagerUser::OnDataErase.Add([&] { ++erased; });
  ManagerUser::DataLoad();
  EXPECT_EQ(Saved().Money, 1);
  ManagerUser::DataErase();
  // With no file left the second erase announces nothing, while the record in memory stays and can
  // be saved again.
  ManagerUser::DataErase();
  EXPECT_EQ(erased, 1);
  EXPECT_FALSE(Files::Exists(SavePath()));
  ManagerUser::DataSave();
  EXPECT_EQ(Saved().Money, 2);
}

TEST(ManagerUser, OnlyALanguageOnOfferIsTakenAndReported) {
  AnalyticsLog::SetCollectionEnabled(true);
  ManagerUser::DataLoad();
  ManagerUser::ChangeLanguage("KO");
  EXPECT_EQ(user.Language, "en");
  ManagerUser::ChangeLanguage("ko");
  EXPECT_EQ(Saved().Language, "ko");
  const Json onlyEvent = Json::Parse(Files::Read(AnalyticsLog::Path()).value()).value();
  EXPECT_EQ(onlyEvent["event"].AsString(), "language_change");
  EXPECT_EQ(onlyEvent["parameters"].Write(), R"({"from":"en","to":"ko"})");
}

TEST(ManagerUser, EachDamagedFileIsKept) {
  // An empty file counts as damaged too. Each is kept under the next number, and a new record
  // takes its place.
  for (const char* bytes : {"first", ""}) {
    Files::Write(SavePath(), bytes);
    EXPECT_TRUE(ManagerUser::DataLoad().firstTimeMap);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(Saved(), user);
  }
  const std::string kept = Files::DataFolder() + "/Saves/UserInfoMarble.damaged-";
  EXPECT_EQ(Files::Read(kept + "1.binary"), "first");
  EXPECT_EQ(Files::Read(kept + "2.binary"), "");
}

TEST(ManagerUser, ASaveThatCannotBeMadeLeavesTheOldFile) {
  Files::Write(SavePath(), SaveFile::Encode({.Money = 5}));
  ManagerUser::DataSave();
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("before it is loaded")));

  ManagerUser::DataLoad().Money = 6;
  // Without this the signal for passing the size limit would end the process; ignored, it lets the
  // write fail with an error.
  signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, since a lowered hard limit could not be raised again without
  // privilege.
  const rlimit fullDisk{100, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  ManagerUser::DataSave();
  ManagerUser::DataSave();  // A full disk is told once, not at every save.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
  EXPECT_EQ(Saved().Money, 5);
  ManagerUser::DataSave();
  EXPECT_EQ(Saved().Money, 6);
}

TEST(ManagerUser, BeingKilledWhileSavingLeavesTheOldRecordOrTheNew) {
  ManagerUser::DataLoad();
  for (int round = 0; round < 100; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves this loop only through a failed report or the kill, so it does not run on
    // into the parent's code.
    while (child == 0) {  // Reports each save before it begins.
      ++user.Money;
      if (write(reports[1], &user.Money, sizeof user.Money) < 0) _exit(1);
      ManagerUser::DataSave();
    }
    // The parent's copy of the write end must be closed, or the draining read below would never
    // see the end of the pipe.
    close(reports[1]);
    int begun = 0;
    ASSERT_GT(read(reports[0], &begun, sizeof begun), 0);
    // Times one whole save, so that the kill falls anywhere in the next on a disk of any speed.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_GT(read(reports[0], &begun, sizeof begun), 0);
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * Random::Float(0, 1));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports[0], &begun, sizeof begun) > 0) continue;
    close(reports[0]);
    // If the last report was 8, the file must hold 7 or 8: the previous save complete or this one,
    // not a mixture.
    ASSERT_THAT(ManagerUser::DataLoad().Money, testing::AnyOf(begun - 1, begun));
  }
}

TEST(ManagerMoney, StaysWithinItsBoundsAndSaves) {
  ManagerUser::DataLoad();
  ManagerMoney::MaximumMoney = 10;
  ManagerMoney::Add(4);
  ManagerMoney::substract(9);
  EXPECT_EQ(ManagerMoney::Money, 0);
  ManagerMoney::Add(25);
  ManagerMoney::substract(3);
  // 4 - 9 stops at 0, and 25 at 10. The file still holds 10 because substract changes only memory.
  EXPECT_EQ(Saved().Money, 10);
}

}  // namespace
