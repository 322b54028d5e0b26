#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A JSON value that never changes and is cheap to copy. Whatever is absent reads as null, so
/// lookups can be chained: `Json::Load("games/songs.json")["songs"][0]["name"].AsString()`.
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  enum class Layout { Compact, Indented };

  /// Nothing when the text is malformed or nests deeper than any honest document.
  static std::optional<Json> Parse(std::string_view text);

  /// Logs an error and gives null when the asset is missing or malformed.
  static Json Load(std::string_view assetName);

  Json() = default;
  Json(bool value);
  Json(int value);
  Json(double value);
  Json(std::string value);
  Json(const char* value);
  static Json Array(std::vector<Json> items);
  static Json Object(std::vector<Member> members);

  /// The text of the value, with members in their order.
  std::string Write(Layout layout = Layout::Compact) const;

  Json operator[](std::string_view name) const;
  Json operator[](int index) const;

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;

  /// Empty unless this is an array.
  std::vector<Json> Items() const;

  /// In document order; empty unless this is an object.
  std::vector<Member> Members() const;

  // Each gives the fallback for a value of another type, or for a number that does not fit.
  float AsFloat(float fallback = 0) const;
  int AsInt(int fallback = 0) const;
  bool AsBool(bool fallback = false) const;
  std::string AsString(std::string fallback = {}) const;

  /// The number, when it is a whole one that an int holds: 2 and 2.0, but not 2.5 or "2".
  std::optional<int> AsWhole() const;
  /// The number, when it is finite and from `min` to `max`: every number that content gives a
  /// game is read through a range that the game can draw, so that 1e30 or 1e-30 is refused.
  std::optional<float> AsFloatIn(float min, float max) const;

 private:
  struct Value;

  template <class T>
  const T* Get() const;

  std::shared_ptr<const Value> value_;
};
