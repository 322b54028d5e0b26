/*
 * Reads a stream in one pass into a flat map of objects by id. The main loop takes the top-level
 * records; an object nested in another's values is read by recursion, stored under its own id and
 * left as a reference in its place. Class layouts are kept by the id of the object that described
 * them, since later instances name only that id. Whatever breaks the format or a limit throws
 * FormatError.
 */
#include "platform/storage/nrbf_bytes.h"

namespace Nrbf {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxMembers = 256;

/// For the whole stream. Its length is no bound, since five bytes can stand for a run of nulls.
constexpr int kMaxValues = 1 << 18;

// The primitives that are only skipped, by their code.
constexpr uint8_t kChar = 3, kDecimal = 5, kString = 18;
// Sizes in bytes, indexed by the primitive's code. A zero marks a code without a fixed size here,
// which is handled before the lookup or refused.
constexpr uint8_t kPrimitiveSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

void Require(bool condition, const char* fault) {
  if (!condition) throw FormatError(fault);
}

class Reader {
 public:
  Reader(std::string_view bytes, const Schema& schema) : in_(bytes), schema_(schema) {}

  Graph ReadStream() {
    Require(in_.Get<Record>() == Record::Header, "the header is missing");
    graph_.root = ReadReference();
    in_.Get<int32_t>();  // The id of the headers of a remote call.
    Require(in_.Get<int32_t>() == kMajorVersion && in_.Get<int32_t>() == kMinorVersion,
            "the format's version is unknown");
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadObject(record);
    // Checked only at the end, because a reference may come before its object.
    for (const int32_t id : referenced_) {
      Require(graph_.objects.contains(id), "a reference leads nowhere");
    }
    return std::move(graph_);
  }

 private:
  struct Layout {
    std::shared_ptr<const Class> type;
    std::vector<Primitive> primitives;  ///< None for a member that comes as a record.
  };

  /// Libraries may be announced before any record; their names do not matter.
  Record NextRecord() {
    for (;;) {
      const auto record = in_.Get<Record>();
      if (record != Record::Library) return record;
      in_.Get<int32_t>();
      in_.Text();
    }
  }

  // Notes the id for the check at the end of the stream, so every reference read from the stream
  // must come through here.
  Reference ReadReference() { return {referenced_.emplace_back(in_.Get<int32_t>())}; }

  int ReadCount(int limit = kMaxValues) {
    const auto count = in_.Get<int32_t>();
    Require(count >= 0 && count <= limit, "a count is out of range");
    return count;
  }

  Reference ReadObject(Record record) {
    Require(++depth_ <= kMaxDepth, "objects nest too deeply");
    const auto id = in_.Get<int32_t>();
    Object object = ReadBody(record, id);
    // An object is stored after those nested in it. The reference returned needs no later check,
    // as its object is now there.
    Require(graph_.objects.emplace(id, std::move(object)).second, "two objects share an id");
    --depth_;
    return {id};
  }

  Object ReadBody(Record record, int32_t id) {
    switch (record) {
      case Record::String:
        return std::string(in_.Text());
      case Record::ClassWithId: {
        // The object's own id has been read already; this second one is that of the object that
        // described the class.
        const auto layout = layouts_.find(in_.Get<int32_t>());
        Require(layout != layouts_.end(), "a class is used before it is described");
        return ReadInstance(layout->second);
      }
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        // The layout is stored before the values are read, so that nested objects can already use
        // it. They may also add layouts while this one is in use by reference, which a std::map
        // allows and a vector would not.
        return ReadInstance(layouts_.emplace(id, ReadLayout(record)).first->second);
      case Record::ArraySinglePrimitive: {
        // The count comes first in the stream. It is read in a statement of its own because the
        // order in which arguments are evaluated is not fixed.
        const int count = ReadCount();
        return ReadItems(count, ReadTypeDetail(BinaryType::Primitive));
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString:
        return ReadItems(ReadCount(), Primitive::None);
      case Record::BinaryArray:
        return ReadBinaryArray();
      default:
        throw FormatError("a record is unknown or out of place");
    }
  }

  Layout ReadLayout(Record record) {
    const bool typed = record >= Record::SystemClassWithMembersAndTypes;
    const auto type = std::make_shared<Class>(std::string(in_.Text()));
    type->system = record == Record::SystemClassWithMembers ||
                   record == Record::SystemClassWithMembersAndTypes;
    for (int left = ReadCount(kMaxMembers); left > 0; --left)
      type->members.emplace_back(in_.Text());

    Layout layout{type, {}};
    // All the kinds stand together, ahead of their details, so they get a reader of their own
    // while `in_` goes on to the details. For a primitive and a string that is two kind bytes,
    // then one byte for the primitive's code. Without types the schema decides, and a wrong answer
    // would misread all that follows.
    ByteReader kinds(in_.Take(typed ? type->members.size() : 0));
    for (const std::string& member : type->members) {
      layout.primitives.push_back(typed ? ReadTypeDetail(kinds.Get<BinaryType>())
                                        : schema_(type->name, member));
    }
    if (!type->system) in_.Get<int32_t>();  // The library.
    return layout;
  }

  /// Reads what follows a type's kind. Only a primitive type changes how values are read.
  Primitive ReadTypeDetail(BinaryType kind) {
    Require(kind <= BinaryType::PrimitiveArray, "a type is unknown");
    // A system class is followed by its name, another class by its name and library, and an array
    // of primitives by their code. The remaining kinds but Primitive have nothing after them.
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) in_.Text();
    if (kind == BinaryType::Class) in_.Get<int32_t>();
    if (kind == BinaryType::PrimitiveArray) in_.Get<Primitive>();
    if (kind != BinaryType::Primitive) return Primitive::None;
    const auto primitive = in_.Get<Primitive>();
    Require(primitive != Primitive::None, "a primitive is unknown");
    return primitive;
  }

