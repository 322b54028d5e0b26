/*
 * Checks the storage layer from the bottom up: plain files, content checked against its list,
 * settings, JSON and XML. The content tests build a temporary folder with known differences from
 * its list, point Assets at it and put the earlier folder back afterwards. Errors go to a shared
 * log that TakeErrors reads and empties, so a test states exactly which messages its calls may
 * leave. Damage and absence are kept apart throughout, as callers report them differently.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "kit/level_file.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/settings.h"
#include "platform/storage/xml.h"
#include "playtest/child.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Assets, OnlyFilesAreRead) {
  EXPECT_TRUE(Assets::Available());
  EXPECT_EQ(Assets::Read("core/Animals.json"),
            Files::Read(Assets::Folder() + "/core/Animals.json").value());
  EXPECT_FALSE(Assets::Read("core"));
  // The space and the '#' must be encoded; a bare '#' would start the fragment and cut the file
  // name short.
  EXPECT_THAT(Assets::Url("a b#.html"), testing::MatchesRegex("file:///.*/content/a%20b%23.html"));
  EXPECT_TRUE(Json::Load("core/nothing.json").IsNull());
  // The file exists but isn't JSON, so it gives null like a missing one, though with an error of
  // its own.
  EXPECT_TRUE(Json::Load("sprites.tsv").IsNull());
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre(HasSubstr("core/nothing.json"), HasSubstr("Malformed")));
}

TEST(Assets, TheBakedContentIsReadByItsList) {
  EXPECT_TRUE(Assets::Exists("sprites.tsv"));
  EXPECT_FALSE(Assets::Exists(".bake/ledger.json"));
  // Read logs the refusal, while Exists above answers no without a word: one error for the two
  // calls.
  EXPECT_FALSE(Assets::Read(".bake/ledger.json"));
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(".bake/ledger.json is not in the list")));
}

/// A content folder with its list, and a file of each kind that the list refuses. The content
/// that was read before is read again after it.
class ContentFolder : public testing::Test {
 protected:
  // A line holds a name, a size in bytes and a checksum, sorted by name. The last line describes
  // the lines before it: 23 + 26 + 20 + 21 + 20 = 110 bytes. A change to any entry therefore needs
  // a new last line too, or the whole list counts as damaged.
  static constexpr std::string_view kList =
      "changed.txt\t4\t44530ac7\n"  // Of "plam".
      "deep/kept.json\t2\ta3a6bf43\n"
      "gone.txt\t4\tfa39e735\n"
      "grown.txt\t4\tc68a3cbd\n"  // Of "pear".
      "kept.txt\t5\ta92ed050\n"
      "files.tsv\t110\t924baae6\n";

  // Sets up one case of each kind: "pears" has 5 bytes where 4 are listed, "plum" has the right
  // size but another letter, stray.txt isn't listed, and gone.txt is listed but never written.
  void SetUp() override {
    for (const auto& [name, bytes] : {std::pair{"kept.txt", "apple"},
                                      {"deep/kept.json", "{}"},
                                      {"grown.txt", "pears"},
                                      {"changed.txt", "plum"},
                                      {"stray.txt", "fig"}}) {
      Files::Write(folder_.Path() + "/" + name, bytes);
    }
    UseList(kList);
  }

  // The folder is shared by the whole process, and the temporary one goes away with the fixture,
  // so later tests need the earlier one back.
  void TearDown() override { Assets::UseFolder(earlier_); }

  std::string PathOf(std::string_view name) const {
    return fmt::format("{}/{}", folder_.Path(), name);
  }

  // No value deletes the list, while an empty text writes an empty list, which counts as damaged.
  void UseList(std::optional<std::string_view> list) {
    const std::string path = folder_.Path() + "/files.tsv";
    list ? Files::Write(path, *list) : Files::Delete(path);
    // Choosing the folder again, even the same one, has the list read anew, so this comes after
    // the file is changed.
    Assets::UseFolder(folder_.Path());
  }

 private:
  // Taken when the fixture is constructed, before SetUp switches to the temporary folder.
  std::string earlier_ = Assets::Folder();
  Files::TemporaryFolder folder_;
};

