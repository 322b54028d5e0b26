#pragma once

#include <string>
#include <vector>

#include "core/v4.h"
#include "platform/services/device.h"

// The names of these records and their members are those of the save file.

/// The wins of one level scene.
struct Score {
  std::string level;
  int score = 0;  ///< The best one.
  int counter = 0;

  bool operator==(const Score&) const = default;
};

/// An adopted pet.
struct V2 {
  static constexpr int kNeedBars = 3;

  int id = 0;     ///< Before using it as an index, ask ManagerItems::IsInCatalogue.
  int state = 0;  ///< How many of its need bars are empty.

  bool operator==(const V2&) const = default;
};

/// A date and time in UTC.
struct DateParse {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateParse From(UtcSeconds time);

  /// Whether the calendar has this moment, in the years 1 to 9999.
  bool IsValid() const;
  UtcSeconds asDate() const;

  bool operator==(const DateParse&) const = default;
};

/// All progress of the one player.
struct User {
  std::string Name = " ";
  std::string Language = "en";
  int Money = 0;
  std::vector<Score> Scores;  ///< In the order of their first win.
  std::vector<int> Items;     ///< The ids of the adopted pets, ascending.
  bool FirstTime = true;
  bool Muted = false;
  bool Advertisment = true;  ///< Whether ads may be shown to this player.
  V4 resources;
  std::vector<V2> tamagochiAnimals;
  DateParse lastMapDate;
  bool firstTimeMap = false;
  bool firstTimeTamagochi = false;

  bool operator==(const User&) const = default;
};
