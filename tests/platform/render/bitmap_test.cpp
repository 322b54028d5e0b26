#include "platform/render/bitmap.h"

#include "platform/render/sprite.h"
#include "platform/stage.h"
#include "platform/storage/assets.h"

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

TEST(Bitmap, APictureLooksWholeOnlyWithEveryChunkUnspoilt) {
  const std::string file = Bitmap(64, 64, kGreen).EncodePng();
  EXPECT_TRUE(Bitmap::LooksWhole(file));
  std::string flipped = file;
  flipped[flipped.size() / 2] ^= 1;
  const std::string spoilt[]{file.substr(0, file.size() / 2),
                             file.substr(0, file.size() - 1),
                             file + "x",
                             flipped,
                             "",
                             "\x89PNG not a picture",
                             "\xFF\xD8\xFF\xD9"};
  for (const std::string& bytes : spoilt) EXPECT_FALSE(Bitmap::LooksWhole(bytes)) << bytes.size();
}

TEST(Sprite, APictureThatCannotBeShownIsFaultedByItsFile) {
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), std::nullopt);
  EXPECT_EQ(Sprite::FaultOf("kit/no such hand"), "sprites.tsv has no picture \"kit/no such hand\"");
  Assets::StandIn("kit/hand.png", "\x89PNG");
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), "kit/hand.png is damaged");
  Assets::StandIn("kit/hand.png", std::nullopt);
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), "kit/hand.png is missing");
}

}  // namespace
