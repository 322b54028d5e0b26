/*
 * Checks that pictures survive encoding and decoding, and that damaged ones are refused, first as
 * bytes and then as sprites. The Bitmap tests spoil good PNG and JPEG files and try them on
 * LooksWhole, which lets through pixels that cannot be uncompressed, and on Decode, which does
 * not. The Sprite tests put bad bytes in place of asset files and follow the fault to where it is
 * told: FaultOf, TakeNeedFault or the error log.
 */
#include "platform/render/bitmap.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/stage.h"
#include "platform/storage/assets.h"
#include "platform/storage/content_list.h"
#include "support/png_chunks.h"

namespace {

using namespace Stage;

TEST(Bitmap, APngComesBackWithItsRowsAndChannelsInPlace) {
  // The sides differ and the marked pixels lie in opposite corners, so swapped sides or rows in
  // the wrong order would show. The half-clear blue does the same for the channels.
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
  // The file is good here; it is refused because its sides of 64 exceed the limit of 32.
  EXPECT_FALSE(Bitmap::Decode(file, 32));
  EXPECT_FALSE(Bitmap::Decode("not a picture"));
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Two digits make a byte, and an odd one left at the end is dropped.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

/// Grey JPEGs of 16x8 pixels, as libjpeg writes them: one scan, and a progressive one of six.
const std::string kJpeg = FromHex(
    "ffd8ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c3933383740485c4e40"
    "4457453738506d51575f626768673e4d71797064785c656763ffc0000b080008001001011100ffc4001500010100"
    "000000000000000000000000000607ffc40014100100000000000000000000000000000000ffda0008010100003f"
    "0026a83fffd9");
const std::string kProgressiveJpeg = FromHex(
    "ffd8ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c3933383740485c4e40"
    "4457453738506d51575f626768673e4d71797064785c656763ffc2000b080008001001011100ffc4001500010100"
    "000000000000000000000000000506ffda000801010000000126a3ffc40014100100000000000000000000000000"
    "000010ffda00080101000105023fffc40014100100000000000000000000000000000010ffda0008010100063f02"
    "3fffc40014100100000000000000000000000000000010ffda0008010100013f213fffda00080101000000103fff"
    "c40014100100000000000000000000000000000010ffda0008010100013f103fffd9");

// Overwrites bytes that must already be there, the most significant first: 9000 in 2 bytes is
// 0x2328, written as 23 28.
void PutBigEndian(std::string& file, size_t at, uint32_t value, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> 8 * (bytes - 1 - i));
}

/// A PNG's chunk at `at` with its data changed by `edit`, and its checksum made right again, so
/// that only what the chunk says is wrong.
std::string EditChunk(std::string png, size_t at, const std::function<void(std::string&)>& edit) {
  // A chunk is its length, its type, the data and a checksum, with four bytes for each but the
  // data.
  constexpr size_t kLength = 4, kType = 4;
  // Without the casts, a byte above 127 would be negative where char is signed, and would spoil
  // the length.
  const size_t length = (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) |
                        (uint8_t(png[at + 2]) << 8) | uint8_t(png[at + 3]);
  std::string data = png.substr(at + kLength + kType, length);
  edit(data);
  png.replace(at + kLength + kType, length, data);
  // The checksum covers the type and the data but not the length, which stays as it was, so `edit`
  // must keep the size of the data.
  PutBigEndian(png, at + kLength + kType + length,
               ContentList::Checksum(std::string_view(png).substr(at + kLength, kType + length)));
  return png;
}

// A PNG opens with a signature of 8 bytes. Every chunk has 12 bytes around its data, and the
// header has 13 of data and the end none, which makes 25 and 12.
constexpr size_t kHeader = 8, kHeaderChunk = 25, kEndChunk = 12;

std::string WithSides(const std::string& png, uint32_t width, uint32_t height) {
  // The header chunk follows the signature at once, and its data begins with the width and the
  // height, four bytes each.
  return EditChunk(png, kHeader, [&](std::string& data) {
    PutBigEndian(data, 0, width);
    PutBigEndian(data, 4, height);
  });
}

TEST(Bitmap, APictureLooksWholeOnlyWithEveryChunkUnspoilt) {
  const std::string file = Bitmap(64, 64, kGreen).EncodePng();
  EXPECT_TRUE(Bitmap::LooksWhole(file));
  std::string flipped = file, signature = file;
  flipped[flipped.size() / 2] ^= 1;
  // This byte belongs to the signature, which no chunk's checksum covers, so every chunk is still
  // right.
  signature[6] ^= 1;
  const std::string spoilt[]{file.substr(0, file.size() / 2),
                             file.substr(0, file.size() - 1),
                             file + "x",
                             flipped,
                             "",
                             "\x89PNG not a picture",
                             "\xFF\xD8\xFF\xD9"};
  for (const std::string& bytes : spoilt) EXPECT_FALSE(Bitmap::LooksWhole(bytes)) << bytes.size();
  // What the chunks say, and not only their checksums, must make a picture that can be decoded.
  const std::string unusable[]{
      // The header that claims 9000 by 2 disagrees with its pixels, but the last picture agrees
      // with itself and is refused for its width alone.
      signature,
      // A header and an end, with no pixels between.
      file.substr(0, kHeader + kHeaderChunk) + file.substr(file.size() - kEndChunk),
      WithSides(file, 0, 0), WithSides(file, 100000, 100000), WithSides(file, 9000, 2),
      Bitmap(9000, 2).EncodePng()};
  for (const std::string& bytes : unusable) {
    EXPECT_FALSE(Bitmap::LooksWhole(bytes)) << bytes.size();
    EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size();
  }
}

TEST(Bitmap, OnlyDecodingFindsOutPixelsThatCannotBeUncompressed) {
  const std::string wrongPixels = WithWrongPixels(Bitmap(64, 64, kGreen).EncodePng());
  EXPECT_TRUE(Bitmap::LooksWhole(wrongPixels));
  EXPECT_FALSE(Bitmap::Decode(wrongPixels));
}

TEST(Bitmap, AJpegIsWholeUpToItsEndMarkerWhateverFollows) {
  for (const std::string& file : {kJpeg, kProgressiveJpeg}) {
    // The last of these begins with another start marker, which must not be taken for part of the
    // picture.
    for (const std::string& after : {"", "\r\n", "\xFF\xD8 and a thumbnail"}) {
      EXPECT_TRUE(Bitmap::LooksWhole(file + after)) << file.size() << after;
      const std::optional<Bitmap> read = Bitmap::Decode(file + after);
      ASSERT_TRUE(read) << file.size() << after;
      EXPECT_EQ(std::pair(read->width, read->height), std::pair(16, 8));
    }
    // The frame header of a grey picture: its marker, a length of 11, 8 bits, the sides.
    const size_t frame = file.find(std::string_view("\x00\x0B\x08\x00\x08\x00\x10", 7)) - 2;
    // Counted from the marker, the height is at 5, the width at 7 and the number of components at
    // 9.
    std::string noRows = file, tooWide = file, oneComponentTooMany = file;
    PutBigEndian(noRows, frame + 5, 0, 2);
    PutBigEndian(tooWide, frame + 7, 9000, 2);
    // The length of 11 is 8 bytes and 3 more for one component; two would need 14.
    oneComponentTooMany[frame + 9] = 2;
    // Besides the changed headers, these are a file without its end marker, half a file, and one
    // that ends where its frame header should begin.
    for (const std::string& spoilt :
         {file.substr(0, file.size() - 2), file.substr(0, file.size() / 2), noRows, tooWide,
          oneComponentTooMany, file.substr(0, frame) + "\xFF\xD9"}) {
      EXPECT_FALSE(Bitmap::LooksWhole(spoilt)) << file.size() << ": " << spoilt.size();
    }
  }
}

TEST(Sprite, APictureThatCannotBeShownIsFaultedByItsFile) {
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), std::nullopt);
  EXPECT_EQ(Sprite::FaultOf("kit/no such hand"), "sprites.tsv has no picture \"kit/no such hand\"");
  // FaultOf looks again at each call, so a file that had no fault before is faulted once its bytes
  // are replaced, and nullopt stands for no file at all.
  Assets::StandIn("kit/hand.png", "\x89PNG");
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), "kit/hand.png is damaged");
  Assets::StandIn("kit/hand.png", std::nullopt);
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), "kit/hand.png is missing");
}

