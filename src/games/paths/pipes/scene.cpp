#include "games/paths/pipes/scene.h"

#include "games/paths/pipes/props.h"
#include "kit/widgets/level_frame.h"

namespace Pipes {
namespace {

struct LevelSetup {
  int rows, columns;
  int length;  ///< A route never touches itself: these boards allow 5, 6, 11, 14 and 15 tiles.
  int rounds;
  float emptyChance;
  bool readyMade = false;
  bool downFirst = false;  ///< The route sets out down the side, not along the top.
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.rows = 3, .columns = 3, .length = 5, .rounds = 3, .emptyChance = 0.6f},
    {.rows = 3,
     .columns = 4,
     .length = 6,
     .rounds = 3,
     .emptyChance = 0.25f,
     .readyMade = true,
     .downFirst = true},
    {.rows = 3, .columns = 5, .length = 9, .rounds = 4, .emptyChance = 0.2f},
    {.rows = 4, .columns = 5, .length = 10, .rounds = 4, .emptyChance = 0.1f, .readyMade = true},
    {.rows = 4, .columns = 6, .length = 11, .rounds = 5, .emptyChance = 0.04f},
}};

/// The board lies on the origin, so it is the camera that makes room for Momo and the cloud.
void AddMomo(Node& scene, Controller& game) {
  constexpr float kBucketWidth = 1.9f, kBucketDepth = 1;  // Beyond the board, in its own units.
  constexpr float kFullStrip = 5.7f, kEdge = 0.25f;
  const float scale = game.MeasureLayout().scale;
  const float left = -game.width * scale, right = (game.width + kBucketWidth) * scale;
  const float ground = -(game.height + kBucketDepth) * scale;
  const Vec2 view = game.cam->ViewSize();
  const float strip = std::min(kFullStrip, view.x - (right - left) - kEdge);

  Node& camera = game.cam->node();
  camera.SetPosition(
      {(left - strip + right) / 2, ground - kEdge + view.y / 2, camera.Position().z});
  Skeleton& momo = AddCharacter(
      scene, Cast::Momo,
      {.position = {left - (strip + kEdge) / 2, ground + 2 * kEdge}, .scale = strip / kFullStrip});
  game.waterArrived.Add(&momo, [&momo] { momo.PlayOnce("win"); });
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Pipes").Add<Controller>();
  game.cam =
      AddLevelFrame(scene, game, {Cast::Momo, "games/paths/pipes/garden", "pipes_instruction"});
  game.height = setup.rows;
  game.width = setup.columns;
  game.length = setup.length;
  game.iterations = setup.rounds;
  game.emptyChance = setup.emptyChance;
  game.loadLevel = setup.readyMade;
  if (setup.downFirst) std::swap(game.adyacencies[0], game.adyacencies[1]);
  game.margin_horizontal = 1.3f;
  // Room above the board for the funnel and the cloud, clear of the progress bar that drops in.
  game.margin_vertical = 2.6f;
  game.rotateSound = AudioClip::Load("kit/sounds/flip");
  game.debugGrid = scene.AddChild("Debug grid").SetActive(false).Add<DebugGrid>();
  game.debugGrid->pixel_sprite = Sprite::Load("kit/fx/dot");

  SetTemplates(game);
  AddProps(scene, game);
  AddMomo(scene, game);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Pipes", Build); }

}  // namespace Pipes