TEST_F(ContentFolder, AFileThatDiffersFromTheListIsNamedAndReadAsMissing) {
  const std::pair<const char*, const char*> refused[] = {
      {"grown.txt", "has 5 bytes, where the list says 4"},
      {"changed.txt", "differs from the list by its checksum"},
      {"stray.txt", "is not in the list"},
      {"gone.txt", "is listed but missing"},
  };
  for (const auto& [name, fault] : refused) {
    EXPECT_FALSE(Assets::Read(name)) << name;
    // Exactly one error for a refused read, with both the name and the reason in it.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(fault))));
  }
  EXPECT_EQ(Assets::Read("kept.txt"), "apple");
  EXPECT_EQ(Assets::Read("deep/kept.json"), "{}");
  // Neither listed nor there, it is only missing, as whoever wanted it says.
  EXPECT_FALSE(Assets::Read("nothing.txt"));
  EXPECT_FALSE(Assets::Read("deep"));
  Assets::StandIn("grown.txt", "plums");
  EXPECT_EQ(Assets::Read("grown.txt"), "plums");
}

TEST_F(ContentFolder, AQuietReadTellsDamagedFromMissingAndLogsNothing) {
  // gone.txt has a refusal text but isn't damaged: the flag, not the text, tells the two apart.
  const std::tuple<const char*, bool, const char*> refused[] = {
      {"grown.txt", true, "has 5 bytes, where the list says 4"},
      {"changed.txt", true, "differs from the list by its checksum"},
      {"stray.txt", true, "is not in the list"},
      {"gone.txt", false, "is listed but missing"},
      {"nothing.txt", false, ""},
  };
  for (const auto& [name, damaged, refusal] : refused) {
    const Assets::Reading reading = Assets::ReadQuietly(name);
    EXPECT_FALSE(reading.bytes) << name;
    EXPECT_EQ(reading.damaged, damaged) << name;
    EXPECT_EQ(reading.refusal, refusal) << name;
    // A level file passes the same distinction on in its own words, and it too logs nothing.
    EXPECT_EQ(LevelFile::Read(name).fault, damaged ? "is damaged" : "is missing");
  }
  EXPECT_EQ(Assets::ReadQuietly("kept.txt").bytes, "apple");
  EXPECT_EQ(LevelFile::Read("deep/kept.json").fault, "");
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(ContentFolder, OnlyARegularFileIsRead) {
  // A named pipe would keep its reader waiting for a writer, and a device would give bytes for
  // good: each is missing, as a folder is, where the list holds a file and where there is no list.
  ASSERT_EQ(mkfifo(PathOf("gone.txt").c_str(), 0600), 0);
  // The pipe has a listed name, so it is told as a listed file that is missing.
  EXPECT_FALSE(Assets::Read("gone.txt"));
  EXPECT_FALSE(Assets::Exists("gone.txt"));
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("gone.txt is listed but missing")));

  UseList(std::nullopt);
  ASSERT_EQ(mkfifo(PathOf("pipe.txt").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", PathOf("zero.txt").c_str()), 0);
  ASSERT_EQ(symlink(PathOf("kept.txt").c_str(), PathOf("link.txt").c_str()), 0);
  for (const char* name : {"gone.txt", "pipe.txt", "zero.txt", "deep"}) {
    EXPECT_FALSE(Assets::Read(name)) << name;
    EXPECT_FALSE(Assets::Exists(name)) << name;
  }
  // Links are followed and judged by their target: this one leads to a regular file, zero.txt to a
  // device.
  EXPECT_EQ(Assets::Read("link.txt"), "apple");
  EXPECT_FALSE(Assets::Available());  // Neither a list nor the index of the pictures is there.
}

TEST_F(ContentFolder, ExistsAsksTheListAndTheSizeAndTellsNothing) {
  EXPECT_TRUE(Assets::Exists("kept.txt"));
  EXPECT_TRUE(Assets::Exists("changed.txt"));  // Only reading it finds the changed byte.
  // grown.txt fails by its size alone and stray.txt by not being listed, though both files are
  // there.
  for (const char* name : {"grown.txt", "stray.txt", "gone.txt", "nothing.txt", "deep"}) {
    EXPECT_FALSE(Assets::Exists(name)) << name;
  }
}

TEST_F(ContentFolder, AFileFarLargerThanItShouldBeIsRefusedUnread) {
  // Sparse: they take no room on the disk, but reading one whole would take all the memory there
  // is, or minutes.
  constexpr uintmax_t kHuge = uintmax_t(64) << 30;
  // resize_file extends the files with a hole, to 64 GiB each.
  for (const char* name : {"kept.txt", "stray.txt"})
    std::filesystem::resize_file(PathOf(name), kHuge);
  // The size is compared before any bytes are read, so kept.txt is refused without its checksum
  // being worked out.
  const std::pair<const char*, std::string> refused[] = {
      {"kept.txt", fmt::format("has {} bytes, where the list says 5", kHuge)},
      {"stray.txt", "is not in the list"},
  };
  for (const auto& [name, fault] : refused) {
    const Assets::Reading reading = Assets::ReadQuietly(name);
    EXPECT_FALSE(reading.bytes) << name;
    EXPECT_TRUE(reading.damaged) << name;
    EXPECT_EQ(reading.refusal, fault);
  }

  // Without a list, the content is read up to a bound far above any file that is baked.
  std::filesystem::resize_file(PathOf("files.tsv"), kHuge);
  // The list itself is now too large and counts as damaged, so grown.txt, refused under the list
  // for its fifth byte, is read.
  Assets::UseFolder(Assets::Folder());
  EXPECT_EQ(Assets::Read("grown.txt"), "pears");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("files.tsv is damaged")));
  // One byte above the bound of 16 MiB, which is 16,777,216 bytes; exactly that many are still
  // read below.
  std::filesystem::resize_file(PathOf("grown.txt"), (16 << 20) + 1);
  for (const char* name : {"kept.txt", "grown.txt"}) {
    EXPECT_FALSE(Assets::Read(name)) << name;
    EXPECT_THAT(Log::TakeErrors(),
                ElementsAre(AllOf(HasSubstr(name), HasSubstr("no content file has more than"))));
  }
  std::filesystem::resize_file(PathOf("grown.txt"), 16 << 20);
  EXPECT_EQ(Assets::Read("grown.txt")->size(), size_t(16) << 20);
}

