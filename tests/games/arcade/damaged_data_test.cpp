#include "games/damaged_data.h"

namespace {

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

}  // namespace
