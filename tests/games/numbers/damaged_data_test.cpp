#include "games/damaged_data.h"

namespace {

constexpr char kNotAPicture[] = "not a picture";

// The pieces that a child counts or fits cannot be left out.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ChangedDataTest,
    testing::Values(ChangedData{"Operations0_Flower",
                                {"Operations0", "games/numbers/sums/pieces/flower3.png"},
                                "",
                                kNotAPicture},
                    ChangedData{
                        "Counting0_Fruit", {"Counting0", "emoji/pear.png"}, "", kNotAPicture},
                    ChangedData{"Shapes0_Hole",
                                {"Shapes0", "games/numbers/shapes/shapes/circle_hole.png"},
                                "",
                                kNotAPicture}),
    ChangedDataName);

}  // namespace
