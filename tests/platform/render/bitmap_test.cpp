#include "platform/render/bitmap.h"

#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(Bitmap, APngComesBackWithItsRowsAndChannelsInPlace) {
  Bitmap bitmap(3, 2, kClear);
  bitmap.Set(0, 0, kRed);
  bitmap.Set(2, 1, Color{0, 0, 1, 0.5f});
  const std::optional<Bitmap> read = Bitmap::Decode(bitmap.EncodePng());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->pixels, bitmap.pixels);
}

TEST(Bitmap, RefusesCutOffAndOversizedPictures) {
  const std::string file = Bitmap(64, 64, kGreen).EncodePng();
  EXPECT_FALSE(Bitmap::Decode(file.substr(0, file.size() / 2)));
  EXPECT_FALSE(Bitmap::Decode(file, 32));
  EXPECT_FALSE(Bitmap::Decode("not a picture"));
}

}  // namespace
