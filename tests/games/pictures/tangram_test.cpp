#include <gmock/gmock.h>

#include "games/pictures/tangram/controller.h"
#include "playtest/child.h"

namespace Tangram {
namespace {

/// A form lists its targets in the order of the pieces.
class TangramPlay : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Tangram0");
    Child::Wait(0.2f);
    game = Child::Find<Controller>();
  }

  Node& PieceNode(int i) { return game->placeablePieces[i]->node(); }
  Vec3 Target(int i) { return game->pieces[i]->node().Position(); }
  void Drag(int i, Vec3 to) {
    Child::Drag(ScreenPoint(PieceNode(i)), game->cam->WorldToScreen(to));
  }

  Ref<Controller> game;
};

TEST_F(TangramPlay, APieceSnapsOnlyNearItsOwnTarget) {
  constexpr int kSmall = 0, kTwin = 2;
  game->correctDistance = 0.5f;
  const Vec3 home = PieceNode(kSmall).Position();
  for (const Vec3 miss : {Target(kTwin), Target(kSmall) + Vec3{0.52f, 0}}) {
    Drag(kSmall, miss);
    Child::Wait(0.4f);
    EXPECT_LT(Distance(PieceNode(kSmall).Position(), home), 0.01f);
    EXPECT_EQ(game->correct_amount, 0);
  }

  Drag(kSmall, Target(kSmall) + Vec3{0.48f, 0});
  Child::Wait(0.4f);
  Drag(kSmall, home);  // A placed piece stays.
  EXPECT_LT(Distance(PieceNode(kSmall).Position(), Target(kSmall)), 0.01f);
  EXPECT_EQ(PieceNode(kSmall).Angle(), game->pieces[kSmall]->node().Angle());
  EXPECT_EQ(game->correct_amount, 1);
}

TEST_F(TangramPlay, APressWhileAPieceGlidesHomeChangesNothing) {
  const Vec3 home = PieceNode(0).Position();
  Drag(0, Target(0) + Vec3{-3, 0});
  Child::Press(ScreenPoint(PieceNode(1)));
  EXPECT_TRUE(game->placeablePieces[1]->sr->mask);
  Child::MoveTo(game->cam->WorldToScreen(Target(1)), 0.5f);
  Child::Lift();

  EXPECT_FALSE(game->piece_downed);
  EXPECT_EQ(game->correct_amount, 0);
  EXPECT_LT(Distance(PieceNode(0).Position(), home), 0.01f);
}

TEST(TangramForms, OneThatLacksATargetForAPieceIsRefused) {
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) {
    for (Controller* game : scene.GetAllInChildren<Controller>()) {
      game->placeablePieces[0]->pieceType = PieceType::Square;
    }
  });
  Child::Open("Tangram0");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Tangram0\"")));
}

}  // namespace
}  // namespace Tangram
