/*
 * Builds the levels of the game from one table. RegisterScenes hands Build to RegisterLevels;
 * Build copies a row of kLevels into a new Controller, then adds the stage, character, sign,
 * basket, field and confirm button, and the helpers leave their nodes in the controller. The
 * settings go in first because AddSign reads sumaResta to choose its picture. Tiles, flowers and
 * balls are stored as functions, to be called when a screen or a count needs them.
 */
#include "games/numbers/sums/scene.h"

#include "games/numbers/stage.h"
#include "games/numbers/sums/controller.h"
#include "kit/picture_list.h"
#include "kit/ratios.h"
#include "kit/widgets/motion.h"
#include "platform/physics/collider.h"
#include "platform/ui/layouts.h"

namespace Suma {
namespace {

using namespace NumberGames;

struct LevelSetup {
  int screens;
  int maxSum;
  bool subtraction = false;
  bool hidesAnyTerm = false;
  bool tutorial = false;  ///< It shows a sum, so a subtraction has none.
  const char* instruction;
};

// A flag left out of a row stays false. A maxSum above the ten flowers makes Fault report the
// level.
constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.screens = 4, .maxSum = 4, .tutorial = true, .instruction = "sums_add"},
    {.screens = 5, .maxSum = 6, .instruction = "sums_add"},
    {.screens = 5, .maxSum = 9, .hidesAnyTerm = true, .instruction = "sums_missing"},
    {.screens = 5, .maxSum = 7, .subtraction = true, .instruction = "sums_subtract"},
    {.screens = 6,
     .maxSum = 10,
     .subtraction = true,
     .hidesAnyTerm = true,
     .instruction = "sums_missing"},
}};

constexpr int kSpokenNumbers = 10;

std::string Art(std::string_view name) { return fmt::format("games/numbers/sums/pieces/{}", name); }
bool IsNarrow() { return Ratios::height_to_width < kNarrowScreen; }

/// How far the bed and the basket move apart on a screen that has room to spare.
float Slack() { return std::clamp(HalfWidth() - 562, 0.f, 110.f); }

/// The sign with the operation. It is drawn small, and the controller fits it to the screen.
void AddSign(Node& canvas, Controller& game) {
  constexpr float kTileSide = 128, kTermSpacing = 176;
  game.parentSprite = AddPicture(canvas, Art("sign"), {.position = {110, 150}, .size = {520, 144}});
  Node& sign = game.parentSprite->node();
  AddPicture(sign, Art("posts"), {.position = {0, -126}, .size = {520, 110}});
  AddPicture(sign, Art(game.sumaResta ? "minus" : "plus"), {.position = {-kTermSpacing / 2, 2}});
  AddPicture(sign, Art("equals"), {.position = {kTermSpacing / 2, 2}});

  const float side = IsNarrow() ? 116 : kTileSide;
  // The question mark is a child of the term's place, so it sits where LoadScreen puts the number
  // tile. It starts switched off, until ShowQuestionMark picks one.
  const auto addTerm = [&](float x, Ref<Node>& place, Ref<Node>& questionMark) {
    place = sign.AddChild("Term", {.position = {x, 2}});
    questionMark = place->AddChild(MakeSignTile("?", Palette::kYellow, 96)).SetActive(false);
    questionMark->Add<Animator>().AddState("Ask", Pulse(*questionMark)).defaultState = "Ask";
  };
  addTerm(-kTermSpacing, game.xTransform, game.faq1);
  addTerm(0, game.yTransform, game.faq2);
  addTerm(kTermSpacing, game.zTransform, game.faq3);
  // Pushed in order from 0, since LoadScreen uses the value itself as the index; values up to ten
  // need eleven tiles.
  for (int number = 0; number <= kFlowers; ++number) {
    game.Numbers.push_back([=] { return MakeNumberTile(number, side); });
  }
}

NodePtr MakeBall() {
  NodePtr ball = Node::Make("Bola", {.size = {22, 22}});
  ball->Add<RoundedBox>(Palette::kPurple.face, RoundedBox::kRound);
  return ball;
}

