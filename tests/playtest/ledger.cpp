/*
 * Counts wins, recorded scores and gifts by scene as the game's events report them, and keeps a
 * copy of the scores and pets last seen. Check compares the counts with each other and the live
 * record with the copy, then renews the copy; CheckSaveFile compares the record with what is on
 * the disk. A win that comes before the ledger is made is not counted.
 */
#include "playtest/ledger.h"

#include <algorithm>

#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "core/save_file.h"
#include "kit/level.h"
#include "menu/finish/finish_screen.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace {

/// The wins of `before` that `after` has lost or lowered, by name.
std::vector<std::string> Lost(const std::vector<Score>& before, const std::vector<Score>& after) {
  std::vector<std::string> lost;
  for (const Score& old : before) {
    const auto now = std::ranges::find(after, old.level, &Score::level);
    // A higher score or counter is fine; a drop in either one counts as a loss, even if the other
    // has risen.
    if (now == after.end() || now->score < old.score || now->counter < old.counter)
      lost.push_back(old.level);
  }
  return lost;
}

// Looks for presence, not number: a single 3 in `all` satisfies two in `some`.
bool Includes(const std::vector<int>& all, const std::vector<int>& some) {
  return std::ranges::all_of(some, [&](int id) { return std::ranges::count(all, id) > 0; });
}

}  // namespace

Ledger::Ledger() {
  Level::OnEnd.Add(this, [this](Level& level) {
    if (level.victory) ++wins_[ManagerScenes::activeScene];
  });
  ManagerUser::OnScoreLevel.Add(this, [this](const Score& score) { ++scorings_[score.level]; });
  Menu::FinishScreen::OnClickReward.Add(
      this, [this](Menu::FinishScreen&) { ++gifts_[ManagerScenes::activeScene]; });
  // Erasing is a grown-up's tool: what it takes is not lost by play.
  ManagerUser::OnDataErase.Add(this, [this] { Remember(); });
  // Wins and pets that were there at the start are guarded from the first Check on.
  Remember();
}

void Ledger::Remember() {
  scores_ = ManagerUser::UserInfo.Scores;
  pets_ = ManagerUser::UserInfo.Items;
}

void Ledger::Check() {
  // Compares names as well as counts, so a score recorded under another level's name is caught
  // even when the totals agree.
  if (scorings_ != wins_) Log::Error("The wins and the scores recorded for them differ");
  for (const auto& [scene, gifts] : gifts_) {
    if (gifts > wins_[scene]) Log::Error("The gift of {} was paid {} times", scene, gifts);
  }
  for (const std::string& level : Lost(scores_, ManagerUser::UserInfo.Scores))
    Log::Error("The win of {} was lost", level);
  if (!Includes(ManagerUser::UserInfo.Items, pets_)) Log::Error("An adopted pet was lost");
  // Renewed even after a fault, so each loss is logged once and not at every later call.
  Remember();
}

void Ledger::CheckSaveFile() const {
  const std::optional<std::string> bytes = Files::Read(ManagerUser::SavePath());
  if (!bytes) return Log::Error("There is no save file to check");
  const User saved = SaveFile::Decode(*bytes, ManagerUser::UserInfo);
  if (saved.Scores != ManagerUser::UserInfo.Scores || saved.Items != ManagerUser::UserInfo.Items)
    Log::Error("The save file does not hold the wins and pets of the record in memory");
}
