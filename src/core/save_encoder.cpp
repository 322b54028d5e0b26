/*
 * Builds the object graph of a player record and has it written as bytes. The Add() overloads call
 * one another down through the record: numbers become values in place, while texts, lists and
 * records become objects of the graph that their owners refer to.
 */
#include <fmt/core.h>

#include "core/save_file.h"
#include "core/save_members.h"
#include "platform/storage/nrbf.h"

namespace SaveFile {
namespace {

constexpr std::string_view kLibrary =
    "Marblegrove, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kInt32Class =
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct Encoder {
  Nrbf::Graph graph;

  // A bool is integral as well and stays a bool, which is what the decoder expects back.
  Nrbf::Value Add(std::integral auto number) { return number; }
  Nrbf::Value Add(float number) { return number; }
  Nrbf::Value Add(const std::string& text) { return graph.Add(text); }

  template <StoredRecord Record>
  Nrbf::Reference Add(const Record& record) {
    const auto type = std::make_shared<Nrbf::Class>(Stored<Record>::kName);
    std::vector<Nrbf::Value> values;
    // Name and value are added in the same visit, which keeps them parallel. What the members
    // refer to enters the graph before the record itself.
    Stored<Record>::Members(record, [&](const char* name, const auto& member) {
      type->members.push_back(name);
      values.push_back(Add(member));
    });
    return graph.Add(Nrbf::Instance{type, std::move(values)});
  }

  template <class Item>
  Nrbf::Value Add(const std::vector<Item>& list) {
    Nrbf::Array array;
    // Used for every list whose items are not records, so a list of another plain type would need
    // a name of its own.
    std::string itemType(kInt32Class);
    if constexpr (StoredRecord<Item>) {
      array.itemClass = Stored<Item>::kName;
      itemType = fmt::format("{}, {}", array.itemClass, kLibrary);
    }
    for (const Item& item : list) array.items.push_back(Add(item));

    const auto type = std::make_shared<Nrbf::Class>(
        Nrbf::Class{.name = fmt::format("{}[[{}]]", kListClass, itemType),
                    .members = {"_items", "_size", "_version"},
                    .system = true});
    // The version counts the changes of a list, here one for each item added.
    const auto size = static_cast<int32_t>(list.size());
    // The array has no spare slots: three items give a _size of 3.
    return graph.Add(Nrbf::Instance{type, {graph.Add(std::move(array)), size, size}});
  }
};

}  // namespace

std::string Encode(const User& user) {
  Encoder encoder;
  encoder.graph.root = encoder.Add(user);
  return Nrbf::Write(encoder.graph, kLibrary);
}

}  // namespace SaveFile