void AddBasket(Node& canvas, Controller& game) {
  // On a wide screen with a half width of 700, Slack cuts 138 to 110, so the basket stands at 372
  // + 44 = 416.
  const float x = IsNarrow() ? 300 : 372 + Slack() * 0.4f;
  Node& basket = AddPicture(canvas, Art("basket"), {.position = {x, -94}}).node();
  const auto addColumn = [&basket](float offset) -> Node& {
    Node& column = basket.AddChild("Column", {.position = {offset, -84}});
    auto& layout = column.Add<VerticalLayout>();
    layout.align = {0.5f, 0.5f};
    layout.spacing = {0, 3};
    return column;
  };
  const Ref left = addColumn(-31), middle = addColumn(0), right = addColumn(31);

  // cesta2 is the picture, whose position AcceptAnswer passes on. The drop area is a child with a
  // size of its own, named kBasket because the counting goes by that name.
  game.cesta2 = basket;
  game.cesta = MakeDropArea<UIDropSlot>(
      basket.AddChild(kBasket, {.position = {0, 30}, .size = {370, 350}, .pivot = {0.5f, 0.55f}}));
  game.cesta->columna1 = left;
  game.cesta->columna2 = middle;
  game.cesta->columna3 = right;
  game.cesta->bola = MakeBall;
}

NodePtr MakeFlower(int kind) {
  constexpr float kSproutInterval = 0.04f;
  NodePtr flower = Node::Make("Flower", {.size = {104, 124}});
  AddPicture(AddLook(*flower, kind * kSproutInterval), Art(fmt::format("flower{}", kind)));
  MakeDraggable<UIDragItem>(*flower);
  return flower;
}

void AddField(Node& canvas, Controller& game) {
  const Placement bed = IsNarrow() ? Placement{.position = {-186, -232}, .size = {600, 250}}
                                   : Placement{.position = {-186, -226}, .size = {740, 284}};
  AddPicture(canvas, Art("bed"), bed).preserveAspect = false;
  // The drop area is 4 units wider and 50 taller than the bed, and must be called kField for Offer
  // and OnLifted to know it.
  game.campo = canvas.AddChild(kField, {.position = bed.position, .size = bed.size + Vec2{4, 50}});
  MakeDropArea<UIDropSlot>(*game.campo);

  const Vec2 anchor = IsNarrow() ? Vec2{-470, -222} : Vec2{-486, -206};
  game.flowerTransform = canvas.AddChild("First flower", {.position = anchor});
  for (int kind = 0; kind < kFlowers; ++kind) {
    game.flowers.push_back([kind] { return MakeFlower(kind); });
  }
}

/// Bako stands on the lawn behind the bed, to the left of the sign.
void AddGardener(Node& scene, Controller& game) {
  // Twice the larger of a minimum and the room left beyond 540, turned into world units for
  // PlaceCharacter. On a wide screen a half width of 640 gives max(100, 92), so 200 / kUnit.
  game.char_width = 2 * std::max(HalfWidth() - 540, IsNarrow() ? 128.f : 92.f) / kUnit;
  game.characterSpine = AddBako(scene, {0, -42}, HalfWidth() < 620 ? 0.68f : 0.85f);
  Node& bako = game.characterSpine->node();
  bako.Add<BoxCollider>(Vec2{3.6f, 5.4f}).offset = {0, 2.7f};
  game.spineClick = bako.Add<Click>();
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Sums").Add<Controller>();
  game.niveles = setup.screens;
  game.maxSum = setup.maxSum;
  game.sumaResta = setup.subtraction;
  game.randomizar = setup.hidesAnyTerm;
  game.tutorial = setup.tutorial;
  // The clips for 0 to 9 sit at their own number, which is how OnReleased finds them; it plays
  // nothing for a count that has none.
  for (int number = 0; number < kSpokenNumbers; ++number) {
    game.numberSounds.push_back(SpokenNumber(number));
  }

  // The flowers are what the child counts, and the sign says whether to add or take away.
  std::vector<std::string> pieces{Art(setup.subtraction ? "minus" : "plus")};
  for (int kind = 0; kind < kFlowers; ++kind) pieces.push_back(Art(fmt::format("flower{}", kind)));
  NeedPictures(game, pieces);

  Node& canvas = AddStage(scene, game, "games/numbers/sums/garden", setup.instruction);
  game.canvas = canvas;
  AddGardener(scene, game);
  AddSign(canvas, game);
  AddBasket(canvas, game);
  AddField(canvas, game);
  // The button keeps 74 in from the edge but goes no further than 620: a half width of 660 gives
  // 586, and one of 800 gives 620.
  game.confirmar = AddConfirmButton(canvas, {std::min(HalfWidth() - 74, 620.f), -304},
                                    {&game, &Controller::comprobar});
}

}  // namespace

void RegisterScenes() { RegisterLevels("Operations", Build); }

}  // namespace Suma
