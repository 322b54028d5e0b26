/*
 * Turns JSON text into a tree of shared, unchanging values and back. Parsing sends the library's
 * events to a builder, which keeps a stack of open containers and wraps each one into a `Json`
 * when it closes. Null is an empty pointer, so the typed getter gives nullptr both for null and
 * for another type, and the lookups and conversions rest on that. Writing goes the other way,
 * through a tree of the library's own.
 */
#include "platform/storage/json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

// Has no alternative for null, which is a `Json` without a `Value`. Every number is a double,
// whether it was written whole or not.
struct Json::Value {
  std::variant<bool, double, std::string, std::vector<Json>, std::vector<Member>> data;
};

namespace {

constexpr size_t kMaxDepth = 64;
constexpr int kIndent = 2;

using Library = nlohmann::ordered_json;

/// Builds the tree from the parser's events. The library's own ordered tree takes quadratic time
/// over a wide object and cannot refuse a deep one.
class Builder : public Library::json_sax_t {
 public:
  Json root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  // A double holds whole numbers exactly only up to 2^53; 9007199254740993 becomes
  // 9007199254740992.
  bool number_integer(int64_t value) override { return Add(static_cast<double>(value)); }
  bool number_unsigned(uint64_t value) override { return Add(static_cast<double>(value)); }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(); }
  bool start_array(size_t) override { return Open(); }
  bool parse_error(size_t, const std::string&, const Library::exception&) override { return false; }

  // Adds the member with a null value, which the next finished value replaces.
  bool key(std::string& name) override {
    open_.back().members.emplace_back(name, Json());
    return true;
  }
  bool end_object() override { return Close(Json::Object(std::move(open_.back().members))); }
  bool end_array() override { return Close(Json::Array(std::move(open_.back().items))); }

 private:
  struct Container {
    std::vector<Json> items;
    std::vector<Json::Member> members;
  };

  // Returning false stops the parser, so a 65th open container makes the whole text fail.
  bool Open() {
    open_.emplace_back();
    return open_.size() <= kMaxDepth;
  }

  bool Close(Json container) {
    open_.pop_back();
    return Add(std::move(container));
  }

  // Puts a finished value where it belongs: at the root, in the open array or under the newest
  // key. A key comes before each value of an object, so a container without members here must be
  // an array. In {"a":[1]} the 1 goes to the items of the inner container; closing that pops it
  // first, so that the array lands under "a".
  bool Add(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().members.empty()) {
      open_.back().items.push_back(std::move(value));
    } else {
      open_.back().members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

// Must hold before a cast to `Number`, which is undefined for a double out of range. It is false
// for nullptr and for NaN, which fails both comparisons. lowest() is needed because min() of a
// float is the smallest positive one.
template <class Number>
bool Fits(const double* number) {
  return number && *number >= std::numeric_limits<Number>::lowest() &&
         *number <= std::numeric_limits<Number>::max();
}

}  // namespace

template <class T>
const T* Json::Get() const {
  return value_ ? std::get_if<T>(&value_->data) : nullptr;
}

std::optional<Json> Json::Parse(std::string_view text) {
  Builder builder;
  if (!Library::sax_parse(text, &builder)) return std::nullopt;
  return builder.root;
}

Json Json::Load(std::string_view assetName) {
  const std::optional<std::string> text = Assets::Read(assetName);
  const std::optional<Json> json = text ? Parse(*text) : std::nullopt;
  // A document that is just `null` parses well, and so logs nothing although the result is null
  // too.
  if (!json) Log::Error("{} asset: {}", text ? "Malformed" : "Missing", assetName);
  return json.value_or(Json());
}

Json::Json(bool value) : value_(std::make_shared<Value>(value)) {}
Json::Json(int value) : Json(static_cast<double>(value)) {}
Json::Json(double value) : value_(std::make_shared<Value>(value)) {}
Json::Json(std::string value) : value_(std::make_shared<Value>(std::move(value))) {}
// Without this overload a string literal would convert to bool, not to std::string.
Json::Json(const char* value) : Json(std::string(value)) {}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.value_ = std::make_shared<Value>(std::move(items));
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.value_ = std::make_shared<Value>(std::move(members));
  return object;
}

std::string Json::Write(Layout layout) const {
  const auto convert = [](const auto& self, const Json& json) -> Library {
    if (const bool* flag = json.Get<bool>()) return *flag;
    if (const double* number = json.Get<double>()) {
      // Whole numbers are written without a fraction: 2.0 becomes 2. For 3e9, which no int holds,
      // AsInt() gives 0, the comparison fails and the double is written.
      return *number == json.AsInt() ? Library(json.AsInt()) : Library(*number);
    }
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;
    Library container = json.IsArray() ? Library::array() : Library::object();
    for (const Json& item : json.Items()) container.push_back(self(self, item));
    for (const auto& [name, value] : json.Members()) container[name] = self(self, value);
    return container;
  };
  const int indent = layout == Layout::Indented ? kIndent : -1;
  // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the library
  // would throw by default.
  return convert(convert, *this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

Json Json::operator[](std::string_view name) const {
  const auto* members = Get<std::vector<Member>>();
  if (!members) return {};
  // Searches from the front, so the first of several members with the same name is found.
  const auto found = std::ranges::find(*members, name, &Member::first);
  return found == members->end() ? Json() : found->second;
}

Json Json::operator[](int index) const {
  const auto* items = Get<std::vector<Json>>();
  return items && index >= 0 && index < std::ssize(*items) ? (*items)[index] : Json();
}

bool Json::IsNull() const { return !value_; }
bool Json::IsObject() const { return Get<std::vector<Member>>(); }
bool Json::IsArray() const { return Get<std::vector<Json>>(); }
bool Json::IsString() const { return Get<std::string>(); }

// The vector is a copy, though its elements share their values, so a loop can run over the items
// of a temporary.
std::vector<Json> Json::Items() const {
  return IsArray() ? *Get<std::vector<Json>>() : std::vector<Json>();
}

std::vector<Json::Member> Json::Members() const {
  return IsObject() ? *Get<std::vector<Member>>() : std::vector<Member>();
}

float Json::AsFloat(float fallback) const {
  return Fits<float>(Get<double>()) ? static_cast<float>(*Get<double>()) : fallback;
}

// Drops the fraction, towards zero: 2.7 gives 2 and -2.7 gives -2.
int Json::AsInt(int fallback) const {
  return Fits<int>(Get<double>()) ? static_cast<int>(*Get<double>()) : fallback;
}

std::optional<int> Json::AsWhole() const {
  const double* number = Get<double>();
  if (!Fits<int>(number) || *number != std::trunc(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<float> Json::AsFloatIn(float min, float max) const {
  const double* number = Get<double>();
  // The range is checked before rounding to float: with a `max` of 1, 1.00000001 is refused,
  // though as a float it would be 1.
  if (!number || !std::isfinite(*number) || *number < min || *number > max) return std::nullopt;
  return static_cast<float>(*number);
}

bool Json::AsBool(bool fallback) const { return Get<bool>() ? *Get<bool>() : fallback; }

std::string Json::AsString(std::string fallback) const {
  return IsString() ? *Get<std::string>() : fallback;
}
