/*
 * Checks the tangram game: dragging pieces onto targets, and refusing forms that do not suit the
 * pieces. The fixture addresses a piece and its target by the same index, and its `Drag` turns
 * world positions into screen points for the finger. The form tests hand JSON to the reader
 * directly, or spoil a scene while it loads and expect it to be left with one error.
 */
#include <gmock/gmock.h>

#include "games/damaged_data.h"
#include "games/pictures/tangram/controller.h"
#include "games/pictures/tangram/forms.h"
#include "platform/storage/assets.h"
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
  // Starts from where the piece is now, so a placed piece is picked up at its target and not at
  // its old home.
  void Drag(int i, Vec3 to) {
    Child::Drag(ScreenPoint(PieceNode(i)), game->cam->WorldToScreen(to));
  }

  Ref<Controller> game;
};

TEST_F(TangramPlay, APieceSnapsOnlyNearItsOwnTarget) {
  constexpr int kSmall = 0, kTwin = 2;
  // Fixed here so that the distances below lie just on either side of it: 0.52 misses and 0.48
  // snaps.
  game->correctDistance = 0.5f;
  const Vec3 home = PieceNode(kSmall).Position();
  // The first miss is the exact target of another piece, which must not be accepted for this one.
  for (const Vec3 miss : {Target(kTwin), Target(kSmall) + Vec3{0.52f, 0}}) {
    Drag(kSmall, miss);
    // Gives the piece time to glide back before its position is compared.
    Child::Wait(0.4f);
    EXPECT_LT(Distance(PieceNode(kSmall).Position(), home), 0.01f);
    EXPECT_EQ(game->correct_amount, 0);
  }

  Drag(kSmall, Target(kSmall) + Vec3{0.48f, 0});
  Child::Wait(0.4f);
  Drag(kSmall, home);  // A placed piece stays.
  EXPECT_LT(Distance(PieceNode(kSmall).Position(), Target(kSmall)), 0.01f);
  // Snapping takes over the angle of the target as well as its position.
  EXPECT_EQ(PieceNode(kSmall).Angle(), game->pieces[kSmall]->node().Angle());
  EXPECT_EQ(game->correct_amount, 1);
}

TEST_F(TangramPlay, APressWhileAPieceGlidesHomeChangesNothing) {
  const Vec3 home = PieceNode(0).Position();
  Drag(0, Target(0) + Vec3{-3, 0});
  // Pressed with no wait after the failed drop, so piece 0 is still on its way home. Carrying on
  // to the target of piece 1 and lifting there must neither place that piece nor disturb the
  // glide.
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
      // The type is changed during loading, so no target of the forms fits piece 0 when the level
      // starts.
      game->placeablePieces[0]->pieceType = PieceType::Square;
    }
  });
  Child::Open("Tangram0");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Tangram0\"")));
}

TEST(TangramForms, AFileThatCannotGiveALevelItsFormsIsRefusedWithTheReason) {
  // Builds a file with one level and asks for level 0 with 2 forms. `side` is text put in as it
  // stands, which allows a quoted number or one far out of range.
  const auto read = [](const std::string& forms, const char* side = "2") {
    const std::string text = fmt::format(R"([{{"side": {}, "forms": [{}]}}])", side, forms);
    return ReadForms(LevelFile::Parse(text), 0, 2);
  };
  const std::string form = R"({"emoji": "fox", "targets": [{"type": 0, "x": 1}, {"type": 6}]})";
  // Has the same two types as `form` in the opposite order, which is allowed. Coordinates that are
  // left out are accepted too.
  const std::string twin = R"({"targets": [{"type": 6}, {"type": 0, "y": -1.5}]})";
  // Eight targets, one more than the seven a form may have.
  std::string eight = R"({"targets": [{"type": 0})";
  for (int i = 1; i < 8; ++i) eight += R"(, {"type": 0})";
  eight += "]}";
  const FormBook good = read(form + "," + twin);
  ASSERT_EQ(good.fault, "");
  EXPECT_EQ(good.figures[0].targets[1].type, PieceType::TriangleBig2);

  const struct {
    std::string forms;
    const char* side = "2";
    const char* fault;
  } kCases[]{
      {form + "," + form, "0", "no side from 0.5 to 4"},
      {form + "," + form, "-1", "no side from 0.5 to 4"},
      {form + "," + form, "\"2\"", "no side from 0.5 to 4"},
      {form + "," + form, "1e300", "no side from 0.5 to 4"},
      {form, "2", "fewer than 2 forms"},
      {form + R"(, {"targets": []})", "2", "not of 1 to 7 pieces"},
      {form + "," + eight, "2", "not of 1 to 7 pieces"},
      {form + R"(, {"targets": [{"type": 7}, {"type": 0}]})", "2", "no type from 0 to 6"},
      {form + R"(, {"targets": [{"type": -1}, {"type": 0}]})", "2", "no type from 0 to 6"},
      {form + R"(, {"targets": [{"type": 0.5}, {"type": 0}]})", "2", "no type from 0 to 6"},
      {form + R"(, {"targets": [{"type": "6"}, {"type": 0}]})", "2", "no type from 0 to 6"},
      {form + R"(, {"targets": [{"type": 6, "x": 1.6}, {"type": 0}]})", "2", "outside the frame"},
      {form + R"(, {"targets": [{"type": 5}, {"type": 0}]})", "2", "forms of different pieces"},
  };
  for (const auto& [forms, side, fault] : kCases) {
    const FormBook book = read(forms, side);
    EXPECT_THAT(book.fault, testing::HasSubstr(fault)) << side << " " << forms;
    // The first form is valid in most cases, but a refused file must not yield even that one.
    EXPECT_TRUE(book.figures.empty()) << forms;
  }
  // An empty list has no level 0, and the reason has to say which level is lacking.
  EXPECT_THAT(ReadForms(LevelFile::Parse("[]"), 0, 1).fault, testing::HasSubstr("level 0"));
}

TEST(TangramForms, APieceOfNoTypeIsRefusedBeforeItIsUsed) {
  const std::string form = R"({"targets": [{"type": 7}]})";
  // The side of 1 is within 0.5 to 4 and the five forms are alike, which leaves the type as the
  // fault: 7 is one past the last valid type.
  const std::string level =
      fmt::format(R"({{"side": 1, "forms": [{},{},{},{},{}]}})", form, form, form, form, form);
  ExpectRefused({"Tangram0", kFormsFile}, fmt::format("[{}]", level));
}

INSTANTIATE_TEST_SUITE_P(Tangram, DamagedData, EveryDamageOf({{"Tangram3", kFormsFile}}),
                         DamagedDataName);

}  // namespace
}  // namespace Tangram
