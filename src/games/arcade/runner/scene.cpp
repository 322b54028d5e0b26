#include "games/arcade/runner/scene.h"

#include "games/arcade/runner/controller.h"
#include "games/arcade/runner/course.h"
#include "games/arcade/runner/templates.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "platform/animation/skeleton_data.h"

namespace Runner {
namespace {

constexpr std::array<World, 3> kWorlds{{
    {"meadow", "emoji/carrot", "emoji/wood", "emoji/mushroom", "kit/fx/confetti",
     Color::Hex(0xFFC9DC), 3, "emoji/dove", false},
    {"desert", "emoji/watermelon", "emoji/rock", "emoji/cactus", "kit/fx/dot", Color::Hex(0xFFF6D8),
     5, "emoji/eagle", false},
    {"snow", "emoji/wrapped-gift", "emoji/ice", "emoji/snowman-without-snow", "kit/fx/dot", kWhite,
     18, "games/arcade/runner/pieces/shooting_star", true},
}};

struct LevelSetup {
  float speed;
  int points;
  std::array<const char*, 3> opening;  ///< From the list "openings" of segments.json.
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {4.0f, 5, {"Start", "Learn to jump", "Learn to drop"}},
    {4.6f, 5, {"Start", "First treat", "Warm-up"}},
    {5.2f, 6, {"Start", "First treat", "Warm-up"}},
    {5.9f, 7, {"Start", "First treat", "Warm-up"}},
    {6.6f, 8, {"Start", "First treat", "Warm-up"}},
}};

Template TemplateOf(const Chart& chart, const World& world, float speed) {
  return [=] { return MakeSegment(chart, world, speed); };
}

/// The later a chart came in, the more often it is drawn.
SegmentsChances PoolOf(const Course& course, const World& world, int level, bool withPoints) {
  SegmentsChances pool;
  float total = 0;
  for (const Chart& chart : course.reached) {
    if (chart.HasPoint() != withPoints) continue;
    pool.prefabs.push_back(TemplateOf(chart, world, kLevels[level].speed));
    total += pool.chances.emplace_back(1 + chart.fromLevel);
  }
  for (float& chance : pool.chances) chance /= total;
  return pool;
}

void SetCourse(Controller& game, const World& world, int level) {
  const Course course =
      ReadCourse(LevelFile::Read(kChartsFile), world.name, level, kLevels[level].opening);
  if (!course.fault.empty()) return game.Refuse(kChartsFile, course.fault);
  // As a flower plays them. Every world has flowers, and the skin is a file of the level like any.
  constexpr std::array<std::string_view, 2> kFlowerAnimations{"Idle", "Hit"};
  if (auto fault = SkeletonData::FaultOf(world.Art("flower"), kFlowerAnimations)) {
    return game.Refuse(*fault);
  }
  // What is to be jumped at, or picked up, must be seen coming.
  if (!NeedPictures(game, {world.pickUp, world.lowObstacle, world.tallObstacle})) return;
  for (const Chart& chart : course.opening) {
    game.starting_segments.push_back(TemplateOf(chart, world, game.speed));
  }
  game.normal_segments = PoolOf(course, world, level, false);
  game.point_segments = PoolOf(course, world, level, true);
  game.point_segment_freq = 2;
}

/// Pipo runs the course: a level where he cannot be seen could not be played.
void NeedPipo(Controller& game) {
  constexpr std::array<std::string_view, 6> kPipoAnimations{"idle",     "dash",      "jump_up",
                                                            "jump_mid", "jump_down", "win"};
  if (auto fault = SkeletonData::FaultOf("kit/cast/pipo", kPipoAnimations)) game.Refuse(*fault);
}

void Build(Node& scene, const World& world, int level) {
  auto& game = scene.AddChild("Runner").Add<Controller>();
  game.cam = AddLevelFrame(scene, game,
                           {Cast::Pipo, world.Art("sky"), std::string("runner_") + world.name});
  game.speed = kLevels[level].speed;
  game.points = kLevels[level].points;
  game.jump = 9.9f;                     // 3.2 units high, and 1.3 seconds in the air.
  game.floorDetectionDistance = 1.12f;  // To just below the feet.
  game.player_prefab = MakePlayer;
  game.counter_prefab = MakeCounter;
  game.lifes_prefab = [hearts = game.starting_lifes] { return MakeLifes(hearts); };
  game.background_prefab = [world] { return MakeBackground(world); };
  SetCourse(game, world, level);
  NeedPipo(game);
}

}  // namespace

void RegisterScenes() {
  for (size_t i = 0; i < kWorlds.size(); ++i) {
    RegisterLevels("Runner" + std::to_string(i),
                   [i](Node& scene, int level) { Build(scene, kWorlds[i], level); });
  }
}

}  // namespace Runner