  Instance ReadInstance(const Layout& layout) {
    const auto primitiveAt = [&](size_t i) { return layout.primitives[i]; };
    return {layout.type, ReadValues(layout.primitives.size(), primitiveAt)};
  }

  Array ReadBinaryArray() {
    const auto shape = in_.Get<ArrayShape>();
    Require(shape <= ArrayShape::RectangularOffset, "an array's shape is unknown");
    const int rank = ReadCount();
    int64_t count = 1;
    for (int i = 0; i < rank; ++i) {
      // Checked after each step, so the product is at most 2^18 * 2^18 = 2^36 and cannot overflow.
      // The items of all dimensions end up in one flat list.
      count *= ReadCount();
      Require(count <= kMaxValues, "an array is too large");
    }
    // Skips the lower bound of each dimension.
    if (shape >= ArrayShape::SingleOffset) in_.Take(rank * sizeof(int32_t));
    return ReadItems(count, ReadTypeDetail(in_.Get<BinaryType>()));
  }

  Array ReadItems(size_t count, Primitive primitive) {
    return {.items = ReadValues(count, [primitive](size_t) { return primitive; })};
  }

  std::vector<Value> ReadValues(size_t count, const std::function<Primitive(size_t)>& primitiveAt) {
    // Counted before any value is read, so nested objects share one limit and a huge count fails
    // at once.
    Require((valueCount_ += count) <= kMaxValues, "the stream holds too many values");
    std::vector<Value> values;
    // Goes by the size reached, since one record can fill several places. With 2 of 5 values read,
    // a run of 3 nulls ends the loop; a run of 4 makes 6 and is refused below.
    while (values.size() < count) {
      const Primitive primitive = primitiveAt(values.size());
      if (primitive != Primitive::None) {
        values.push_back(ReadPrimitive(primitive));
      } else {
        ReadRecordInto(values);
      }
    }
    Require(values.size() == count, "a run of nulls is too long");
    return values;
  }

  void ReadRecordInto(std::vector<Value>& values) {
    switch (const Record record = NextRecord()) {
      case Record::Null:
        return values.push_back(Null{});
      case Record::NullMultiple256:
        // New places are Null because that is the first alternative of `Value`.
        return values.resize(values.size() + in_.Get<uint8_t>());
      case Record::NullMultiple:
        return values.resize(values.size() + ReadCount());
      case Record::MemberReference:
        return values.push_back(ReadReference());
      case Record::MemberPrimitiveTyped:
        return values.push_back(ReadPrimitive(in_.Get<Primitive>()));
      default:
        return values.push_back(ReadObject(record));
    }
  }

  Value ReadPrimitive(Primitive primitive) {
    if (primitive == Primitive::Boolean) return in_.Get<uint8_t>() != 0;
    if (primitive == Primitive::Int32) return in_.Get<int32_t>();
    if (primitive == Primitive::Single) return in_.Get<float>();
    const auto code = static_cast<uint8_t>(primitive);
    if (code == kChar) {
      // The leading ones of the first byte give the character's length: 0xE2 has three, so three
      // bytes. ASCII has none and takes one.
      in_.Take(std::max(1, std::countl_one(in_.Peek<uint8_t>())));  // One UTF-8 character.
    } else if (code == kDecimal || code == kString) {
      in_.Text();
    } else {
      Require(code < std::size(kPrimitiveSizes) && kPrimitiveSizes[code], "a primitive is unknown");
      in_.Take(kPrimitiveSizes[code]);
    }
    // Keeps the place of a skipped value, so that values still match members by position.
    return OtherPrimitive{};
  }

  ByteReader in_;
  // Only borrowed: the schema must outlive the reader.
  const Schema& schema_;
  Graph graph_;
  std::map<int32_t, Layout> layouts_;
  std::vector<int32_t> referenced_;
  int depth_ = 0;
  size_t valueCount_ = 0;
};

}  // namespace

Graph Read(std::string_view bytes, const Schema& schema) {
  // Each stream needs a new reader, since the counts, layouts and ids belong to one stream and the
  // depth is not restored after a throw.
  return Reader(bytes, schema).ReadStream();
}

}  // namespace Nrbf
