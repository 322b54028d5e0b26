#include "games/damaged_data.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Paths, DamagedData,
                         EveryDamageOf({
                             {"Flow3", "games/paths/flow/boards.json"},
                             {"Maze0", "games/paths/maze/maze_0_0.json"},
                             {"Maze2", "games/paths/maze/maze_2_3.json"},
                             {"TracingCharacters1", "games/paths/tracing/forms.json"},
                             {"TracingLines0", "games/paths/tracing/forms.json"},
                             {"Dots2", "games/paths/dots/drawings.json"},
                         }),
                         DamagedDataName);

/// A maze of 6 by 4 cells with no hedge inside, which Maze0 has no room to show.
std::string WideMaze() {
  return R"({"width": 6, "height": 4, "startX": 0, "startY": 0, "endX": 5, "endY": 3, )"
         R"("horizontals": [false)" +
         Times(29, ", false") + R"(], "verticals": [false)" + Times(27, ", false") + "]}";
}

constexpr char kNotAPicture[] = "not a picture";

// On the design screen the half-size file of a picture that has one is read.
INSTANTIATE_TEST_SUITE_P(
    Paths, ChangedDataTest,
    testing::Values(
        ChangedData{"Maze0_HalfACell",
                    {"Maze0", "games/paths/maze/maze_0_0.json"},
                    R"("startY": 2)",
                    R"("startY": 2.5)"},
        ChangedData{"Maze0_TooWide", {"Maze0", "games/paths/maze/maze_0_0.json"}, "", WideMaze()},
        ChangedData{
            "Maze1_Hedge", {"Maze1", "games/paths/maze/hedges/plain.png"}, "", kNotAPicture},
        ChangedData{"TracingLines0_ManyPoints",
                    {"TracingLines0", "games/paths/tracing/forms.json"},
                    "M -270 0 L 270 0",
                    "M -270 0" + Times(100'000, " L 270 0")},
        ChangedData{
            "TracingLines0_Traveller", {"TracingLines0", "emoji/honeybee.png"}, "", kNotAPicture},
        ChangedData{"Dots2_Picture",
                    {"Dots2", "games/paths/dots/pictures/pear.half.png"},
                    "",
                    kNotAPicture},
        ChangedData{
            "Pipes0_Piece", {"Pipes0", "games/paths/pipes/pieces/bend.png"}, "", kNotAPicture}),
    ChangedDataName);

}  // namespace
