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

}  // namespace