TEST_F(ContentFolder, WithoutAWholeListTheContentIsReadUnchecked) {
  const std::string list(kList);
  // Replacing the first '4' alters the size given for changed.txt. In the last text two entries
  // have changed places: the size stays 110 and the last checksum fits the new order, so the order
  // is the one thing wrong.
  const std::string damaged[] = {
      list.substr(0, list.rfind("files.tsv")),            // Without its last line,
      list.substr(0, list.size() - 1),                    // cut inside it,
      std::string(list).replace(list.find('4'), 1, "5"),  // with a line changed,
      list + "late.txt\t1\t00000000\n",                   // with a line after it,
      "",                                                 // empty,
      // or whole, but out of order.
      std::string(
          "deep/kept.json\t2\ta3a6bf43\nchanged.txt\t4\t44530ac7\ngone.txt\t4\tfa39e735\n") +
          "grown.txt\t4\tc68a3cbd\nkept.txt\t5\ta92ed050\nfiles.tsv\t110\t7f0de97b\n",
  };
  for (const std::string& text : damaged) {
    UseList(text);
    EXPECT_EQ(Assets::Read("grown.txt"), "pears") << text;
    EXPECT_EQ(Assets::Read("stray.txt"), "fig");
    // Two reads leave one error: a damaged list is reported once, not for each file.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("files.tsv is damaged")));
  }
  UseList(std::nullopt);
  EXPECT_EQ(Assets::Read("grown.txt"), "pears");
  EXPECT_TRUE(Assets::Exists("stray.txt"));
}

