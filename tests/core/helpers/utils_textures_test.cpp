/*
 * Checks made bitmaps pixel by pixel: the part cut out for a sprite, and a drawn rounded rectangle
 * read along one row.
 */
#include "core/helpers/utils_textures.h"

#include "platform/stage.h"

namespace {

using namespace Stage;

TEST(UtilsTextures, ASubtextureIsTheSpritesOwnPixels) {
  Bitmap atlas = Utils::CreateTexture(10, 10, kBlue);
  atlas.Set(6, 2, kRed);
  // The crop runs from 0.6 to 0.9 in x and 0.1 to 0.3 in y of a 10 by 10 atlas, so it starts at
  // pixel (6, 1) and measures 3 by 2; the red pixel (6, 2) becomes (0, 1).
  const Bitmap part =
      Utils::GetSubtexture(Sprite::FromBitmap(atlas).Cropped({{0.6f, 0.1f}, {0.9f, 0.3f}}));
  EXPECT_EQ(Vec2(part.width, part.height), Vec2(3, 2));
  EXPECT_EQ(part.At(0, 1), kRed);
  EXPECT_EQ(part.At(1, 1), kBlue);
}

TEST(UtilsTextures, ARoundedRectangleHasARimAShadowAndClearCorners) {
  const Bitmap made = Utils::CreateRoundedRectangleTexture(2, 30, 30, {kWhite},
                                                           {.thickness = 2,
                                                            .radius = 4,
                                                            .shadow = 2,
                                                            .colors = {kRed, kGreen, kBlue},
                                                            .initialShadowIntensity = 1});
  ASSERT_EQ(made.width, 60);
  // From the left edge the rim blends red, green and blue, then the shadow lightens from black at
  // 3 through half grey at 5 to white at 7.
  const std::pair<int, Color> row[] = {
      {0, {0.5f, 0.5f, 0}},    {1, kGreen}, {2, {0, 0.5f, 0.5f}}, {3, kBlack},
      {5, {0.5f, 0.5f, 0.5f}}, {7, kWhite}, {30, kWhite},         {59, kGreen}};
  for (const auto& [x, color] : row) EXPECT_THAT(made.At(x, 30), LooksLike(color)) << x;
  EXPECT_EQ(made.At(59, 0), kClear);
}

}  // namespace
