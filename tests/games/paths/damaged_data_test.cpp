/*
 * Lists the data files and pictures of the path games that are damaged or edited, with a scene
 * that reads each. The tests that run on these tables, and the functions that name their cases,
 * are shared with the other games. The edits include a start between two cells, a maze too wide
 * for its level and a path of 100,000 points.
 */
#include "games/damaged_data.h"

namespace {

// Six entries with four damages each make 24 cases. The tracing forms stand here twice, under two
// scenes that read them.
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
  // The lists must have the full length for this size, so that the width is what is wrong: 1 + 29
  // = 30 horizontals are 6 across by 4 + 1 down, and 1 + 27 = 28 verticals are 6 + 1 across by 4
  // down.
  return R"({"width": 6, "height": 4, "startX": 0, "startY": 0, "endX": 5, "endY": 3, )"
         R"("horizontals": [false, )" +
         Many("false", 29, ", ") + R"(], "verticals": [false, )" + Many("false", 27, ", ") + "]}";
}

constexpr char kNotAPicture[] = "not a picture";

// On the design screen the half-size file of a picture that has one is read.
INSTANTIATE_TEST_SUITE_P(
    Paths, EditedData,
    testing::Values(
        EditOfScene{{"Maze0", "games/paths/maze/maze_0_0.json"},
                    "HalfACell",
                    R"("startY": 2)",
                    R"("startY": 2.5)"},
        EditOfScene{{"Maze0", "games/paths/maze/maze_0_0.json"}, "TooWide", "", WideMaze()},
        EditOfScene{{"Maze1", "games/paths/maze/hedges/plain.png"}, "Hedge", "", kNotAPicture},
        EditOfScene{{"TracingLines0", "games/paths/tracing/forms.json"},
                    "ManyPoints",
                    "M -270 0 L 270 0",
                    "M -270 0 " + Many("L 270 0", 100'000, " ")},
        EditOfScene{{"TracingLines0", "emoji/honeybee.png"}, "Traveller", "", kNotAPicture},
        EditOfScene{
            {"Dots2", "games/paths/dots/pictures/pear.half.png"}, "Picture", "", kNotAPicture},
        EditOfScene{{"Pipes0", "games/paths/pipes/pieces/bend.png"}, "Piece", "", kNotAPicture}),
    EditedDataName);

}  // namespace