TEST(Sprite, ANeededPictureThatCannotBeDecodedIsToldOnlyToTheLevel) {
  const std::string wrongPixels = WithWrongPixels(Bitmap(64, 64, kGreen).EncodePng());
  for (const char* file : {"kit/hand.png", "kit/meadow.half.png"})
    Assets::StandIn(file, wrongPixels);
  // The chunks are in order, so there is no fault yet, but asking marks the picture as needed.
  // That decides where a later failure to decode is told.
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), std::nullopt);
  EXPECT_EQ(Sprite::TakeNeedFault(), std::nullopt);
  // Asking for the pixels forces the decoding, which fails. The fault is then handed over once,
  // and the second take finds nothing.
  Sprite::Load("kit/hand").texture->Pixels();
  EXPECT_EQ(Sprite::TakeNeedFault(), "kit/hand.png is damaged");
  EXPECT_EQ(Sprite::TakeNeedFault(), std::nullopt);
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  // Once it has failed, it is faulted at once, as a level that comes later needs it.
  EXPECT_EQ(Sprite::FaultOf("kit/hand"), "kit/hand.png is damaged");

  // A picture that no level needs costs a line of its own.
  Sprite::ForgetNeeds();
  Sprite::Load("kit/meadow").texture->Pixels();
  EXPECT_EQ(Sprite::TakeNeedFault(), std::nullopt);
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("kit/meadow.half.png")));
}

}  // namespace
