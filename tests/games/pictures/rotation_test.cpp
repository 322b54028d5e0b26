/*
 * Checks the bands that fit a picture to another shape, and the game in which tiles are tapped
 * until they stand upright. Play is driven by taps, with `answers` telling how many quarter turns
 * each tile is off. Two tests hook into the loading of scenes to change the controller before the
 * level uses it.
 */
#include <gmock/gmock.h>

#include "core/helpers/utils_textures.h"
#include "games/pictures/rotation/bands.h"
#include "games/pictures/rotation/controller.h"
#include "playtest/player.h"

namespace MatchRotation {
namespace {

TEST(RotationBands, APictureOfAnotherShapeIsCentredBetweenThem) {
  const Sprite picture = Sprite::FromBitmap(Bitmap(8, 4, kBlack));
  // The picture is 8 by 4, a ratio of 2. A wanted ratio of 2.04 is close enough for it to come
  // back unchanged.
  EXPECT_EQ(WithBands(picture, 2.04f, kWhite), picture);

  const Bitmap wide = Utils::GetSubtexture(WithBands(picture, 3, kWhite));
  const Bitmap tall = Utils::GetSubtexture(WithBands(picture, 1, kWhite));
  // For a ratio of 3 the height of 4 asks for a width of 12, so two columns are added on each
  // side. For a ratio of 1 the width of 8 asks for a height of 8, with two rows above and below.
  EXPECT_EQ(Vec2(wide.width, wide.height), Vec2(12, 4));
  EXPECT_EQ(Vec2(tall.width, tall.height), Vec2(8, 8));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(wide.At(i, 0), i < 2 || i >= 10 ? kWhite : kBlack) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(tall.At(0, i), i < 2 || i >= 6 ? kWhite : kBlack) << i;
}

TEST(RotationPlay, QuickLastTapsSolveAPictureOnce) {
  Child::Open("Rotation4");
  const Ref<Controller> game = Child::Find<Controller>();
  EXPECT_GE(game->wrong, game->minWrongPieces);
  game->rotationTime = 1;  // So that many turns are still under way at the last tap.
  int solved = 0;
  Level::OnAnswerGood.Add(game.Get(), [&](Level&) { ++solved; });

  // The first tile goes through upright and all the way round again.
  for (int tap = 0; tap < 4; ++tap) Child::Tap(*game->divisions[0]);
  for (size_t tile = 0; tile < game->answers.size(); ++tile) {
    while (game->answers[tile] != 0) Child::Tap(*game->divisions[tile]);
  }
  Child::Tap(*game->divisions[0]);
  EXPECT_EQ(game->wrong, 0) << "a solved picture takes no taps";

  Child::Wait(4);
  // Several turns finish after the last tap, and only one of them may report the picture as
  // solved.
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(game->currentLevel, 1);
  EXPECT_FALSE(game->hand);
  for (size_t tile = 0; tile < game->answers.size(); ++tile) {
    // Once the next picture is up, the angle shown and the turns recorded have to agree again for
    // each tile.
    EXPECT_EQ(game->divisions[tile]->Angle(), game->answers[tile] * 90);
  }
}

TEST(RotationPlay, NeedsNoHandAndReusesTooFewPictures) {
  // Added before the scene is opened, as the hand and the pictures have to be gone by the time the
  // level starts. Two pictures then have to serve all its rounds.
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) {
    for (Controller* game : scene.GetAllInChildren<Controller>()) {
      game->hand = {};
      game->textures.resize(2);
    }
  });
  Child::Open("Rotation0");
  EXPECT_EQ(PlayLevel(), Outcome::Won);
}

TEST(RotationPlay, AScrambleThatCouldNeverEndIsRefused) {
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) {
    // Asks for more wrong tiles than the scramble can ever reach. The level has to give up, log
    // one error and return to the menu instead of scrambling on.
    for (Controller* game : scene.GetAllInChildren<Controller>()) game->minWrongPieces = 5;
  });
  Child::Open("Rotation0");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Rotation0\"")));
}

}  // namespace
}  // namespace MatchRotation