TEST(Assets, AFileThatDiffersFromTheListIsToldDamagedInTheOneLineThatRefusesIt) {
  // The baked content, with a level's file and a picture that a level needs changed in place.
  namespace fs = std::filesystem;
  const Files::TemporaryFolder copy;
  // Directories are made and files are linked, which avoids copying the content. The iterator
  // gives a directory before what is in it, so the parent exists by the time a link is made.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Assets::Folder())) {
    const fs::path path = copy.Path() / fs::relative(entry.path(), Assets::Folder());
    if (entry.is_directory()) {
      fs::create_directory(path);
    } else {
      fs::create_symlink(entry.path(), path);
    }
  }
  const std::string level = "games/paths/flow/boards.json";
  const std::string picture = "games/pictures/memory/cards/back";
  for (const std::string& file : {level, picture + ".png"}) {
    std::string bytes = Assets::Read(file).value();
    // Flipping one bit keeps the size, so only the checksum can show the change.
    bytes[bytes.size() / 2] ^= 1;
    // The link has to go first, since a write through it could change the real content.
    fs::remove(copy.Path() + "/" + file);
    Files::Write(copy.Path() + "/" + file, bytes);
  }
  // Taken after the loop above, which reads from the real folder, and before the switch to the
  // copy.
  std::string earlier = Assets::Folder();
  Assets::UseFolder(copy.Path());

  EXPECT_EQ(Sprite::FaultOf(picture), picture + ".png is damaged");
  Child::Open("Flow0");
  // The damaged level can't be opened, so the child is to arrive at the menu, with a single error
  // that names both the level and its file.
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre(AllOf(HasSubstr("\"Flow0\""), HasSubstr(level + " is damaged"))));
  Assets::UseFolder(std::move(earlier));
}

TEST(Files, NamesThatCouldLeaveAFolderAreNotPlain) {
  using namespace std::string_literals;
  EXPECT_TRUE(Files::IsPlainName("com.maker.app-2_icon"));
  // The s suffix keeps the zero byte inside "a\0b"; as a plain C string it would end after "a" and
  // pass as a good name.
  for (const std::string& name :
       {""s, ".."s, "../save"s, "/etc"s, "a/b"s, "a\\b"s, "a\0b"s, std::string(300, 'a')}) {
    EXPECT_FALSE(Files::IsPlainName(name)) << name;
  }
}

