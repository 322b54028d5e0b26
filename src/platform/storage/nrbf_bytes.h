/*
 * Holds the record and type codes as they stand in the stream, with a reader that moves through a
 * view of the bytes and a writer that appends to a string. Numbers are copied as they lie in
 * memory, hence the demand for a little-endian machine.
 */
#pragma once

#include <bit>
#include <cstring>

#include "platform/storage/nrbf.h"

// What the reader and the writer share: the format's tags and its encoding of numbers and texts.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little);

inline constexpr int32_t kMajorVersion = 1, kMinorVersion = 0;

// The order matters as well as the numbers: the reader takes class records from
// SystemClassWithMembersAndTypes on as typed.
enum class Record : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  NullMultiple256 = 13,
  NullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class ArrayShape : uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset,
};

// A text's length comes seven bits at a time, lowest first.
inline constexpr int kLengthBits = 7;
inline constexpr uint8_t kLengthGoesOn = 1 << kLengthBits;

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  // The result points into the caller's bytes and lasts only as long as they do.
  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw FormatError("the stream ends early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Get() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  template <class T>
  T Peek() const {
    return ByteReader(*this).Get<T>();
  }

  // At most five bytes give the length, and a set top bit says that another follows. 0xAC 0x02 is
  // 44 + 2 * 128 = 300. Five bytes hold 35 bits, so the sum needs 64.
  std::string_view Text() {
    uint64_t length = 0;
    for (int shift = 0; shift < 32; shift += kLengthBits) {
      const auto byte = Get<uint8_t>();
      length |= static_cast<uint64_t>(byte % kLengthGoesOn) << shift;
      if (byte < kLengthGoesOn) return Take(length);
    }
    throw FormatError("a text has no valid length");
  }

 private:
  std::string_view rest_;
};

struct ByteWriter {
  std::string bytes;

  // Each argument's type sets how many bytes are written, so a plain 1 takes four.
  template <class... Numbers>
  void Put(Numbers... numbers) {
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  void Text(std::string_view text) {
    size_t length = text.size();
    for (; length >= kLengthGoesOn; length >>= kLengthBits) Put<uint8_t>(length | kLengthGoesOn);
    Put<uint8_t>(length);
    bytes += text;
  }
};

}  // namespace Nrbf
