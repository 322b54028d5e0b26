/*
 * Lets one list of members serve three walks: the encoder's, the decoder's and the decoder's
 * lookup of simple types. Members() hands the visitor each name with a reference to its member,
 * const if the record is. A new member needs its line here; files written before it lack the name,
 * so the decoder keeps the default.
 */
#pragma once

#include <string_view>

#include "core/user.h"

// How each record is stored: its class name, and its members in the file's order. Writing and
// reading both walk these lists, so they cannot disagree.
namespace SaveFile {

// Just the start of the class name: the encoder appends the item type in brackets, and the decoder
// compares no more than this.
inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

// Has no general body, so a type without a specialisation does not satisfy StoredRecord.
template <class Record>
struct Stored;

template <>
struct Stored<Score> {
  static constexpr char kName[] = "Score";
  static void Members(auto& score, auto visit) {
    visit("level", score.level);
    visit("score", score.score);
    visit("counter", score.counter);
  }
};

template <>
struct Stored<V4> {
  static constexpr char kName[] = "V4";
  static void Members(auto& amounts, auto visit) {
    visit("x", amounts.x);
    visit("y", amounts.y);
    visit("z", amounts.z);
    visit("w", amounts.w);
  }
};

template <>
struct Stored<V2> {
  static constexpr char kName[] = "V2";
  static void Members(auto& pet, auto visit) {
    visit("id", pet.id);
    visit("state", pet.state);
  }
};

template <>
struct Stored<DateParse> {
  static constexpr char kName[] = "DateParse";
  static void Members(auto& date, auto visit) {
    visit("year", date.year);
    visit("month", date.month);
    visit("day", date.day);
    visit("hour", date.hour);
    visit("minute", date.minute);
    visit("second", date.second);
  }
};

template <>
struct Stored<User> {
  static constexpr char kName[] = "User";
  // Names are compared exactly when reading. One changed here is no longer found in files already
  // written, and its member falls back to the default.
  static void Members(auto& user, auto visit) {
    visit("Name", user.Name);
    visit("Language", user.Language);
    visit("Money", user.Money);
    visit("Scores", user.Scores);
    visit("Items", user.Items);
    visit("FirstTime", user.FirstTime);
    visit("Muted", user.Muted);
    visit("Advertisment", user.Advertisment);
    visit("resources", user.resources);
    visit("tamagochiAnimals", user.tamagochiAnimals);
    visit("lastMapDate", user.lastMapDate);
    visit("firstTimeMap", user.firstTimeMap);
    visit("firstTimeTamagochi", user.firstTimeTamagochi);
  }
};

template <class T>
concept StoredRecord = requires { Stored<T>::kName; };

}  // namespace SaveFile
