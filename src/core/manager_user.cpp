/*
 * Loads, changes and saves the one player record held in memory. DataLoad() has to come first: it
 * fills UserInfo from the save file or with a new player, and until then DataSave() refuses to
 * write. Scores, adopted pets, the language and the map visit are saved by the method that changes
 * them, while resources wait for a later DataSave(). Events announce loading, saving, erasing, a
 * new language and a recorded score.
 */
#include "core/manager_user.h"

#include <algorithm>
#include <limits>

#include "core/main_config.h"
#include "core/manager_sound.h"
#include "core/save_file.h"
#include "platform/services/analytics.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf.h"

namespace {

constexpr size_t kLargestSave = 4 << 20;

/// Until the first load there is no record, and a save would replace the player's with a blank.
bool hasRecord = false;

// With the folder D and a game named G, the ending "binary" gives D/Saves/UserInfoG.binary.
std::string SaveName(const std::string& folder, std::string_view ending) {
  return fmt::format("{}/Saves/UserInfo{}.{}", folder, MainConfig::GameName, ending);
}

User NewPlayer() {
  return {.Language = ManagerUser::GetUserLanguage(),
          .lastMapDate = DateParse::From(Device::UtcNow()),
          .firstTimeMap = true,
          .firstTimeTamagochi = true};
}

// Takes the first free number, so files set aside earlier are not replaced: with damaged-1 there,
// the next becomes damaged-2. The empty name makes the loop run at least once.
void SetAside(const std::string& path, std::string_view fault) {
  std::string kept;
  for (int number = 1; kept.empty() || Files::Exists(kept); ++number) {
    kept = SaveName(Files::DataFolder(), fmt::format("damaged-{}.binary", number));
  }
  if (Files::Rename(path, kept)) {
    Log::Error("The save file is damaged ({}); kept as {}", fault, kept);
  } else {
    Log::Error("The save file is damaged ({}); it stays as it is", fault);
  }
}

// Gives nothing when there is no file or when its content was refused; just the second case sets
// the file aside. NewPlayer() supplies what a readable file lacks.
std::optional<User> ReadSave(const std::string& path) {
  if (!Files::Exists(path)) return std::nullopt;
  try {
    if (const auto bytes = Files::Read(path, kLargestSave)) {
      return SaveFile::Decode(*bytes, NewPlayer());
    }
    SetAside(path, "it is unreadable or too large");
  } catch (const Nrbf::FormatError& fault) {
    SetAside(path, fault.what());
  }
  return std::nullopt;
}

}  // namespace

User& ManagerUser::DataLoad() {
  const std::optional<User> saved = ReadSave(SavePath());
  UserInfo = saved.value_or(NewPlayer());
  // Has to be set before the save below, which would otherwise be refused.
  hasRecord = true;
  if (!saved) DataSave();
  READY = true;
  OnDataLoad();
  return UserInfo;
}

void ManagerUser::DataSave() {
  if (!hasRecord) return Log::Error("The player record cannot be saved before it is loaded");
  // A handler must not save in its turn: that would raise this event again from within itself.
  OnDataSave();
  Files::Write(SavePath(), SaveFile::Encode(UserInfo));
}

void ManagerUser::DataErase() {
  if (Files::Delete(SavePath())) OnDataErase();
  if (Files::Delete(SaveName(Files::ApplicationFolder(), "json"))) OnDataErase();
}

std::string ManagerUser::SavePath() { return SaveName(Files::DataFolder(), "binary"); }

std::string ManagerUser::GetUserLanguage() {
  switch (Device::Language()) {
    using enum SystemLanguage;
    case Basque:
    case Catalan:
    case Spanish:
      return "es";
    case Belarusian:
    case Russian:
    case Ukrainian:
      return "ru";
    case French:
      return "fr";
    case German:
      return "de";
    case Italian:
      return "it";
    case Portuguese:
      return "pt";
    default:
      return "en";
  }
}

void ManagerUser::ChangeLanguage(const std::string& leng) {
  if (!MainConfig::OffersLanguage(leng)) return Log::Debug("Not found!");
  // Sent before the assignment, while UserInfo still holds the old language.
  AnalyticsLog::Send("language_change", {{"from", UserInfo.Language}, {"to", leng}});
  Log::Debug("Language changed to: {}", leng);
  UserInfo.Language = leng;
  DataSave();
  ManagerSound::UnloadNarrations();
  ManagerSound::LoadNarrations();
  OnChangeLenguage();
}

// A level's first win adds an entry with counter 0, which is then raised to 1. With a best of 80,
// a score of 50 leaves the 80 and still counts the win.
Score ManagerUser::ScoreLevel(int score, const std::string& level) {
  std::vector<Score>& scores = UserInfo.Scores;
  auto entry = std::ranges::find(scores, level, &Score::level);
  if (entry == scores.end()) entry = scores.insert(entry, {level, score, 0});
  entry->score = std::max(entry->score, score);
  if (entry->counter < std::numeric_limits<int>::max()) ++entry->counter;
  // A copy, because a handler of the save event may change Scores and leave the iterator dangling.
  const Score recorded = *entry;
  DataSave();
  OnScoreLevel(recorded);
  return recorded;
}

std::optional<Score> ManagerUser::GetScoreLevel(std::string_view level) {
  const auto entry = std::ranges::find(UserInfo.Scores, level, &Score::level);
  return entry == UserInfo.Scores.end() ? std::nullopt : std::optional(*entry);
}

bool ManagerUser::AddResources(V4 amounts) {
  // Asks whether every amount is at least 0. A NaN fails that comparison too and is refused.
  if (!amounts.Covers({})) return false;
  UserInfo.resources += amounts;
  return true;
}

bool ManagerUser::SubResources(V4 amounts) {
  UserInfo.resources -= amounts;
  return true;
}

bool ManagerUser::AddItem(int id) {
  std::vector<int>& items = UserInfo.Items;
  if (std::ranges::find(items, id) != items.end()) return false;
  // Keeps the ids ascending: 7 goes between 5 and 9.
  items.insert(std::ranges::upper_bound(items, id), id);
  DataSave();
  return true;
}

void ManagerUser::TimeStamp() {
  UserInfo.lastMapDate = DateParse::From(Device::UtcNow());
  DataSave();
}

void ManagerUser::PrintUserInfo() {
  std::string games;
  for (const Score& entry : UserInfo.Scores) {
    games += fmt::format("{}: {}; ", entry.level, entry.score);
  }
  Log::Debug("Name: {}", UserInfo.Name);
  Log::Debug("Language: {}", UserInfo.Language);
  Log::Debug("Dinero: {}", UserInfo.Money);
  Log::Debug("Games: {}", games);
}
