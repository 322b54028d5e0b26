#include "games/damaged_data.h"

namespace {

constexpr char kNotAPicture[] = "not a picture";

// The pieces that a child counts or fits cannot be left out.
INSTANTIATE_TEST_SUITE_P(
    Numbers, EditedData,
    testing::Values(
        EditOfScene{
            {"Operations0", "games/numbers/sums/pieces/flower3.png"}, "Flower", "", kNotAPicture},
        EditOfScene{{"Counting0", "emoji/pear.png"}, "Fruit", "", kNotAPicture},
        EditOfScene{
            {"Shapes0", "games/numbers/shapes/shapes/circle_hole.png"}, "Hole", "", kNotAPicture}),
    EditedDataName);

}  // namespace
