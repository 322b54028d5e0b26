#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the published binary format [MS-NRBF]. A graph is plain data: no class that a
/// stream names is ever built.
namespace Nrbf {

enum class Primitive : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

struct Null {};
struct OtherPrimitive {};
struct Reference {
  int32_t id;
};
using Value = std::variant<Null, bool, int32_t, float, OtherPrimitive, Reference>;

struct Class {
  std::string name;
  std::vector<std::string> members;
  bool system = false;  ///< Of the format's own library, as its lists are.
};

struct Instance {
  std::shared_ptr<const Class> type;
  std::vector<Value> values;  ///< One for each member.
};

struct Array {
  std::string itemClass;  ///< Only for writing: the items' class, or empty for Int32.
  std::vector<Value> items;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
  Reference root{};
  std::map<int32_t, Object> objects;

  /// Numbers the objects from 1, so it is only for a graph that is being built.
  Reference Add(Object object) {
    const auto id = static_cast<int32_t>(objects.size() + 1);
    objects.emplace(id, std::move(object));
    return {id};
  }
};

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A stream may leave out the types of members. This tells which of them are primitives.
using Schema = std::function<Primitive(std::string_view className, std::string_view member)>;

/// Throws FormatError for a stream that is malformed, or far larger or deeper than a save file.
/// Every reference of the result leads to an object, though references may form cycles.
Graph Read(std::string_view bytes, const Schema& schema);

/// Writes a graph built with Add(), without Null or OtherPrimitive values. Classes that are not
/// system classes belong to `library`.
std::string Write(const Graph& graph, std::string_view library);

}  // namespace Nrbf
