/*
 * Turns a row of `kLevels` into a playable scene. Build makes the controller first, because the
 * frame, the picture checks, the board and the character all need it. The level's settings are
 * copied into it before AddBoard is called. BuildRestart reuses Build for level 0 and then fills
 * in what its scene name cannot tell.
 */
#include "games/pictures/crossword/scene.h"

#include "games/pictures/crossword/board.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "platform/scene/scenes.h"

namespace Crosswords {
namespace {

// The square grows from `firstSide` to `lastSide` cells a side, and `words` becomes the level's
// iterations. Rows that leave out the flags get no reversed or slanting words.
struct LevelSetup {
  const char* pictures;  ///< By their name in pictures.json.
  int firstSide, lastSide, wordLength, words;
  bool reverse = false, diagonal = false;
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.pictures = "snacks", .firstSide = 3, .lastSide = 3, .wordLength = 2, .words = 5},
    {.pictures = "garden", .firstSide = 3, .lastSide = 4, .wordLength = 2, .words = 6},
    {"treasures", 4, 5, 3, 6, /*reverse=*/true},
    {"woods", 5, 6, 3, 7, /*reverse=*/true, /*diagonal=*/true},
    {"sky", 5, 6, 4, 7, /*reverse=*/true, /*diagonal=*/true},
}};

constexpr int kWordsBeforeGrowth = 3;

void AddOlu(Node& scene, Controller& game) {
  Skeleton& olu = AddCharacter(scene, Cast::Olu, {.position = {-5.2f, -4.3f}});
  game.spineCharacter = olu;
  game.spine_half_size = 2.4f;
  game.idleAnimation = "idle";
  game.answerAnimation = "win";
  // The event belongs to the Level class, not to this `game`.
  Level::OnAnswerWrong.Add(&olu, [&olu](Level&) { olu.PlayOnce("wrong"); });
}

Controller& Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Crosswords").Add<Controller>();
  const char* instruction = setup.diagonal ? "crossword_slanting" : "crossword_instruction";
  game.cam =
      AddLevelFrame(scene, game, {Cast::Olu, "games/pictures/crossword/library", instruction});

  PictureList pictures =
      ReadPictureList(LevelFile::Read(kPicturesFile), setup.pictures, "emoji/", kFewestPictures);
  if (!pictures.fault.empty()) game.Refuse(kPicturesFile, pictures.fault);
  // A cell must show its picture, and whether the trace has marked it.
  if (NeedPictures(game, {kTiles + "plain", kTiles + "marked"})) {
    NeedPictures(game, pictures.names);
  }
  game.gridImage = std::move(pictures.pictures);
  game.levelGridSize = {{0, setup.firstSide}};
  // A step is taken once more words than its `after` are found, so growth after 3 words is stored
  // as 2. "garden" thus goes from side 3 to 4 with its third word; "snacks" keeps a single step.
  if (setup.lastSide > setup.firstSide) {
    game.levelGridSize.push_back({kWordsBeforeGrowth - 1, setup.lastSide});
  }
  game.iterations = setup.words;
  game.wordLength = setup.wordLength;
  // Controller starts with `reverse` true, so the flag must be copied even when it is false.
  game.reverse = setup.reverse;
  game.diagonal = setup.diagonal;
  game.pointsWord = 5;
  game.pointsLevel = 10;
  game.transCurve = Curve::EaseInOut();

  // The largest side is passed, as cells outside a smaller square merely show nothing.
  AddBoard(game, setup.lastSide);
  AddOlu(scene, game);
  game.hand = AddHand(scene);
  return game;
}

/// The first level under a name from which neither its colour nor the next level can be told.
void BuildRestart(Node& scene) {
  Controller& game = Build(scene, 0);
  game.colorOption = ColorOption::Green;
  game.nextLevel = "Crossword1";
}

}  // namespace

void RegisterScenes() {
  RegisterLevels("Crossword", Build);
  Scenes::Register("Crosswords", BuildRestart);
}

}  // namespace Crosswords
