/*
 * Drags puzzle pieces from a scrolling tray to the board by simulated touch and checks when a
 * piece stays, returns or is never taken. The helpers keep two numberings apart: `Item` goes by
 * place in the tray, `Slot` by the id of the piece, and `IdOf` leads from one to the other.
 */
#include <gmock/gmock.h>

#include "core/manager_sound.h"
#include "games/pictures/jigsaw/controller.h"
#include "playtest/child.h"

namespace Puzzle {
namespace {

class JigsawPlay : public testing::Test {
 protected:
  void Open(const std::string& scene) {
    Child::Open(scene);
    Child::Wait(0.2f);
    game = Child::Find<Controller>();
  }

  Node& Item(int place) { return game->puzzle->scroll->content->Child(place); }
  int IdOf(const Node& item) { return item.Get<PiecesMenuItem>()->id; }
  Vec2 Slot(int id) { return ScreenPoint(*game->puzzle->pieces[id]); }

  // Leaves the finger down, so that a test can look at the held piece before `DropAt` moves and
  // lifts it.
  void Take(const Node& item) {
    Child::Press(ScreenPoint(item));
    Child::Wait(0.1f);
  }

  void DropAt(Vec2 point) {
    Child::MoveTo(point);
    Child::Lift();
    Child::Wait(0.1f);
  }

  Ref<Controller> game;
};

TEST_F(JigsawPlay, OnlyItsOwnSlotKeepsAPieceAndOnlyOnce) {
  Open("Puzzle0");
  const int id = IdOf(Item(0));
  // Adding one modulo 4 always gives the slot of another piece: id 3 leads to 0. The second point,
  // near a corner of the screen, is not a slot of the puzzle.
  for (const Vec2 elsewhere : {Slot((id + 1) % 4), Vec2{20, 20}}) {
    Take(Item(0));
    // A taken item turns invisible but keeps its place in the tray, so `Item(0)` still means the
    // same piece after each failed drop.
    EXPECT_EQ(Item(0).alpha, 0);
    DropAt(elsewhere);
    EXPECT_EQ(Item(0).alpha, 1);
    EXPECT_EQ(game->puzzle->remainingPieces, 4);
  }

  Take(Item(0));
  DropAt(Slot(id));
  // A tap on the filled slot must neither take the piece out nor count it again, which would leave
  // 4 or 2 instead of 3.
  Child::Tap(Slot(id));
  EXPECT_TRUE(game->puzzle->pieces[id]->IsActiveSelf());
  EXPECT_EQ(game->puzzle->remainingPieces, 3);
}

TEST_F(JigsawPlay, AnUpwardSwipeScrollsTheTrayAndTakesNothing) {
  Open("Puzzle4");
  const Vec2 start = ScreenPoint(Item(2));
  Child::Press(start);
  Child::MoveTo(start + Vec2{0, 200});
  EXPECT_FALSE(game->isDragging);
  // The finger moved 200 up and the item has to follow by more than 150, so part of the way may be
  // lost before the scrolling sets in.
  EXPECT_GT(ScreenPoint(Item(2)).y, start.y + 150);
}

TEST_F(JigsawPlay, APieceLeftInTheHandGoesBackWhenAnotherIsTaken) {
  Open("Puzzle0");
  // Lifting without a pause leaves the piece in the hand, unlike a lift after `Take`. This is the
  // state the rest of the test needs.
  Child::Press(ScreenPoint(Item(0)));
  Child::Lift();
  Child::Wait(0.2f);
  ASSERT_TRUE(game->isDragging);

  Take(Item(1));
  EXPECT_EQ(game->pieceDragging, IdOf(Item(1)));
  EXPECT_EQ(Item(0).alpha, 1);
}

TEST_F(JigsawPlay, TheBackKeyFallsSilentAndLeavesDuringADrag) {
  Open("Puzzle0");
  Take(Item(0));
  ASSERT_FALSE(ManagerSound::BackgroundsL.empty());
  Child::PressBack();
  // Checked before waiting for the menu, so the silence has to come from the key press itself and
  // not from the change of scene.
  EXPECT_TRUE(ManagerSound::BackgroundsL.empty());
  EXPECT_TRUE(ManagerSound::NarrationsL.empty());
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

}  // namespace
}  // namespace Puzzle
