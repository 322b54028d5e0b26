/*
 * Turns the bytes of a save into a player record and refuses what does not fit. Decode() has the
 * stream parsed into a graph of objects, with PrimitiveOf() naming the simple type expected of a
 * member. Decoder then walks from the root along the member lists of the stored records and writes
 * what it finds over a copy of the defaults. A wrong type, class or size throws FormatError, while
 * MendValues() repairs values that have the right type but make no sense.
 */
#include <algorithm>
#include <cmath>

#include "core/main_config.h"
#include "core/save_file.h"
#include "core/save_members.h"
#include "platform/storage/nrbf.h"

namespace SaveFile {
namespace {

using Nrbf::FormatError;
using Nrbf::Primitive;
using Nrbf::Value;

// Many entries can refer to one text, so a small file could otherwise fill the memory.
constexpr int kLongestList = 4096;
// Together with the limit above, this keeps the level names of a score list within 4096 * 4096
// bytes, which is 16 MiB.
constexpr size_t kLongestText = 4096;

// Finds the type by walking the members of a blank record, so a bool, int or float added to Stored
// is known here at once. Texts, lists and nested records give None.
template <class Record>
Primitive PrimitiveIn(std::string_view className, std::string_view member) {
  Primitive found = Primitive::None;
  if (className != Stored<Record>::kName) return found;
  const Record record;
  Stored<Record>::Members(record, [&]<class T>(std::string_view name, const T&) {
    if (name != member) return;
    if (std::same_as<T, bool>) found = Primitive::Boolean;
    if (std::same_as<T, int>) found = Primitive::Int32;
    if (std::same_as<T, float>) found = Primitive::Single;
  });
  return found;
}

// At most one of the five lookups matches, as the class names differ. max() picks it, which relies
// on None comparing lowest. A new record class needs a lookup of its own here.
Primitive PrimitiveOf(std::string_view className, std::string_view member) {
  if (className.starts_with(kListClass)) {
    return member == "_size" || member == "_version" ? Primitive::Int32 : Primitive::None;
  }
  return std::max({PrimitiveIn<User>(className, member), PrimitiveIn<Score>(className, member),
                   PrimitiveIn<V4>(className, member), PrimitiveIn<V2>(className, member),
                   PrimitiveIn<DateParse>(className, member)});
}

/// Follows the record's own types only, so cycles and strangers in the graph lead nowhere.
struct Decoder {
  // Held by reference, as are the results of Follow(), so the graph has to outlive them.
  const Nrbf::Graph& graph;

  template <class T>
  static const T& Expect(const auto& variant) {
    if (const T* value = std::get_if<T>(&variant)) return *value;
    throw FormatError("a member has the wrong type");
  }

  template <class T>
  const T& Follow(Value value) const {
    return Expect<T>(graph.objects.at(Expect<Nrbf::Reference>(value).id));
  }

  /// Leaves `target` as it is when the member is missing or null.
  void ReadMember(const Nrbf::Instance& instance, std::string_view name, auto& target) const {
    const auto found = std::ranges::find(instance.type->members, name);
    if (found == instance.type->members.end()) return;
    // Names and values run in parallel: the third name belongs to the third value.
    const Value value = instance.values[found - instance.type->members.begin()];
    if (!std::holds_alternative<Nrbf::Null>(value)) Read(value, target);
  }

  void Read(Value value, bool& flag) const { flag = Expect<bool>(value); }
  void Read(Value value, int& number) const { number = Expect<int32_t>(value); }

  // An infinity or a NaN is passed over, so the default stays.
  void Read(Value value, float& number) const {
    if (std::isfinite(Expect<float>(value))) number = Expect<float>(value);
  }

  void Read(Value value, std::string& text) const {
    text = Follow<std::string>(value);
    if (text.size() > kLongestText) throw FormatError("a text is too long");
  }

  // Gives the raw slots of a list's array. Being no template, it is chosen over the list reader
  // below.
  void Read(Value value, std::vector<Value>& items) const {
    items = Follow<Nrbf::Array>(value).items;
  }

  template <StoredRecord Record>
  void Read(Value value, Record& record) const {
    const auto& instance = Follow<Nrbf::Instance>(value);
    if (instance.type->name != Stored<Record>::kName) throw FormatError("a class is unexpected");
    Stored<Record>::Members(
        record, [&](std::string_view name, auto& member) { ReadMember(instance, name, member); });
  }

  template <class Item>
  void Read(Value value, std::vector<Item>& list) const {
    const auto& instance = Follow<Nrbf::Instance>(value);
    if (!instance.type->name.starts_with(kListClass)) throw FormatError("a list is expected");
    std::vector<Value> items;
    ReadMember(instance, "_items", items);
    // The array may have spare slots at its end: with 4 slots and a _size of 3, the first three
    // are read. Without a _size, all slots count.
    int size = static_cast<int>(items.size());
    if (size > 0) ReadMember(instance, "_size", size);
    if (size < 0 || size > std::ssize(items) || size > kLongestList) {
      throw FormatError("a list's size is out of range");
    }
    list.clear();
    for (int i = 0; i < size; ++i) {
      if (!std::holds_alternative<Nrbf::Null>(items[i])) Read(items[i], list.emplace_back());
    }
  }
};

void MendValues(User& user, const User& defaults) {
  // The language becomes part of a path.
  if (!MainConfig::OffersLanguage(user.Language)) user.Language = defaults.Language;
  if (!user.lastMapDate.IsValid()) user.lastMapDate = defaults.lastMapDate;
  for (V2& pet : user.tamagochiAnimals) pet.state = std::clamp(pet.state, 0, V2::kNeedBars);
  // AddItem() relies on ascending ids, and unique() drops only equal neighbours, so the sort comes
  // first: 5, 2, 5 becomes 2, 5.
  std::ranges::sort(user.Items);
  user.Items.erase(std::unique(user.Items.begin(), user.Items.end()), user.Items.end());
}

}  // namespace

User Decode(std::string_view bytes, const User& defaults) {
  const Nrbf::Graph graph = Nrbf::Read(bytes, PrimitiveOf);
  // Starting from the defaults is what fills the gaps, since ReadMember() leaves the target of a
  // missing member untouched.
  User user = defaults;
  Decoder{graph}.Read(graph.root, user);
  MendValues(user, defaults);
  return user;
}

}  // namespace SaveFile
