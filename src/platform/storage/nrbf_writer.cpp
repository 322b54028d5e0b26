/*
 * Turns an object graph into one binary stream: header, library, objects, end mark. WriteStream
 * walks a queue that starts with the root; visiting an object writes its record and values, and
 * WriteValue appends objects met for the first time to that same queue. The stream ids and class
 * ids grow along the way, so a Writer serves one stream and Write makes a new one for each call.
 */
#include "platform/storage/nrbf_bytes.h"

namespace Nrbf {
namespace {

constexpr int32_t kRootId = 1, kLibraryId = 2, kNoHeaders = -1;

/// Writes objects breadth first and numbers them as they are met, as is customary. Texts stand
/// where they are used; every other object is referred to and follows later.
class Writer {
 public:
  explicit Writer(const Graph& graph) : graph_(graph) {}

  std::string WriteStream(std::string_view library) {
    out_.Put(Record::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    out_.Put(Record::Library, kLibraryId);
    out_.Text(library);
    ids_[graph_.root.id] = kRootId;
    queue_.push_back(graph_.root.id);
    // By index, because WriteObject may append to the queue during the visit and so reallocate it.
    for (size_t next = 0; next < queue_.size(); ++next) {
      std::visit([&](const auto& object) { WriteObject(ids_[queue_[next]], object); },
                 graph_.objects.at(queue_[next]));
    }
    out_.Put(Record::MessageEnd);
    return std::move(out_.bytes);
  }

 private:
  void WriteObject(int32_t id, const std::string& text) {
    out_.Put(Record::String, id);
    out_.Text(text);
  }

  void WriteObject(int32_t id, const Instance& instance) {
    // The first instance of a class name carries the class description, and its id is the one that
    // later instances point to. Those write no member types, so their values must match the first
    // instance's in kind and order.
    const auto [described, isNew] = classIds_.emplace(instance.type->name, id);
    if (isNew) {
      WriteClass(id, instance);
    } else {
      out_.Put(Record::ClassWithId, id, described->second);
    }
    for (const Value& value : instance.values) WriteValue(value);
  }

  void WriteObject(int32_t id, const Array& array) {
    const auto count = static_cast<int32_t>(array.items.size());
    // An empty item class marks an array of int32. Its items carry no type of their own, so they
    // must all be int32.
    if (array.itemClass.empty()) {
      out_.Put(Record::ArraySinglePrimitive, id, count, Primitive::Int32);
    } else {
      constexpr int32_t kRank = 1;
      out_.Put(Record::BinaryArray, id, ArrayShape::Single, kRank, count, BinaryType::Class);
      out_.Text(array.itemClass);
      out_.Put(kLibraryId);
    }
    for (const Value& item : array.items) WriteValue(item);
  }

  void WriteClass(int32_t id, const Instance& instance) {
    const Class& type = *instance.type;
    out_.Put(
        type.system ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes,
        id);
    out_.Text(type.name);
    out_.Put(static_cast<int32_t>(type.members.size()));
    for (const std::string& member : type.members) out_.Text(member);
    // The format wants the kinds of all members before their details, so the details gather apart.
    // A bool, a text and an int32 give Primitive, String, Primitive, then Boolean, Int32; the text
    // adds no detail.
    ByteWriter details;
    for (const Value& value : instance.values) out_.Put(Describe(value, details));
    out_.bytes += details.bytes;
    if (!type.system) out_.Put(kLibraryId);
  }

  /// The kind of a value's type; what else the format says of that type goes to `details`.
  BinaryType Describe(const Value& value, ByteWriter& details) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (!reference) {
      details.Put(std::holds_alternative<bool>(value)    ? Primitive::Boolean
                  : std::holds_alternative<float>(value) ? Primitive::Single
                                                         : Primitive::Int32);
      return BinaryType::Primitive;
    }
    const Object& object = graph_.objects.at(reference->id);
    if (const auto* instance = std::get_if<Instance>(&object)) {
      details.Text(instance->type->name);
      if (instance->type->system) return BinaryType::SystemClass;
    } else if (const auto* array = std::get_if<Array>(&object)) {
      if (array->itemClass.empty()) {
        details.Put(Primitive::Int32);
        return BinaryType::PrimitiveArray;
      }
      details.Text(array->itemClass + "[]");
    } else {
      return BinaryType::String;
    }
    details.Put(kLibraryId);
    return BinaryType::Class;
  }

  void WriteValue(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return out_.Put(*flag);
    if (const auto* whole = std::get_if<int32_t>(&value)) return out_.Put(*whole);
    if (const auto* real = std::get_if<float>(&value)) return out_.Put(*real);

    const int32_t target = std::get<Reference>(value).id;
    // The size is taken before the insertion: with only the root known, the first new object gets
    // 2 + 1 = 3 and the next 4, which leaves 2 to the library. For a known target emplace changes
    // nothing and returns the old id, so shared and cyclic references end here.
    const auto [known, isNew] = ids_.emplace(target, kLibraryId + ids_.size());
    const auto* text = std::get_if<std::string>(&graph_.objects.at(target));
    if (isNew && text) return WriteObject(known->second, *text);
    if (isNew) queue_.push_back(target);
    out_.Put(Record::MemberReference, known->second);
  }

  const Graph& graph_;
  ByteWriter out_;
  std::map<int32_t, int32_t> ids_;  ///< From the graph's ids to the stream's.
  std::map<std::string, int32_t> classIds_;
  std::vector<int32_t> queue_;
};

}  // namespace

std::string Write(const Graph& graph, std::string_view library) {
  return Writer(graph).WriteStream(library);
}

}  // namespace Nrbf
