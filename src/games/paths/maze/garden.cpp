/*
 * Builds what is seen of a maze: ground, hedges, goal and walker, and connects them to the
 * controller and the maze creator. The controller moves the walker's node and raises events, while
 * the animators here answer with hops and sparkles. Goal and walker hang from the scene, not from
 * the garden, so the garden's pop does not scale them. Clip lengths are read from the controller
 * once, while building, so its speeds and durations must be set before AddGarden is called.
 */
#include "games/paths/maze/garden.h"

#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/physics/collider.h"

namespace Maze {
namespace {

enum Order { kGround, kTrail, kHedges, kGoal, kWalker };

/// Sand with a paving stone for each cell, so that the steps can be counted.
class Ground final : public Graphic {
  void Paint(const Painter& painter) const override {
    constexpr Color kSand = Color::Hex(0xFBEBC3), kStone = Color::Hex(0xFFF7E0);
    constexpr float kRim = 0.27f, kRadius = 0.35f, kJoint = 0.06f;
    const Rect area = LocalBounds(), whole = area.Grown(kRim);
    // The shadow reaches 0.09 further down than the sand, so it shows only along the lower edge.
    painter.RoundedBox({whole.min - Vec2{0, kRim / 3}, whole.max}, kRadius, Palette::kShadow);
    painter.RoundedBox(whole, kRadius, kSand);
    // Rounded, so that a width such as 9.9999 still gives 10 stones.
    for (int x = 0; x < std::lround(area.Width()); ++x) {
      for (int y = 0; y < std::lround(area.Height()); ++y) {
        const Vec2 corner = area.min + Vec2(x, y);
        // Each stone loses 0.06 on every side, which leaves 0.88 of stone and joints of 0.12.
        painter.RoundedBox(Rect{corner, corner + Vec2{1, 1}}.Grown(-kJoint), kRadius / 2, kStone);
      }
    }
  }
};

NodePtr MakeHedge(const char* sprite) {
  NodePtr node = Node::Make("Hedge");
  node->Add<BoxCollider>(Vec2{0.3f, 0.7f});  // Short of the corners, where four of them meet.
  // The picture is longer than a cell's side by 0.14 at each end, so that hedges overlap at the
  // corners.
  Image& picture = AddPicture(*node, sprite, {.size = {0.32f, 1.28f}});
  picture.order = kHedges;
  node->Add<Line>().sr = picture;
  return node;
}

void AddWalker(Node& scene, Controller& game, const char* sprite) {
  game.player = scene.AddChild("Walker");
  Image& picture = AddPicture(*game.player, sprite, {.size = {0.8f, 0.8f}});
  picture.order = kWalker;
  game.playerSpriteRenderer = picture;

  // The clips move the picture, not the player's node, so a hop adds to the walk and does not
  // fight it.
  Node& body = picture.node();
  // A hop lasts as long as a step: at 4 cells a second, 0.25 seconds with its peak at 0.125.
  const float step = 1 / game.playerSpeed;
  // "Hop" holds the scale at 1 and "Arrive" the height at 0, which clears what a state cut short
  // has left behind.
  auto& animator = body.Add<Animator>();
  animator.AddState("Arrive", PopIn(body).Y(body, Curve::Constant(0)).Then("Idle"));
  animator.AddState("Idle", Pulse(body));
  animator.AddState("Hop", Clip()
                               .Y(body, {{0, 0}, {step / 2, 0.12f}, {step, 0}})
                               .Scale(body, Curve::Constant(1))
                               .Then("Idle"));
  animator.defaultState = "Arrive";
  game.stepped.Add(&animator, [&animator, &picture](Controller::Direction direction) {
    // Only a sideways step turns the walker. Up and down have 0 across, so he keeps facing the way
    // he did.
    if (const int across = Controller::StepOf(direction).Second) picture.flipX = across > 0;
    animator.Play("Hop");
  });

  game.trail = scene.AddChild("Trail").Add<LineRenderer>(Palette::kOrange.Pale(0.25f), 0.2f);
  game.trail->order = kTrail;
}

Node& AddGoal(Node& scene, Controller& game, const char* sprite) {
  Node& goal = scene.AddChild("Goal");
  // The disc shares the trail's order, so it lies under the hedges and the prize.
  AddBox(goal, {.size = {0.9f, 0.9f}}, Palette::kPurple.Pale(0.35f), RoundedBox::kRound).order =
      kTrail;
  Image& prize = AddPicture(goal, sprite, {.size = {0.7f, 0.7f}});
  prize.order = kGoal;
  prize.node().Add<Animator>().AddState("Call", Pulse(prize.node(), 1.15f)).defaultState = "Call";
  game.goalReached.Add(&goal, [&goal] { goal.AddChild(MakeSparkles(Palette::kYellow.face)); });
  return goal;
}

}  // namespace

void AddGarden(Node& scene, Controller& game, const Story& story) {
  Node& garden = scene.AddChild("Garden");
  auto& creator = garden.Add<MazeCreator>();
  game.mazeCreator = creator;
  creator.verticalPrefab = [] { return MakeHedge(kPlainHedge); };
  creator.horizontalPrefab = [] { return MakeHedge(kFloweringHedge); };
  creator.backgroundRenderer = garden.AddChild("Ground").Add<Ground>();
  creator.backgroundRenderer->order = kGround;
  creator.mazeAnchor = garden.AddChild("Hedges");
  // The goal must be stored before the animator below is built, as both of its clips scale it.
  creator.end = AddGoal(scene, game, story.goal);
  AddWalker(scene, game, story.walker);
  creator.player = game.player;

  const float time = game.mazeAnimationDuration;
  // The goal vanishes in the first third of "Out" and returns in the last 30 per cent of "In":
  // with 0.5 seconds, by about 0.17 and from 0.35 on. The controller waits for the same duration
  // after playing either state.
  game.mazeAnimator =
      garden.Add<Animator>()
          .AddState("Out", PopOut(garden, time).Scale(creator.end, {{0, 1}, {time / 3, 0}}))
          .AddState("In", PopIn(garden, time).Scale(creator.end, {{time * 0.7f, 0}, {time, 1}}));
}

}  // namespace Maze
