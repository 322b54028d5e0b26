#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/user.h"
#include "platform/base/event.h"

/// Owns the player record for the whole run, and its save file.
class ManagerUser {
 public:
  /// Raised before the record is written, so that a handler can still change it.
  static inline Event<> OnDataSave;
  static inline Event<> OnDataLoad;
  static inline Event<> OnDataErase;
  static inline Event<> OnChangeLenguage;
  static inline Event<const Score&> OnScoreLevel;

  /// True once DataLoad() has filled UserInfo.
  static inline bool READY = false;

  /// Read and changed in place. A change lasts only once DataSave() has followed.
  static inline User UserInfo;

  /// Loads the record, or creates and saves a new player's. A file that cannot be read is kept
  /// beside the save under a name with "damaged".
  static User& DataLoad();

  /// Rewrites the whole file, or leaves it as it was when the disk is full or the folder cannot be
  /// written; the record in memory plays on, and the next save tries again.
  static void DataSave();

  /// Deletes the save files. The record in memory stays.
  static void DataErase();

  static std::string SavePath();

  /// The code of the language on offer that suits the device best.
  static std::string GetUserLanguage();

  /// Saves and reloads the narrations. A code that is not on offer changes nothing.
  static void ChangeLanguage(const std::string& leng);

  /// Records a win, keeping the best score, and saves.
  static Score ScoreLevel(int score, const std::string& level);
  static std::optional<Score> GetScoreLevel(std::string_view level);

  /// Refuses amounts of which any is negative. Does not save.
  static bool AddResources(V4 amounts);

  /// May leave a debt. Does not save.
  static bool SubResources(V4 amounts);

  /// Records an adopted pet and saves; false when it was adopted already.
  static bool AddItem(int id);

  /// Records now as the last visit to the map, and saves.
  static void TimeStamp();

  static void PrintUserInfo();
};
