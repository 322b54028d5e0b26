/*
 * Watches the front active note and taps its key once it has come low enough.
 */
#include "playtest/players/piano_player.h"

#include "playtest/player.h"

void PlayDueNote(Piano::Controller& game, float lateBy) {
  if (game.ActiveNotes().empty()) return;
  const Piano::Note& note = *game.ActiveNotes().front();
  const float height = note.node().Position().y - game.KeyLine();
  // With goodDistance 1, noteSpeed 2 and lateBy 0.1, the tap waits for a height of 0.3.
  if (height > game.goodDistance / 2 - lateBy * game.noteSpeed) return;
  Child::Tap(game.keys[note.id]->node());
}

namespace {

const Player kPlayer =
    Player::For<Piano::Controller>([](Piano::Controller& game) { PlayDueNote(game, 0); });

}  // namespace
