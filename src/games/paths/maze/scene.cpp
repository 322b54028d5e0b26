#include "games/paths/maze/scene.h"

#include <limits>

#include "games/paths/maze/editor_panel.h"
#include "games/paths/maze/garden.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace Maze {
namespace {

struct LevelSetup {
  Vec2 size;  ///< Of its mazes, which are drawn in mazes.drawings.
  int mazes;
  float speed;
  Story story;
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {{4, 4}, 3, 3.2f, {"emoji/rabbit-face", "emoji/carrot"}},
    {{6, 4}, 4, 3.5f, {"emoji/mouse-face", "emoji/cheese-wedge"}},
    {{8, 6}, 4, 4, {"emoji/monkey-face", "emoji/banana"}},
    {{8, 8}, 3, 4.5f, {"emoji/dog-face", "emoji/bone"}},
    {{10, 10}, 3, 5, {"emoji/bear", "emoji/honey-pot"}},
}};

/// Makes a maze of that size fill the view, but for a strip at its right. Returns that strip.
Rect FrameMaze(Camera& camera, Vec2 size) {
  constexpr float kRim = 0.4f, kHeadroom = 0.8f;
  constexpr float kNarrowStrip = 0.9f, kWideStrip = 1.15f;  // In halves of the view's height.
  const float width = size.x + 2 * kRim;
  const float half =
      std::max(size.y / 2 + kHeadroom, width / (2 * Screen::Aspect() - kNarrowStrip));
  const float strip = std::min(kWideStrip * half, 2 * half * Screen::Aspect() - width);
  const float right = (width - 1) / 2;  // The maze's middle is half a cell left of the origin.

  camera.orthographicSize = half;
  camera.node().SetPosition({right + (strip - width) / 2, 0, camera.node().Position().z});
  return {{right, -half}, {right + strip, half}};
}

Controller& AddGame(Node& scene, const LevelSetup& setup) {
  auto& game = scene.AddChild("Maze").Add<Controller>();
  AddLevelFrame(scene, game, {Cast::Momo, "games/paths/maze/park", "maze_instruction"});
  game.playerSpeed = setup.speed;
  game.maxSwipeTime = 2;  // Small children swipe slowly.
  game.minSwipeDist = Screen::Height() * 0.05f;
  game.trailAnimationDuration = 2;
  game.playerMovement = AudioClip::Load("kit/sounds/tick");
  game.win = AudioClip::Load("kit/sounds/complete");
  AddGarden(scene, game, setup.story);
  return game;
}

Camera& CameraOf(const Node& scene) { return *scene.GetAllInChildren<Camera>().front(); }

void AddMomo(Node& scene, Controller& game, const Rect& strip) {
  constexpr float kFullStrip = 5.7f;
  Skeleton& momo =
      AddCharacter(scene, Cast::Momo,
                   {.position = strip.At({0.5f, 0.08f}), .scale = strip.Width() / kFullStrip});
  game.goalReached.Add(&momo, [&momo] { momo.PlayOnce("win"); });
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  Controller& game = AddGame(scene, setup);
  for (int maze = 0; maze < setup.mazes; ++maze) {
    game.levels.push_back({fmt::format("games/paths/maze/maze_{}_{}.json", level, maze)});
  }
  // Every maze is looked at before the first is played, so that no child wins rounds in vain, and
  // each must fit the view that is framed for the level's mazes.
  for (const TextAsset& asset : game.levels) {
    const LevelFile file = LevelFile::Read(asset.name);
    if (const auto fault = Controller::FaultOf(file, static_cast<int>(setup.size.x),
                                               static_cast<int>(setup.size.y))) {
      game.Refuse(asset.name, *fault);
    }
  }
  // Without its hedges there is no maze to be seen, and without these two no story.
  NeedPictures(game, {setup.story.walker, setup.story.goal, kPlainHedge, kFloweringHedge});
  AddMomo(scene, game, FrameMaze(CameraOf(scene), setup.size));
  if (level == 0) game.hand = AddHand(scene);
}

void BuildEditor(Node& scene) {
  constexpr Color kEveningLight = Color::Hex(0xE8C9C0);
  const LevelSetup& setup = kLevels.back();
  Controller& game = AddGame(scene, setup);
  game.levels.emplace_back();  // One round, which is never won.
  game.playInstructionOnEnter = false;
  game.minSwipeDist = std::numeric_limits<float>::infinity();  // Here a drag draws hedges.
  game.mazeCreator->editing = true;
  game.mazeCreator->diffuseSprite = kEveningLight;
  FrameMaze(CameraOf(scene), setup.size);
  AddEditorPanel(scene, *game.mazeCreator);
}

}  // namespace

void RegisterScenes() {
  RegisterLevels("Maze", Build);
  Scenes::Register("MazeEditor", BuildEditor);
}

}  // namespace Maze
