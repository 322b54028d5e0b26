/*
 * Makes the nodes for tiles, fences, the barn, props and task bubbles, and hands their makers to
 * the controller. The maps refer to these makers by their place in the lists, so the order of a
 * list is part of its meaning. Tiles, buildings and tasks must carry the component of that name,
 * because the code that spawns them fetches it from the node.
 */
#include "games/arcade/farm/models.h"

#include "games/arcade/farm/solid.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"

namespace Farm {
namespace {

constexpr Color kEarth = Color::Hex(0xB9804F), kSoil = Color::Hex(0x8F5F3C);
constexpr Color kSand = Color::Hex(0xF3DFA9), kGrass = Color::Hex(0x8FDA78);
constexpr float kGroundDepth = 0.5f;

Solid& AddSolid(Node& node, Order order) {
  auto& solid = node.Add<Solid>();
  solid.order = order;
  return solid;
}

NodePtr MakeTile(Color top, bool walkable, bool seedable) {
  NodePtr node = Node::Make("Tile");
  auto& box = node->Add<BoxCollider3D>(Vec3{1, kGroundDepth, 1});
  auto& tile = node->Add<Tile>();
  tile.collider = box;
  tile.isWalkable = walkable;
  tile.canBeSeeded = seedable;

  Solid& solid = AddSolid(*node, kGround);
  solid.keepsOrder = true;
  // The earth reaches from -0.5 to -0.1 and the coloured slab from -0.12 to 0, so they overlap and
  // the walking surface is at 0. The earth is a little wider than a cell, which closes the seams
  // between tiles.
  solid.Box({0, -0.3f, 0}, {1.01f, 0.4f, 1.01f}, kEarth).Box({0, -0.06f, 0}, {1, 0.12f, 1}, top);
  if (seedable) {
    // The ridges go from far to near, since the parts are painted in the order given.
    for (const float z : {0.32f, 0.f, -0.32f})
      solid.Box({0, 0.03f, z}, {0.86f, 0.06f, 0.17f}, kEarth);
  }
  return node;
}

NodePtr MakeFence(float turn) {
  NodePtr node = Node::Make("Fence");
  node->SetLocalRotation({0, turn, 0});
  Solid& solid = AddSolid(*node, kStanding);
  solid.keepsOrder = true;
  // The rails come first so that the posts are painted over them.
  for (const float y : {0.12f, 0.28f}) solid.Box({0, y, 0}, {1, 0.06f, 0.04f}, Palette::kPaper);
  for (const float x : {-0.33f, 0.f, 0.33f}) solid.Box({x, 0.2f, 0}, {0.09f, 0.4f, 0.08f}, kWhite);
  return node;
}

NodePtr MakeBarn() {
  NodePtr node = Node::Make("Barn");
  auto& barn = node->Add<Building>();
  // GenerateBuildings uses this size to centre the barn on the cells it covers.
  barn.x_size = barn.z_size = 2;
  barn.collider = node->Add<BoxCollider3D>(Vec3{1.7f, 2, 1.5f});

  const Color red = Palette::kRed.face, roof = Palette::kPurple.face;
  Solid& solid = AddSolid(*node, kStanding);
  solid.keepsOrder = true;
  // The body is 1.5 deep, so its front is at z = -0.75. The door frame, the doors and the round
  // window sit just before it, each later part covering the earlier ones.
  solid
      .Prism({0, 0.6f, 0}, {{-0.8f, -0.6f}, {0.8f, -0.6f}, {0.8f, 0.5f}, {0, 1.2f}, {-0.8f, 0.5f}},
             1.5f, red)
      .Box({0, 0.45f, -0.76f}, {0.86f, 0.9f, 0.02f}, kWhite)
      .Box({-0.185f, 0.41f, -0.78f}, {0.32f, 0.8f, 0.02f}, Palette::kRed.lip)
      .Box({0.185f, 0.41f, -0.78f}, {0.32f, 0.8f, 0.02f}, Palette::kRed.lip)
      .Ball({0, 1.25f, -0.76f}, 0.16f, kWhite)
      .Ball({0, 1.25f, -0.76f}, 0.11f, Palette::kYellow.face);
  for (const float side : {-1.f, 1.f}) {
    // One half of the roof, mirrored by `side`. Its underside starts at x = 0 and y = 1.45 + 0.35
    // = 1.8, which is the ridge of the body at 0.6 + 1.2. A depth of 1.7 lets it hang over by 0.1
    // at both ends.
    const std::vector<Vec2> slope{{-0.48f * side, 0.35f},
                                  {0.48f * side, -0.49f},
                                  {0.48f * side, -0.35f},
                                  {-0.48f * side, 0.49f}};
    solid.Prism({0.48f * side, 1.45f, 0}, slope, 1.7f, roof);
  }
  return node;
}

/// A picture that stands on its tile and faces the camera.
NodePtr MakeProp(const char* sprite, Vec3 facing) {
  NodePtr node = Node::Make("Prop");
  node->SetLocalRotation(facing);
  Image& picture = AddPicture(*node, sprite, {.size = {0.85f, 0.85f}, .pivot = {0.5f, 0.1f}});
  picture.order = kStanding;
  node->Add<Animator>().AddState("Idle", Pulse(picture.node(), 1.05f)).defaultState = "Idle";
  return node;
}

NodePtr MakeTask() {
  NodePtr node = Node::Make("Task");
  // Groups the bubble with its icon, so that they are sorted together above the models.
  node->Add<SortingGroup>(kIcons);
  const ::Tile bubble = AddTile(*node, {.size = {1.05f, 1.1f}}, Palette::kSnow);
  // The image has no sprite yet; SetWaiting sets it through SetIcon.
  node->Add<Task>().sr_icon = bubble.Face().AddChild("Icon", {.size = {0.72f, 0.72f}}).Add<Image>();
  node->Add<Animator>()
      .AddState("Show", PopIn(bubble.node()).Then("Invite"))
      .AddState("Invite", Pulse(bubble.node()))
      .defaultState = "Show";
  return node;
}

}  // namespace

// Needs `farm.cam` to be set, because the props copy its rotation.
void SetModels(Controller& farm) {
  // He keeps to the paths, so he never walks through a fence.
  farm.tile_prefabs = {[] { return MakeTile(kSand, true, false); },
                       [] { return MakeTile(kGrass, false, false); },
                       [] { return MakeTile(kSoil, false, true); }};
  // The order follows the bits of map_fences: the near side first, then the right side with its
  // quarter turn.
  farm.fence_prefabs = {[] { return MakeFence(0); }, [] { return MakeFence(90); }};
  farm.building_prefabs = {MakeBarn};
  farm.farmer_prefab = MakeFarmer;
  farm.task_prefab = MakeTask;

  constexpr Pair<const char*, GridCell> kProps[]{
      {"emoji/cow", {0, 3}},     {"emoji/ewe", {1, 4}},       {"emoji/pig", {1, 6}},
      {"emoji/rooster", {0, 7}}, {"emoji/sunflower", {4, 0}}, {"emoji/sunflower", {5, 1}}};
  for (const auto& [sprite, cell] : kProps) {
    // The size before the push is the index that the new maker will get: 0 for the cow, 1 for the
    // ewe. Each prop has a maker of its own, even the two sunflowers.
    farm.map_id_props[cell] = std::ssize(farm.prop_prefabs);
    farm.prop_prefabs.push_back(
        std::bind_front(MakeProp, sprite, farm.cam->node().LocalRotation()));
  }
}

}  // namespace Farm
