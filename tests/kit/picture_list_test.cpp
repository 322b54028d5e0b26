/*
 * Reads picture lists from short JSON texts and checks that the result holds either the pictures
 * with their full names or a fault and no pictures.
 */
#include "kit/picture_list.h"

#include <gmock/gmock.h>

namespace {

TEST(PictureList, GivesEachNamedPictureOnceOrWhyItCannot) {
  const auto read = [](const char* text, int fewest = 1) {
    return ReadPictureList(LevelFile::Parse(text), "toys", "emoji/", fewest);
  };
  const PictureList good = read(R"({"toys": ["kite", "drum"]})", 2);
  ASSERT_EQ(good.fault, "");
  ASSERT_EQ(good.pictures.size(), 2u);
  EXPECT_EQ(good.pictures[0], Sprite::Load("emoji/kite"));
  EXPECT_EQ(good.names, (std::vector<std::string>{"emoji/kite", "emoji/drum"}));

  // A value that is not text is told as an empty name. The path "../kit/hand" is refused because
  // it leads out of the given folder.
  const struct {
    const char* text;
    int fewest;
    const char* fault;
  } kCases[]{
      {"{}", 1, "has no list \"toys\" of 1 pictures or more"},
      {R"({"toys": "kite"})", 1, "has no list"},
      {R"({"toys": ["kite", "drum"]})", 3, "has no list \"toys\" of 3 pictures or more"},
      {R"({"toys": ["kite", "no-such-toy"]})", 1, "names no picture \"no-such-toy\""},
      {R"({"toys": ["kite", 3]})", 1, "names no picture \"\""},
      {R"({"toys": ["../kit/hand"]})", 1, "names no picture"},
      {R"({"toys": ["kite", "drum", "kite"]})", 1, "names \"kite\" twice"},
      {"[", 1, "is damaged"},
  };
  for (const auto& [text, fewest, fault] : kCases) {
    const PictureList list = read(text, fewest);
    EXPECT_THAT(list.fault, testing::HasSubstr(fault)) << text;
    // The valid names before the bad one must not be left in the list.
    EXPECT_TRUE(list.pictures.empty()) << text;
  }
  // No file at all is told apart from one that cannot be parsed, which is "damaged".
  EXPECT_EQ(ReadPictureList(LevelFile::Parse(std::nullopt), "toys", "emoji/").fault, "is missing");
}

}  // namespace
