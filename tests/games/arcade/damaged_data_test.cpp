/*
 * Lists the arcade games' data files for two shared parameterised suites, DamagedData and
 * EditedData. Each entry pairs a file with a scene to open; the damage lists are split into level
 * data, rigs, skins and pictures. EditedData entries instead name a passage of the file and an
 * extreme one to put in its place, such as thousands of notes. The passages are spelt as in the
 * data files, spacing included, so a change of layout there has to be followed here.
 */
#include "games/damaged_data.h"

#include <fmt/format.h>

namespace {

// The first argument sets this list apart from the other lists of the same suite; GoogleTest puts
// it in front of the test names, so it must differ for each.
INSTANTIATE_TEST_SUITE_P(Arcade, DamagedData,
                         EveryDamageOf({
                             {"Runner10", "games/arcade/runner/segments.json"},
                             {"Piano1", "games/arcade/piano/partitures.json"},
                         }),
                         DamagedDataName);

// Pipo is the runner, and the flowers are on its course.
INSTANTIATE_TEST_SUITE_P(RunnerRigs, DamagedData,
                         EveryDamageOfRigs({{"Runner24", "rigs/runner_flower.json"},
                                            {"Runner13", "rigs/cast.json"}}),
                         DamagedDataName);
INSTANTIATE_TEST_SUITE_P(RunnerSkins, DamagedData,
                         EveryDamageOfSkins({{"Runner02",
                                              "games/arcade/runner/meadow_flower.skin.json"},
                                             {"Runner21", "kit/cast/pipo.skin.json"}}),
                         DamagedDataName);

INSTANTIATE_TEST_SUITE_P(ArcadePictures, DamagedData,
                         EveryDamageOfPictures({
                             {"Bubbles0", "games/arcade/bubbles/pieces/heart.png"},
                             {"Piano0", "games/arcade/piano/signs/heart.png"},
                             {"Runner00", "emoji/wood.png"},
                             // The first target, with the tests' seed: its picture shows at once.
                             {"Safari0", "games/arcade/safari/rhinoceros/body.png"},
                         }),
                         DamagedDataName);

constexpr char kSongs[] = "games/arcade/piano/partitures.json";
constexpr char kCharts[] = "games/arcade/runner/segments.json";
constexpr char kBoards[] = "games/arcade/bubbles/boards.json";

/// `count` charts named apart, which hold nothing.
std::string ManyCharts(int count) {
  // The first chart is written outside the loop, so that each later one brings its own comma and
  // the text has none at either end: 3 gives c0, c1 and c2. Even a count of 0 gives c0. Callers
  // add the comma that joins the text to what follows.
  std::string charts = R"("c0": {"rows": []})";
  // Doubled braces come out of fmt as single ones.
  for (int i = 1; i < count; ++i) charts += fmt::format(R"(, "c{}": {{"rows": []}})", i);
  return charts;
}

// Every animal of every place is one that a place could show, but not so many.
constexpr char kSavannah[] =
    R"("animals": ["elephant", "giraffe", "zebra", "rhinoceros", "hippopotamus", "leopard", )"
    R"("water-buffalo", "flamingo"])";
// Stands in for the 8 animals of kSavannah with 40. No name may come twice, since ReadHerd refuses
// a place that repeats an animal, and the long list itself would then go untested.
constexpr char kEveryAnimal[] =
    R"("animals": ["badger", "beaver", "blowfish", "chipmunk", "cow", "crab", "crocodile", )"
    R"("deer", "dog", "dolphin", "duck", "elephant", "ewe", "flamingo", "giraffe", "goat", )"
    R"("gorilla", "hedgehog", "hippopotamus", "horse", "leopard", "lobster", "monkey", )"
    R"("octopus", "orangutan", "owl", "parrot", "peacock", "pig", "rabbit", "rhinoceros", )"
    R"("rooster", "shark", "skunk", "snake", "tiger", "tropical-fish", "turtle", )"
    R"("water-buffalo", "zebra"])";

// Most long replacements repeat the passage they replace at their start or end, so that the JSON
// around them still fits. The long song needs 5000 notes and 5000 beats, because ReadSongs refuses
// lists of unequal length. The wide row replaces one of 24 columns with 20000. The two edits of
// fromLevel try a level far out of reach and one that is no whole number.
INSTANTIATE_TEST_SUITE_P(
    Arcade, EditedData,
    testing::Values(
        EditOfScene{{"Piano0", kSongs}, "BeatOf1e-30", R"("rithm": [1,)", R"("rithm": [1e-30,)"},
        EditOfScene{{"Piano0", kSongs},
                    "ThousandsOfNotes",
                    R"({"name": "Hot Cross Buns",)",
                    R"({"name": "Long", "notes": [)" + Many("1", 5000) + R"(], "rithm": [)" +
                        Many("1", 5000) + R"(]}, {"name": "Hot Cross Buns",)"},
        EditOfScene{{"Piano0", kSongs},
                    "ThousandsOfSongs",
                    R"({"songs": [)",
                    R"({"songs": [)" + Many(R"({"notes": [1], "rithm": [1]})", 5000) + ","},
        EditOfScene{
            {"Runner00", kCharts}, "FromLevel1e9", R"("fromLevel": 0)", R"("fromLevel": 1e9)"},
        EditOfScene{
            {"Runner00", kCharts}, "FromLevelHalf", R"("fromLevel": 0)", R"("fromLevel": 0.5)"},
        EditOfScene{{"Runner00", kCharts},
                    "ThousandsOfColumns",
                    R"("........................",)",
                    '"' + std::string(20000, '.') + "\","},
        EditOfScene{{"Runner00", kCharts},
                    "ThousandsOfCharts",
                    R"("openings": {)",
                    R"("openings": {)" + ManyCharts(5000) + ","},
        EditOfScene{{"Bubbles0", kBoards},
                    "ThousandsOfBallsInOrder",
                    R"("order": [0, 1])",
                    R"("order": [)" + Many("0", 5000) + "]"},
        EditOfScene{{"Safari0", "games/arcade/safari/places.json"},
                    "ThousandsOfAnimals",
                    kSavannah,
                    kEveryAnimal}),
    EditedDataName);

}  // namespace
