/*
 * Feeds spoiled pictures and edited or overlong JSON to the picture games and expects each to be
 * refused. Three parameterised suites share the work: `DamagedData` takes pairs of a scene and a
 * picture, `EditedData` replaces one piece of text in the tangram forms, and `LongLists` grows a
 * list past its limit. For the last, `ManyEmoji` supplies usable names, so that the length of the
 * list is what remains to object to.
 */
#include "games/damaged_data.h"

#include <fmt/format.h>

#include <sstream>

#include "games/pictures/quiz/dwellers.h"
#include "kit/picture_list.h"
#include "platform/storage/assets.h"

namespace {

// Each pair names a scene and a picture to damage for it. Scenes appear more than once where they
// use pictures of different kinds, such as the back of a card and the emoji on its face.
INSTANTIATE_TEST_SUITE_P(Pictures, DamagedData,
                         EveryDamageOfPictures({
                             {"Memory0", "games/pictures/memory/cards/back.png"},
                             {"Memory0", "emoji/teddy-bear.png"},
                             {"Tangram0", "games/pictures/tangram/pieces/1.png"},
                             {"Quiz0", "emoji/lion.png"},
                             {"Quiz0", "games/pictures/quiz/habitats/sea.png"},
                             {"Crossword0", "emoji/red-apple.png"},
                             {"Crossword0", "games/pictures/crossword/tiles/marked.png"},
                             {"Puzzle2", "games/pictures/gallery/farm.half.png"},
                             {"Puzzle2", "games/pictures/jigsaw/cut3x3/shape4.png"},
                             {"Rotation0", "games/pictures/gallery/picnic.half.png"},
                         }),
                         DamagedDataName);

constexpr char kForms[] = "games/pictures/tangram/forms.json";
/// The first form of the first level, as it is shipped.
constexpr char kHouse[] =
    R"({"emoji": "house", "targets": [{"type": 0, "x": -0.1667, "y": -0.6667, "angle": 45}, )"
    R"({"type": 1, "x": 0.0, "y": 0.3333, "angle": 270}, )"
    R"({"type": 5, "x": 0.1667, "y": -0.3333, "angle": 225}], "eyes": []})";

// The fields are the scene with its file, the name of the case, the text to look for and its
// replacement. The search text has to match the shipped file to the letter, so reformatting that
// file means changing these strings too.
INSTANTIATE_TEST_SUITE_P(
    Pictures, EditedData,
    testing::Values(
        EditOfScene{{"Tangram0", kForms}, "AngleOf3e38", R"("angle": 45)", R"("angle": 3e38)"},
        EditOfScene{{"Tangram0", kForms}, "SideOf1e-30", R"("side": 2.5)", R"("side": 1e-30)"},
        EditOfScene{{"Tangram0", kForms}, "EyeFarOut", R"("eyes": [])", R"("eyes": [[1e9, 0]])"},
        EditOfScene{{"Tangram0", kForms},
                    "ThousandsOfForms",
                    R"("forms": [)",
                    R"("forms": [)" + Many(kHouse, 5000) + ","},
        EditOfScene{{"Tangram0", kForms},
                    "ThousandsOfEyes",
                    R"("eyes": [])",
                    R"("eyes": [)" + Many("[0, 0]", 5000) + "]"}),
    EditedDataName);

/// As many emoji as are asked, all apart and none named in the file: a list of more than a level
/// may hold, each of which a level could show.
std::vector<std::string> ManyEmoji(int count, const std::string& file) {
  std::vector<std::string> names;
  std::istringstream lines(Assets::Read("sprites.tsv").value_or(""));
  constexpr std::string_view kFolder = "emoji/";
  for (std::string line; std::getline(lines, line) && std::ssize(names) < count;) {
    if (!line.starts_with(kFolder)) continue;
    // Takes what stands between the folder and the tab: in "emoji/fox" followed by a tab, the tab
    // is at 9 and the folder is 6 long, which leaves the 3 letters of "fox".
    std::string name = line.substr(kFolder.size(), line.find('\t') - kFolder.size());
    // The quotes make this a match of whole names, so a longer name that contains this one does
    // not rule it out.
    if (file.find('"' + name + '"') == std::string::npos) names.push_back(std::move(name));
  }
  return names;
}

/// A list of pictures of a level grown past its bound, from the first `from` of the file on.
struct LongList {
  DataOfScene data;
  // Text that opens the list in the file. The new entries are inserted straight after it.
  const char* from;
  int count;
  const char* format;  ///< Of one picture, "\"{}\"" in a list.
};

class LongLists : public testing::TestWithParam<LongList> {};

TEST_P(LongLists, AreRefusedByName) {
  const auto& [data, from, count, format] = GetParam();
  std::string bytes = Assets::Read(data.file).value_or("");
  const std::vector<std::string> names = ManyEmoji(count, bytes);
  ASSERT_EQ(std::ssize(names), count);
  std::string list;
  // `fmt::runtime` is needed because the format is a parameter and cannot be checked at compile
  // time. The comma after the last entry leads on to the entries already in the file.
  for (const std::string& name : names) list += fmt::format(fmt::runtime(format), name) + ",";
  const size_t at = bytes.find(from);
  // Without this check a changed file would give npos, and the insertion below would have no valid
  // place.
  ASSERT_NE(at, std::string::npos);
  ExpectRefused(data, bytes.insert(at + std::string_view(from).size(), list));
}

// The first two lists are arrays of names. Animals are keys of an object, each with a list of
// further homes, hence the other format. The scene serves as the name of the case, so a scene can
// appear only once here.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LongLists,
    testing::Values(LongList{{"Memory0", "games/pictures/memory/decks.json"},
                             R"("toys": [)",
                             kMostPictures + 1,
                             R"("{}")"},
                    LongList{{"Crossword0", "games/pictures/crossword/pictures.json"},
                             R"("snacks": [)",
                             kMostPictures + 1,
                             R"("{}")"},
                    LongList{{"Quiz0", Quiz::kAnimalsFile},
                             R"("sea": {)",
                             Quiz::kMostAnimals + 1,
                             R"("{}": [])"}),
    [](const testing::TestParamInfo<LongList>& info) { return info.param.data.scene; });

}  // namespace
