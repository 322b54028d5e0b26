#include "games/numbers/counting/scene.h"

#include "games/numbers/counting/controller.h"
#include "games/numbers/stage.h"
#include "kit/picture_list.h"
#include "kit/ratios.h"
#include "kit/widgets/motion.h"

namespace Counting {
namespace {

using namespace NumberGames;

struct LevelSetup {
  int bars;
  int rounds;
  std::array<const char*, 4>
      fruits;  ///< Emoji that show a single fruit, so that they count as one.
  bool tutorial = false;
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.bars = 2, .rounds = 3, .fruits = {"red-apple", "pear"}, .tutorial = true},
    {.bars = 2, .rounds = 5, .fruits = {"strawberry", "tangerine"}},
    {.bars = 3, .rounds = 4, .fruits = {"peach", "green-apple", "watermelon"}},
    {.bars = 3, .rounds = 5, .fruits = {"pineapple", "red-apple", "kiwi-fruit"}},
    {.bars = 4, .rounds = 5, .fruits = {"strawberry", "pear", "tangerine", "watermelon"}},
}};

constexpr Vec2 kStallSize{820, 750};
constexpr float kTileSide = 96;
constexpr float kCounterY = -272;

std::string Art(std::string_view name) {
  return fmt::format("games/numbers/counting/pieces/{}", name);
}

/// As near the middle as Bako lets it stand.
float StallX() { return std::min(HalfWidth() - kStallSize.x / 2, 130.f); }

/// A fruit on display rocks a little, each to its own beat, so the stall looks alive without
/// anything moving out of its place while it is counted.
NodePtr MakeFruit(const std::string& emoji) {
  constexpr float kRock = 4, kBeat = 2.2f;
  NodePtr fruit = Node::Make("Fruit");
  Node& rocker = AddLook(*fruit).AddChild("Rocker", {.position = {0, -30}});
  AddPicture(rocker, "emoji/" + emoji, {.position = {0, 30}, .size = {68, 68}});
  AddSway(rocker, Sway::Rock, kRock, kBeat);
  return fruit;
}

NodePtr MakeTile(int number) {
  NodePtr tile = MakeNumberTile(number, kTileSide);
  auto& item = MakeDraggable<UIDragItem>(*tile);
  tile->Get<HitArea>()->hitMargin = 10;
  item.valor = number;
  item.objecteAgafat = SpokenNumber(number);
  Node& look = *tile->Find("Look");
  look.Get<Animator>()->AddState("Land", Bump(look, 1.18f));
  return tile;
}

/// A shelf of fruit with the slot for its tile at the right end.
void AddBar(Node& stall, Controller& game, float y, float height, const std::string& fruit) {
  constexpr float kFirstFruitX = -302, kShelfY = -36, kSlotX = 288;
  Node& row = stall.AddChild("Row", {.position = {0, y}});
  AddPicture(row, Art("shelf"), {.position = {-4, -4}});

  // A crowded bar shrinks towards the middle of its shelf, so the fruits stay on it.
  game.Barres.emplace_back(row.AddChild("Bar", {.position = {-84, kShelfY}}));
  game.fruitTransforms.emplace_back(row.AddChild("First fruit", {.position = {kFirstFruitX, -4}}));
  game.FruitCountPrefab.push_back([fruit] { return MakeFruit(fruit); });

  Node& slot = row.AddChild("Slot", {.position = {kSlotX, 0}, .size = {220, height}});
  AddPicture(slot, Art("slot"));
  game.Slots.emplace_back(MakeDropArea<UIDropSlot>(slot));
}

void AddBars(Node& stall, Controller& game, const LevelSetup& setup) {
  constexpr float kMiddleY = 30, kRoom = 440, kWidestSpacing = 176;
  const float spacing = std::min(kRoom / setup.bars, kWidestSpacing);
  for (int bar = 0; bar < setup.bars; ++bar) {
    const float y = kMiddleY + spacing * ((setup.bars - 1) / 2.f - bar);
    AddBar(stall, game, y, spacing, setup.fruits[bar]);
  }
  game.respuestas = game.Slots;
}

/// The tiles are dealt into the tray, so one that is dropped on another still reaches it.
void AddTray(Node& stall, Controller& game) {
  constexpr float kSpacing = 132;
  Node& tray = stall.AddChild(kTray, {.position = {-80, kCounterY}, .size = {620, 158}});
  AddPanel(tray, {.size = {kSpacing * game.maxBars + 40, 136}}, Palette::kYellow, 30);
  for (int i = 0; i < game.maxBars; ++i) {
    const float x = kSpacing * (i - (game.maxBars - 1) / 2.f);
    game.numberTransforms.emplace_back(tray.AddChild("Home", {.position = {x, 3}}));
  }
  game.respuestas.emplace_back(MakeDropArea<UIDropSlot>(tray));
  game.canvas = tray;
  for (int number = 0; number <= kMostFruits; ++number) {
    game.NumberCountPrefab.push_back([number] { return MakeTile(number); });
  }
}

/// Bako stands to the left of his stall, as large as there is room for.
void AddGrocer(Node& scene, Controller& game) {
  constexpr float kFullSizeRoom = 400;
  const float room = HalfWidth() + StallX() - kStallSize.x / 2;
  game.char_width = (Ratios::height_to_width < kNarrowScreen ? 200 : room * 0.56f) / kUnit;
  game.characterSpine = AddBako(scene, {0, -335}, std::clamp(room / kFullSizeRoom, 0.64f, 1.f));
  ReactToAnswers(game);
}

/// A crate of fruit on the street, where a wide screen leaves room beside the stall.
void AddCrate(Node& canvas) {
  constexpr float kNeededRoom = 150, kGroundY = -330;
  const float stallEdge = StallX() + kStallSize.x / 2, room = HalfWidth() - stallEdge;
  if (room < kNeededRoom) return;
  AddPicture(canvas, Art("crate"), {.position = {stallEdge + room / 2, kGroundY}});
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Counting").Add<Controller>();
  game.maxBars = setup.bars;
  game.iterations = setup.rounds;
  game.tutorial = setup.tutorial;
  game.numberDragScale = 1.2f;

  std::vector<std::string> fruits;  // What the child counts.
  for (int bar = 0; bar < setup.bars; ++bar)
    fruits.push_back(std::string("emoji/") + setup.fruits[bar]);
  NeedPictures(game, fruits);

  Node& canvas = AddStage(scene, game, "games/numbers/counting/market", "counting_instruction");
  // The tiles lie low on the counter: the hand reaches them from the right, so all of it shows.
  constexpr float kHandAngle = 45;
  game.manoTutorial->node().SetAngle(kHandAngle);
  AddCrate(canvas);
  game.parentSprite =
      AddPicture(canvas, Art("stall"), {.position = {StallX(), 0}, .size = kStallSize});
  Node& stall = game.parentSprite->node();
  AddGrocer(scene, game);
  AddBars(stall, game, setup);
  game.confirmar = AddConfirmButton(stall, {306, kCounterY}, {&game, &Controller::comprobar});
  AddTray(stall, game);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Counting", Build); }

}  // namespace Counting
