/*
 * Checks the reader and writer of the save format against a file from an independent writer, then
 * against streams spelled out by hand. Values that a stream lacks are taken from kDefaults, so a
 * test can tell them from decoded ones. Broken structure must end in FormatError, while a
 * well-formed stream with impossible values is mended and accepted.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/storage/files.h"
#include "platform/storage/nrbf_bytes.h"

namespace {

using Nrbf::Record;

const User kSample{.Language = "de",
                   .Scores = {{"Flow3", 120, 2}, {"Maze0", 0, 1}},
                   .Items = {1, 4},
                   .resources = {45, 0, 225, 7.5},
                   .tamagochiAnimals = {{4, 3}, {1, 0}},
                   .lastMapDate = {2026, 12, 24, 18, 30, 5},
                   .firstTimeTamagochi = true};
const User kDefaults{.Language = "it", .lastMapDate = {2027, 1, 2, 3, 4, 5}, .firstTimeMap = true};

/// Made by a writer that shares no code with ours.
std::string SampleBytes() { return Files::Read(FIXTURES_DIR "/sample-save.binary").value(); }

User Decode(std::string_view bytes) { return SaveFile::Decode(bytes, kDefaults); }

/// Spells a stream out by hand. Its root is object 1 and its library is 2.
struct Stream : Nrbf::ByteWriter {
  Stream() {
    Put(Record::Header, 1, -1, 1, 0, Record::Library, 2);
    // The library has a made-up name and version, on which reading must not depend.
    Text("Another, Version=9.9.9.9");
  }

  // Chained calls spell records in stream order. A number's type decides its width, which is why
  // some arguments are given as uint8_t or float.
  template <class... Numbers>
  Stream& operator()(Numbers... numbers) {
    Put(numbers...);
    return *this;
  }

  Stream& String(int id, std::string_view text) {
    Put(Record::String, id);
    Text(text);
    return *this;
  }

  /// A class record that leaves its members' types unsaid.
  Stream& Class(int id, std::string_view name, std::vector<std::string_view> members) {
    const bool system = name.starts_with("System.");
    Put(system ? Record::SystemClassWithMembers : Record::ClassWithMembers, id);
    Text(name);
    Put(static_cast<int>(members.size()));
    for (const std::string_view member : members) Text(member);
    return system ? *this : (*this)(2);
  }

  Stream& List(int id) {
    return Class(id, "System.Collections.Generic.List`1[[T, Another]]", {"_items", "_size"});
  }

  std::string End() { return (*this)(Record::MessageEnd).bytes; }
};

TEST(SaveFile, ReadsAnotherWritersFile) { EXPECT_EQ(Decode(SampleBytes()), kSample); }

TEST(SaveFile, WritesWhatTheOtherWriterDoesButForSpareCapacity) {
  using namespace std::string_literals;
  std::string expected = SampleBytes();
  const auto replace = [&](const std::string& from, const std::string& to) {
    expected.replace(expected.find(from), from.size(), to);
  };
  // The other writer's arrays have four slots for two entries, ours exactly two. The s suffix
  // keeps the zero bytes, at which a plain literal would end.
  replace("\4\0\0\0\4\5Score"s, "\2\0\0\0\4\5Score"s);
  replace("\4\0\0\0\4\2V2"s, "\2\0\0\0\4\2V2"s);
  replace("\4\0\0\0\10\1\0\0\0\4\0\0\0\0\0\0\0\0\0\0\0"s, "\2\0\0\0\10\1\0\0\0\4\0\0\0"s);
  replace("\15\2\17", "\17");
  replace("\15\2\5", "\5");
  EXPECT_EQ(SaveFile::Encode(kSample), expected);
}

TEST(SaveFile, KeepsEveryMember) {
  // Name takes 303 bytes, 300 letters and a three-byte character, so its length no longer fits the
  // single byte that is enough below 128.
  User full{std::string(300, 'n') + "한",
            "ko",
            -7,
            {},
            {-3, 0, 99},
            false,
            true,
            false,
            {-1.5, 2, 3, 1e30f},
            {{99, 2}},
            {2028, 2, 29, 23, 59, 59},
            false,
            true};
  for (int i = 0; i < 300; ++i) full.Scores.push_back({"Level" + std::to_string(i), i, i + 1});
  for (const User& user : {User(), full}) EXPECT_EQ(Decode(SaveFile::Encode(user)), user);
}

TEST(SaveFile, ReadsTheFormatsOtherSpellings) {
  Stream s;
  s.String(20, "ru");  // An object may come before the root.
  s.Class(1, "User", {"Scores", "Stranger", "Language", "Money", "resources", "Items", "Name"});
  s.List(3)(Record::MemberReference, 4, 4);
  s(Record::MemberPrimitiveTyped, uint8_t{6}, 2.5);  // A double that we do not know.
  s(Record::MemberReference, 20)(12);
  s(Record::Library, 30).Text("Late");
  // Members are matched by name: w comes first here, and y and z, left out, become 0.
  s.Class(-5, "V4", {"w", "x"})(4.f, 1.f);
  s.List(6)(Record::BinaryArray, 7, Nrbf::ArrayShape::SingleOffset, 1, 3, 0);
  s(Nrbf::BinaryType::Primitive, Nrbf::Primitive::Int32, 8, 9, 0)(2);
  s(Record::Null);
  s(Record::ArraySingleObject, 4, 1024);
  s.Class(8, "Score", {"level", "score", "counter"}).String(9, "Dots1")(5, 6);
  // The array's 1024 slots are one Score, 2 nulls, a Score with the layout of object 8, and 1020
  // nulls. The list's size of 4 covers both scores and the nulls between them, which are dropped.
  s(Record::NullMultiple256, uint8_t{2});
  s(Record::ClassWithId, 10, 8, Record::MemberReference, 20, 7, 8);
  s(Record::NullMultiple, 1020);

  User expected = kDefaults;
  expected.Language = "ru";
  expected.Money = 12;
  expected.Scores = {{"Dots1", 5, 6}, {"ru", 7, 8}};
  expected.Items = {8, 9};
  expected.resources = {1, 0, 0, 4};
  EXPECT_EQ(Decode(s.End()), expected);
}

TEST(SaveFile, RefusesEveryTruncation) {
  const std::string bytes = SampleBytes();
  // Each shorter prefix, even the empty one, must throw; none may come back as a partly filled
  // record.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(Decode(bytes.substr(0, size)), Nrbf::FormatError) << size;
  }
}

TEST(SaveFile, RefusesHostileStreams) {
  // Returns a copy, since Class gives a reference to a temporary that ends with this statement.
  const auto userWith = [](std::string_view member) { return Stream().Class(1, "User", {member}); };
  Stream deep = userWith("Stranger");
  // Nearly 100,000 arrays, each inside the one before; a reader that recursed without a limit
  // would exhaust its stack.
  for (int id = 3; id < 100'000; ++id) deep(Record::ArraySingleObject, id, 1);
  Stream nulls = Stream().Class(1, "User", {});
  // 997 arrays of 99,999 nulls ask for almost 100 million entries from about 14 KB, so limiting
  // each array alone would not be enough.
  for (int id = 3; id < 1000; ++id)
    nulls(Record::ArraySingleObject, id, 99'999, Record::NullMultiple, 99'999);

  const std::pair<const char*, std::string> cases[] = {
      {"another root", Stream().Class(1, "Score", {}).End()},
      {"no root", Stream().End()},
      {"dangling", userWith("Name")(Record::MemberReference, 9).End()},
      {"cycle", userWith("resources")(Record::MemberReference, 1).End()},
      {"wrong type", userWith("Scores").String(3, "text").End()},
      {"id used twice", userWith("Name").String(1, "text").End()},
      {"undescribed class", Stream()(Record::ClassWithId, 1, 7).End()},
      {"size past the items",
       userWith("Items")
           .List(3)(Record::ArraySinglePrimitive, 4, 1, Nrbf::Primitive::Int32, 7)(2)
           .End()},
      {"huge array", userWith("Stranger")(Record::ArraySingleObject, 3, 1 << 30).End()},
      {"deep", deep(Record::Null).End()},
      {"endless nulls", nulls.End()},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(Decode(bytes), Nrbf::FormatError) << name;
}

TEST(SaveFile, MendsImpossibleValues) {
  using Float = std::numeric_limits<float>;
  const User user = Decode(SaveFile::Encode({
      .Language = "../../etc",
      .Items = {40, 2, -1, 2},
      .resources = {Float::quiet_NaN(), -Float::infinity(), -5, 6},
      .tamagochiAnimals = {{2, 9}, {40, -1}},
  }));
  EXPECT_EQ(user.Language, "it");
  EXPECT_EQ(user.Items, (std::vector{-1, 2, 40}));
  // Values that are not finite become 0; a negative amount stays, since subtracting resources can
  // produce one.
  EXPECT_EQ(user.resources, (V4{0, 0, -5, 6}));
  // The second number is held between 0 and 3, so 9 becomes 3 and -1 becomes 0.
  EXPECT_EQ(user.tamagochiAnimals, (std::vector<V2>{{2, 3}, {40, 0}}));

  constexpr int kHuge = std::numeric_limits<int>::max();
  // One wrong part replaces the whole date. 2027 is no leap year, hour 24 does not exist, and the
  // huge numbers could overflow an int if they were added up before being checked.
  for (const DateParse date : {DateParse{2027, 2, 29},
                               {2026, 13, 1},
                               {0, 1, 1},
                               {2026, 1, 1, 24},
                               {2026, 1, 1, 0, 0, -1},
                               {2026, 1, kHuge, kHuge},
                               {-kHuge}}) {
    EXPECT_EQ(Decode(SaveFile::Encode({.lastMapDate = date})).lastMapDate, kDefaults.lastMapDate);
  }
}

}  // namespace