TEST(Files, AnAppendThatRunsOutOfRoomAddsNothing) {
  const std::string path = Files::DataFolder() + "/events.jsonl";
  ASSERT_TRUE(Files::Append(path, "{\"a\":1}\n"));
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error instead.
  signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The first line takes 8 bytes, so a limit of 12 leaves room for 4 of the next 8. The write can
  // thus stop halfway, and the file must still end up with just its first line.
  const rlimit nearlyFull{12, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  EXPECT_FALSE(Files::Append(path, "{\"b\":2}\n"));
  // Lifted before the checks, as the limit holds for every file that this process writes. The hard
  // limit was left alone, so the soft one may be raised again.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
  EXPECT_EQ(Files::Read(path), "{\"a\":1}\n");
}

TEST(Files, AFolderThatCannotBeMadeIsNamedOnceInItsError) {
  // 300 characters are more than the 255 that common file systems allow in one name.
  const std::string tooLong(300, 'x');
  const std::string folder = Files::DataFolder() + "/" + tooLong;
  Files::SetDataFolder(folder);
  EXPECT_FALSE(Files::Write(folder + "/Saves/save.binary", "1"));
  const std::vector<std::string> errors = Log::TakeErrors();
  ASSERT_THAT(errors, ElementsAre(HasSubstr("Saves in " + folder + ":")));
  // The first and the last occurrence are the same, so the long name stands in the message once.
  EXPECT_EQ(errors[0].find(tooLong), errors[0].rfind(tooLong)) << errors[0];
}

TEST(Settings, ValuesLastAndADamagedFileIsToldOnceAndKeptAside) {
  const std::string folder = Files::DataFolder();
  // The first text is cut short; the second is valid JSON, but an array and not an object.
  const std::string damaged[] = {"{\"seen\": ", "[1]"};
  for (int kept = 1; const std::string& bytes : damaged) {
    Files::Write(folder + "/settings.json", bytes);
    EXPECT_FALSE(Settings::HasKey("seen"));
    // Asked twice on purpose: the damage may be logged just the first time.
    EXPECT_FALSE(Settings::HasKey("seen"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("settings file is damaged")));
    // Damaged copies are numbered from 1, so the second doesn't overwrite the first.
    EXPECT_EQ(Files::Read(fmt::format("{}/settings.damaged-{}.json", folder, kept++)), bytes);
  }
  Settings::SetInt("seen", 1);
  Settings::SetString("maze", "a \"b\"\n한");
  Settings::SetInt("seen", 0);
  EXPECT_TRUE(Settings::HasKey("seen"));
  // A stored 0 is a value and must not give way to the default of 9; a string read as a number,
  // below, does.
  EXPECT_EQ(Settings::GetInt("seen", 9), 0);
  EXPECT_EQ(Settings::GetString("maze"), "a \"b\"\n한");
  EXPECT_EQ(Settings::GetInt("maze", 9), 9);
}

TEST(Json, KeepsOrderAndReadsAbsenceAsNull) {
  const std::string text = R"({"z":[1,2.5,{"b":true},[]],"a":"é","n":null,"big":1e+300,"o":{}})";
  const Json json = Json::Parse(text).value();
  EXPECT_EQ(json.Write(), text);
  EXPECT_EQ(json["z"][1].AsFloat(), 2.5);
  EXPECT_TRUE(json["z"][2]["b"].AsBool());
  // Index 4 is one past the end, -1 lies before the start, and "a" is a string with no members.
  // Null can be indexed again, so a chain of lookups needs no checks between.
  EXPECT_TRUE(json["z"][4].IsNull() && json["z"][-1].IsNull() && json["a"]["b"][0].IsNull());
  EXPECT_EQ(json["big"].AsInt(7), 7);
  EXPECT_EQ(json["z"][0].AsWhole(), 1);
  // Neither a fraction, a number out of range nor a string that looks like a number counts as
  // whole.
  for (const Json& notWhole : {json["z"][1], json["big"], json["a"], Json("2")}) {
    EXPECT_FALSE(notWhole.AsWhole()) << notWhole.Write();
  }
  // The upper bound belongs to the range: 2.5 is accepted up to 2.5 and refused up to 2 below.
  EXPECT_EQ(json["z"][1].AsFloatIn(0, 2.5), 2.5f);
  for (const Json& outside : {json["z"][1], json["big"], json["a"], Json(-0.5), Json()}) {
    EXPECT_FALSE(outside.AsFloatIn(0, 2)) << outside.Write();
  }
  EXPECT_EQ(Json::Object({{"w", 3}, {"a", Json::Array({false})}}).Write(Json::Layout::Indented),
            "{\n  \"w\": 3,\n  \"a\": [\n    false\n  ]\n}");
}

TEST(Json, RefusesMalformedAndDeepText) {
  // Well-formed, but 200,000 levels deep; a recursive parser without a depth limit could exhaust
  // its stack.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string text : {"", "{", "[1] 2", "\"\xFF\"", deep.c_str()})
    EXPECT_FALSE(Json::Parse(text));
}

TEST(Xml, FindsElementsByPath) {
  // The path starts at the root and goes one level at a time, so the app inside "other" isn't
  // selected, and two of the three are.
  const std::vector<Xml> apps = Xml::Parse(R"(<moreapps><other><app id="no"/></other>
      <app id="a"><url> <![CDATA[x?a&b]]> </url><title><t>A &amp; B</t><t>C</t></title></app>
      <app/></moreapps>)")
                                    ->Select("/moreapps/app");
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[0].Attribute("id"), "a");
  // The spaces around the CDATA section are dropped, and the bare & inside it is kept as it is.
  EXPECT_EQ(apps[0].First("url")->Text(), "x?a&b");
  EXPECT_EQ(apps[0].Select("title/t").size(), 2u);
  EXPECT_EQ(apps[0].First("title/t")->Text(), "A & B");
  // An absent attribute reads as an empty text, while an absent element gives no value at all.
  EXPECT_EQ(apps[1].Attribute("id"), "");
  EXPECT_FALSE(apps[1].First("url"));
  EXPECT_FALSE(Xml::Parse("<a><b></a>"));
}

}  // namespace
