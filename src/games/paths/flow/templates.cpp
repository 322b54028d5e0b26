/*
 * Supplies the controller with functions that each make a fresh piece of the board, along with the
 * fruit pictures, line colours and curves. The pieces have their own drawing order and animator
 * states, and the states' names must match those that Portal and Point play. SetTemplates has to
 * run before the boards are read, as the number of line colours limits them.
 */
#include "games/paths/flow/templates.h"

#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/physics/collider.h"

namespace Flow {
namespace {

const std::string kPieces = "games/paths/flow/pieces/";

// From back to front. A line runs over the squares but under hedges, portals and fruit.
enum Order { kGround = 1, kSquare, kLine, kHedge, kHedgePost, kPortal, kBurst, kFruit };

// A position in this list links a fruit with its line colour, because SetTemplates fills both
// lists in this order.
constexpr std::array<Pair<const char*, Swatch>, kFruitKinds> kFruits{
    {{"strawberry", Palette::kRed},
     {"grapes", Palette::kPurple},
     {"tangerine", Palette::kOrange},
     {"blueberries", Palette::kBlue},
     {"banana", Palette::kYellow}}};

NodePtr MakeCell() {
  NodePtr node = Node::Make("Cell", {.size = {2.02f, 2.02f}});  // No seam between neighbours.
  auto& cell = node->Add<Cell>();
  node->Add<BoxCollider>(Vec2{2, 2});
  cell.frameSprite = node->Add<RoundedBox>(Color::Hex(0xE3F4D7));
  cell.frameSprite->order = kGround;
  // The inner square leaves a rim of 0.11 on each side, (2.02 - 1.8) / 2, where the frame's colour
  // shows.
  cell.centerSprite = AddBox(*node, {.size = {1.8f, 1.8f}}, kWhite, 0.34f);
  cell.centerSprite->order = kSquare;
  return node;
}

NodePtr MakeWall(const std::string& sprite, Order order) {
  NodePtr node = Node::Make("Wall");
  Image& picture = AddPicture(*node, kPieces + sprite);
  picture.order = order;
  node->Add<Wall>().sprite = picture;
  return node;
}

NodePtr MakePoint() {
  NodePtr node = Node::Make("Fruit");
  auto& point = node->Add<Point>();
  // The animator turns and scales this child, so the clips leave the fruit's own node alone. It
  // starts at scale 0 and stays unseen until "Show" plays.
  Node& look = node->AddChild("Look", {.size = {1.8f, 1.8f}, .scale = 0});
  point.spriteRenderer = look.Add<Image>();
  point.spriteRenderer->order = kFruit;
  // "Show" turns the fruit from 200 degrees to 0 in half a second. "Grow" holds the angle at 0, so
  // that it stands upright even if it cuts "Show" short.
  point.animator = node->Add<Animator>()
                       .AddState("Show", PopIn(look, 0.6f).Angle(look, {{0, 200}, {0.5f, 0}}))
                       .AddState("Grow", Bump(look).Angle(look, Curve::Constant(0)))
                       .AddState("Hide", PopOut(look, 0.5f));
  return node;
}

NodePtr MakeLine() {
  NodePtr node = Node::Make("Line");
  node->Add<LineRenderer>(kWhite, 0.7f).order = kLine;
  return node;
}

NodePtr MakeBurst() {
  NodePtr node = MakeSparkles(kWhite, 1.4f);
  node->Add<SortingGroup>(kBurst);
  return node;
}

NodePtr MakePortal() {
  NodePtr node = Node::Make("Portal");
  // The group sorts frame and swirl as one piece, so neither needs an order of its own.
  node->Add<SortingGroup>(kPortal);
  auto& portal = node->Add<Portal>();
  portal.sprite_frame = AddPicture(*node, kPieces + "burrow", {.size = {1.8f, 1.8f}});
  portal.sprite_center = AddPicture(*node, kPieces + "swirl", {.size = {1.1f, 1.1f}});
  // One full turn in 3 seconds, which loops without a jump because 360 degrees looks the same as
  // 0.
  const Clip spin = Clip().Angle(portal.sprite_center->node(), Curve::Linear({{0, 0}, {3, 360}}));
  portal.animator = node->Add<Animator>()
                        .AddState("Show", PopIn(*node).Then("Spin"))
                        .AddState("Spin", Clip(spin).Loop())
                        .AddState("Hide", PopOut(*node));
  return node;
}

}  // namespace

void SetTemplates(Controller& game) {
  game.cellPrefab = MakeCell;
  game.pointPrefab = MakePoint;
  game.linePrefab = MakeLine;
  game.portalPrefab = MakePortal;
  game.particlePrefab = MakeBurst;
  game.wallPrefab = [] { return MakeWall("hedge", kHedge); };
  game.esqPrefab = [] { return MakeWall("hedge_corner", kHedgePost); };
  game.puntaPrefab = [] { return MakeWall("hedge_tip", kHedgePost); };
  // Both lists are appended to, so a second call on the same controller would double them.
  for (const auto& [fruit, swatch] : kFruits) {
    game.sprite_points.push_back(Sprite::Load(kPieces + fruit));
    game.line_colors.push_back(swatch.face);
  }
  game.alpha = 0.3f;
  game.verticalCurve = {{0, 0}, {0.45f, 2}, {1, 0}};
  game.horizontalCurve = {{0, 0}, {0.5f, 0.4f}, {1, 0}};
}

}  // namespace Flow
