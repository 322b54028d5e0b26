/*
 * Puts together a jigsaw level: controller, camera, board templates, pictures, stars and
 * character. The table of screen shapes is split in two: the camera's part goes to a fixer on the
 * camera, the tray's part into each BoardSetup, because a tray is made anew with each board. No
 * board is made here; the controller calls the template that `difficulty` selects when play
 * starts.
 */
#include "games/pictures/jigsaw/scene.h"

#include "games/pictures/gallery.h"
#include "games/pictures/jigsaw/controller.h"
#include "games/pictures/jigsaw/templates.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"

namespace Puzzle {
namespace {

// `restingHint` is the alpha of the ghost picture on a fresh board, until the hint is toggled; at
// 0 there is no ghost.
struct LevelSetup {
  int cols, rows;
  float restingHint;
  Gallery::Selection pictures;
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {2, 2, 0.18f, {"camp", "fair", "town", "pond", "savanna"}},
    {3, 2, 0.18f, {"picnic", "moon", "band", "reef", "winter"}},
    {3, 3, 0.14f, {"farm", "party", "jungle", "castle", "beach"}},
    {4, 3, 0.1f, {"autumn", "savanna", "fair", "camp", "pond"}},
    {4, 4, 0, {"town", "reef", "moon", "party", "jungle"}},
}};

/// Each fits Fenna, the board and the tray into the narrowest screen that is nearest to it.
struct ScreenShape {
  const char* name;
  float aspectRatio;
  Vec2 cameraAt;
  float cameraSize;
  float trayX;
};

// Rows are chosen by `aspectRatio`, and the names are only logged. As the screen widens, the
// camera's size shrinks and the tray moves outwards.
constexpr ScreenShape kScreenShapes[]{
    {"4:3", 4 / 3.f, {0.3f, 0.8f}, 6.5f, 392},
    {"16:10", 1.6f, {0.2f, 0.8f}, 5.9f, 436},
    {"16:9", 16 / 9.f, {0, 0.7f}, 5.15f, 505},
    {"2:1", 2, {0, 0.68f}, 5, 530},
};

constexpr Placement kFenna{.position = {-6.9f, -3.95f}, .scale = 0.68f};

void Build(Node& scene, int level) {
  auto& game = scene.AddChild("Jigsaw").Add<Controller>();
  Camera& camera =
      AddLevelFrame(scene, game, {Cast::Fenna, "games/pictures/jigsaw/den", "jigsaw_instruction"});

  auto& fixer = camera.node().Add<PuzzleCameraFixer>();
  fixer.cam = camera;
  std::vector<PuzzleFixValues> trayPlaces;
  for (const ScreenShape& shape : kScreenShapes) {
    // The table gives x and y only; the depth stays the camera's own.
    const Vec3 position{shape.cameraAt, camera.node().Position().z};
    fixer.cameraValues.push_back({shape.name, shape.aspectRatio, position, shape.cameraSize});
    trayPlaces.push_back({shape.name, shape.aspectRatio, shape.trayX});
  }

  for (const LevelSetup& setup : kLevels) {
    const BoardSetup board{setup.cols, setup.rows, setup.restingHint, Palette::Of(game.colorOption),
                           trayPlaces};
    // The setup is captured by value, as the template is called long after this loop's `board` is
    // gone.
    game.puzzlePrefabs.push_back([board] { return MakeBoard(board); });
  }
  // There is one template for each row of `kLevels`, in the same order, so the level serves as the
  // index.
  game.difficulty = level;
  // The pieces are cut from the picture by their shapes.
  std::vector<std::string> pictures;
  for (const char* title : kLevels[level].pictures) {
    pictures.push_back(Gallery::NameOf(title));
    game.puzzleImages.push_back(Gallery::Load(title));
  }
  // The shapes join the list of pictures the level needs: a board of 4 by 3 adds ids 0 to 11.
  for (int id = 0; id < kLevels[level].cols * kLevels[level].rows; ++id) {
    pictures.push_back(ShapeOf(kLevels[level].cols, kLevels[level].rows, id));
  }
  NeedPictures(game, pictures);
  game.uiSelectionAudio = AudioClip::Load("kit/sounds/pick");
  game.starsPuzzle = AddStars(scene, kBoardSize);
  game.starsEmission = 70;

  Skeleton& fenna = AddCharacter(scene, Cast::Fenna, kFenna);
  game.boardCompleted.Add(&fenna, [&fenna] { fenna.PlayOnce("win"); });
}

}  // namespace

void RegisterScenes() { RegisterLevels("Puzzle", Build); }

}  // namespace Puzzle
