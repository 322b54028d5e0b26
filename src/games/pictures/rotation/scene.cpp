/*
 * Builds the levels of the tile-turning game from a table of grids and gallery pictures. Build
 * gives the controller its grid before it calls LayOut, which needs it to size the tiles. LayOut
 * then fits the picture, the easel behind it and the character beside it into the camera's view.
 */
#include "games/pictures/rotation/scene.h"

#include "games/pictures/gallery.h"
#include "games/pictures/rotation/controller.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/widgets.h"
#include "platform/physics/collider.h"

namespace MatchRotation {
namespace {

struct LevelSetup {
  int cols, rows;
  int minWrongPieces;
  Vec2 cells;  ///< How much of each picture is shown, from its lower left.
  Gallery::Selection pictures;
};

// The cells shown have the proportions of the grid, such as 3 by 3 cells for 2 by 2 tiles.
// minWrongPieces must not exceed cols * rows, or the controller will not start; the last level
// turns at least 11 of its 12 tiles.
constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {2, 2, 2, {3, 3}, {"picnic", "party", "beach", "winter", "farm"}},
    {3, 2, 3, {3, 2}, {"fair", "castle", "jungle", "autumn", "town"}},
    {3, 3, 5, {3, 3}, {"reef", "pond", "party", "savanna", "band"}},
    {4, 3, 6, {4, 3}, {"town", "farm", "winter", "picnic", "castle"}},
    {4, 3, 11, {4, 3}, {"pond", "reef", "jungle", "band", "beach"}},
}};

// In world units. The picture stays below the progress bar and the back button.
constexpr Vec2 kLargestPicture{10.5f, 7.3f};
constexpr float kPictureY = -0.75f;
constexpr float kFrameWidth = 0.32f;
constexpr float kNarrowestStrip = 3.3f;  // Fenna's, at the left.
constexpr float kFullSizeStrip = 4.6f;
constexpr float kGroundY = -4.3f;
constexpr float kSideMargin = 0.2f;

// The controller scales each tile to its share of the frame, which works because the tile, its
// collider and its seam are all made for one unit.
NodePtr MakeDivision() {
  constexpr Vec2 kSquare{1, 1};
  constexpr float kSeam = 0.012f;
  NodePtr tile = Node::Make("Tile", {.size = kSquare});
  // Lets the picture stretch to the tile, which takes up the small difference in ratio that
  // WithBands leaves alone.
  tile->Add<Image>().preserveAspect = false;
  tile->Add<BoxCollider>(kSquare);
  tile->Add<Division>();
  AddBox(*tile, {.size = kSquare}, Palette::kPaper, kSeam).border = kSeam;
  return tile;
}

void AddEasel(Node& scene, Controller& game, const Rect& frame) {
  constexpr int kBehindTiles = -1;
  constexpr Color kWood = Color::Hex(0xC98B52);
  constexpr Vec2 kLeg{0.45f, 4};
  constexpr float kLegSpread = 0.3f, kLegSlant = 9, kCorner = 0.55f;

  Node& easel = scene.AddChild("Easel", {.position = frame.Center()});
  // One group holds the legs and the panel, so the whole easel sorts below the tiles.
  easel.Add<SortingGroup>(kBehindTiles);
  for (const float side : {-1.f, 1.f}) {
    // A leg is centred on the frame's lower edge, so about half of its length shows below.
    const Vec2 middle{side * frame.Width() * kLegSpread, -frame.Height() / 2};
    AddBox(easel, {.position = middle, .size = kLeg, .angle = side * kLegSlant}, kWood, kLeg.x / 2);
  }
  game.backgroundSprite =
      AddPanel(easel, {.size = frame.Size()}, Palette::Of(game.colorOption), kCorner).sheet;
  // The controller uses this colour both for the bands and for the sheet behind the tiles, so the
  // two blend.
  game.fillColor = Palette::kPaper;
}

/// Fenna and the picture stand side by side in the middle of the view.
void LayOut(Node& scene, Controller& game, const Rect& view) {
  // In a view 11.04 wide, room is 10. A grid of 4 by 3 gets the smaller of 6.7 / 4 = 1.675 and 7.3
  // / 3 = 2.43 as its tile, so the picture is 6.7 wide and 3.3 remains for the strip.
  const float room = view.Width() - 2 * (kSideMargin + kFrameWidth);
  const float tile = std::min(std::min(kLargestPicture.x, room - kNarrowestStrip) / game.cols,
                              kLargestPicture.y / game.rows);
  const Vec2 size = Vec2(game.cols, game.rows) * tile;
  const float strip = std::min(room - size.x, kFullSizeStrip);
  // Moving the picture right by half the strip centres the two together: a strip of 3.3 and a
  // picture of 6.7 reach from -5 to 5.
  const Rect picture = Rect::Around({strip / 2, kPictureY}, size);
  const Rect frame = picture.Grown(kFrameWidth);

  game.model = scene.AddChild("Model", {.position = picture.Center()}).SetLocalScale({size, 1});
  AddEasel(scene, game, frame);
  // The character shrinks with the strip: 3.3 of 4.6 gives a scale of about 0.72.
  game.characterSpine = AddCharacter(
      scene, Cast::Fenna,
      {.position = {frame.min.x - strip * 0.57f, kGroundY}, .scale = strip / kFullSizeStrip});
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Rotation").Add<Controller>();
  const Camera& camera = AddLevelFrame(
      scene, game, {Cast::Fenna, "games/pictures/rotation/glade", "rotation_instruction"});
  game.cols = setup.cols;
  game.rows = setup.rows;
  game.minWrongPieces = setup.minWrongPieces;
  std::vector<std::string> pictures;
  for (const char* title : setup.pictures) {
    pictures.push_back(Gallery::NameOf(title));
    game.textures.push_back(Gallery::Load(title).Cropped({{}, setup.cells / Gallery::kCells}));
  }
  NeedPictures(game, pictures);
  game.tilePrefab = MakeDivision;
  game.pieceSound = AudioClip::Load("kit/sounds/flip");
  game.animate = true;
  game.levelCompletedTime = 2;
  LayOut(scene, game, camera.View());
  game.hand = AddHand(scene);
  game.hand->node().SetActive(true);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Rotation", Build); }

}  // namespace MatchRotation
