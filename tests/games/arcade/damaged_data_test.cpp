#include "games/damaged_data.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Arcade, DamagedData,
                         EveryDamageOf({
                             {"Runner10", "games/arcade/runner/segments.json"},
                             {"Runner02", "games/arcade/runner/meadow_flower.skin.json"},
                             {"Runner24", "rigs/runner_flower.json"},
                             {"Piano1", "games/arcade/piano/partitures.json"},
                         }),
                         DamagedDataName);

}  // namespace
