#include "games/damaged_data.h"

namespace {

INSTANTIATE_TEST_SUITE_P(Arcade, DamagedData,
                         EveryDamageOf({
                             {"Runner10", "games/arcade/runner/segments.json"},
                         }),
                         DamagedDataName);

}  // namespace
