#include "games/numbers/shapes/scene.h"

#include <span>

#include "games/numbers/shapes/controller.h"
#include "games/numbers/stage.h"
#include "kit/picture_list.h"
#include "kit/widgets/motion.h"

namespace Geometria {
namespace {

using namespace NumberGames;

struct Shape {
  const char* name;
  Vec2 face;  ///< Where there is most room for it.
};

/// The plainest first. No two are alike, however they are turned.
constexpr Shape kShapes[]{{"circle"},         {"square"},        {"triangle", {0, -7}},
                          {"star"},           {"heart", {0, 2}}, {"moon", {-22, -12}},
                          {"drop", {0, -12}}, {"cross"},         {"hexagon"},
                          {"arrow", {8, 0}},  {"flower"},        {"dome"}};

struct LevelSetup {
  int shapes;
  int rounds;
  int kinds;  ///< How many of kShapes it draws from.
  bool grows = false;
  bool turned = false;
  bool tutorial = false;
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.shapes = 3, .rounds = 4, .kinds = 5, .tutorial = true},
    {.shapes = 4, .rounds = 4, .kinds = 8},
    {.shapes = 3, .rounds = 4, .kinds = 10, .grows = true},
    {.shapes = 5, .rounds = 5, .kinds = 12, .turned = true},
    {.shapes = 6, .rounds = 5, .kinds = 12, .turned = true},
}};

constexpr Vec2 kBenchSize{820, 750};
constexpr char kShapeArt[] = "games/numbers/shapes/shapes/";

std::string Art(std::string_view name) {
  return fmt::format("games/numbers/shapes/pieces/{}", name);
}

/// As near the middle as Bako lets it stand.
float BenchX() { return std::min(HalfWidth() - kBenchSize.x / 2, 130.f); }

/// A round hit area, which is the same however the piece is turned.
class HitDisc final : public Graphic {
 public:
  HitDisc() { takesHits = true; }
  void Paint(const Painter&) const override {}
  bool Contains(Vec2 local) const override { return local.Length() <= node().Size().x / 2; }
};

/// Keeps a face upright on a turned shape: upside down, a smile looks sad.
class Upright final : public Component {
  void OnFirstFrame() override { node().SetRotation({}); }
};

/// A shape waiting on the shelf bobs a little, each to its own beat, to be picked up; once it has
/// found its hole it rests.
NodePtr MakeShape(const Shape& kind) {
  constexpr float kAfterTheHoles = 0.2f, kBob = 5, kBeat = 1.8f;
  NodePtr shape = Node::Make(kind.name);
  Node& look = AddLook(*shape, kAfterTheHoles);
  look.Get<Animator>()->AddState("Fit", Bump(look, 1.15f));
  Node& bob = look.AddChild("Bob");
  AddSway(bob, Sway::Bob, kBob, kBeat).AddState("Rest", Clip().Y(bob, {{0, 0}}));
  AddPicture(bob, kShapeArt + shape->name);
  AddPicture(bob, kShapeArt + std::string("face"), {.position = kind.face}).node().Add<Upright>();
  shape->AddChild("Grip", {.size = {150, 150}}).Add<HitDisc>();
  MakeDraggable<UIDragItem>(*shape).objecteAgafat = AudioClip::Load("kit/sounds/pick");
  return shape;
}

NodePtr MakeSilhouette(const std::string& name) {
  NodePtr area = Node::Make("Silhouette");
  area->tag = name;
  AddPicture(AddLook(*area), kShapeArt + name + "_hole");
  area->AddChild("Reach", {.size = {190, 190}}).Add<HitDisc>();
  auto& slot = area->Add<UIDropSlot>();
  slot.fitted.Add(area.get(), [&slot] {
    slot.node().AddChild(MakeSparkles(Palette::kYellow.face, 90));
    Node& look = *slot.item->Find("Look");
    look.Get<Animator>()->Play("Fit");
    look.Find("Bob")->Get<Animator>()->Play("Rest");
  });
  return area;
}

/// The i-th of `count` places in a centred row.
float InRow(int i, int count, float spacing) { return spacing * (i - (count - 1) / 2.f); }

void AddPlaces(Node& board, Node& shelf, Controller& game, const LevelSetup& setup) {
  // A level that grows fills its places in an order that keeps every round balanced.
  constexpr std::array kGrowingBoard{0, 4, 2, 1, 3, 5}, kGrowingShelf{2, 3, 1, 4, 0, 5};
  constexpr float kBoardSpacing = 205, kRowY = 88, kShelfWidth = 790;

  const int count = setup.grows ? kMostShapes : setup.shapes;
  const int upper = count <= 3 ? count : (count + 1) / 2;
  for (int k = 0; k < count; ++k) {
    const int i = setup.grows ? kGrowingBoard[k] : k;
    const Vec2 onBoard = i < upper
                             ? Vec2{InRow(i, upper, kBoardSpacing), count == upper ? 0 : kRowY}
                             : Vec2{InRow(i - upper, count - upper, kBoardSpacing), -kRowY};
    game.AreasPositions.emplace_back(board.AddChild("Place", {.position = onBoard}));

    const float spacing = std::min(kShelfWidth / count, kBoardSpacing);
    const float x = InRow(setup.grows ? kGrowingShelf[k] : k, count, spacing);
    game.FiguresPositions.emplace_back(shelf.AddChild("Place", {.position = {x, 0}}));
  }
}

/// Bako stands to the left of his workbench, as large as there is room for.
void AddToymaker(Node& scene, Controller& game) {
  constexpr float kFullSizeRoom = 400, kFarthest = 215;
  const float benchEdge = BenchX() - kBenchSize.x / 2, room = HalfWidth() + benchEdge;
  const Vec2 feet{benchEdge - std::min(room * 0.46f, kFarthest), -335};
  game.characterSpine = AddBako(scene, feet, std::clamp(room / kFullSizeRoom, 0.62f, 1.f));
  ReactToAnswers(game);
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Shapes").Add<Controller>();
  game.dificultad = setup.shapes;
  game.iterations = setup.rounds;
  game.incrementaDif = setup.grows;
  game.rotables = setup.turned;
  game.tutorial = setup.tutorial;
  std::vector<std::string> pieces;  // The shapes and their holes, which the child fits together.
  for (const Shape& kind : std::span(kShapes).first(setup.kinds)) {
    game.FiguresPrefabs.push_back([kind] { return MakeShape(kind); });
    game.AreasPrefabs.push_back([kind] { return MakeSilhouette(kind.name); });
    pieces.push_back(kShapeArt + std::string(kind.name));
    pieces.push_back(kShapeArt + std::string(kind.name) + "_hole");
  }
  NeedPictures(game, pieces);

  Node& canvas = AddStage(scene, game, "games/numbers/shapes/workshop", "shapes_instruction");
  const float x = BenchX();
  game.frameSprite = AddPicture(canvas, Art("bench"), {.position = {x, 0}, .size = kBenchSize});
  game.parentSprite = AddPicture(canvas, Art("board"), {.position = {x, 62}, .size = {680, 420}});
  game.canvas = canvas.AddChild("Silhouettes");
  Node& shelf = canvas.AddChild("Shelf", {.position = {x, -258}});
  AddPlaces(game.parentSprite->node(), shelf, game, setup);
  AddToymaker(scene, game);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Shapes", Build); }

}  // namespace Geometria
