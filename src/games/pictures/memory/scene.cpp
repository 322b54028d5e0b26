#include "games/pictures/memory/scene.h"

#include "games/pictures/memory/controller.h"
#include "games/pictures/onlooker.h"
#include "kit/picture_list.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"

namespace FindPairs {
namespace {

struct LevelSetup {
  std::array<int, 3> boards;
  const char* deck;  ///< By its name in decks.json.
  float lookAtMiss;  ///< Seconds.
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {{4, 4, 6}, "toys", 1.2f},
    {{4, 6, 8}, "fruit", 1.1f},
    {{6, 8, 12}, "vehicles", 1},
    {{8, 12, 16}, "seaside", 0.9f},
    {{12, 16, 20}, "faces", 0.8f},
}};

/// (column, row) of each card, in an order that makes a full rectangle of the first 4, 6, 8, 12,
/// 16 and 20.
constexpr Vec2 kPool[]{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {3, 0},
                       {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3},
                       {2, 3}, {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}};

const std::string kCards = "games/pictures/memory/cards/";

constexpr Vec2 kCardRoom{2, 2};  ///< A card with its share of the gaps, in world units.
constexpr int kBehindCards = -1;

/// How the screen is shared, in design pixels from its middle.
struct Layout {
  Rect rumi, board;
};

Layout ShareScreen(const Camera& camera) {
  constexpr float kWidest = 1400, kRumiShare = 0.25f, kMargin = 25, kBelowButtons = 250;
  const Vec2 view = camera.ViewSize() * kPixelsPerUnit;
  const float width = std::min(view.x, kWidest), border = width * (kRumiShare - 0.5f);
  const float bottom = kMargin - view.y / 2;
  return {{{-width / 2, bottom}, {border, 0}},
          {{border, bottom}, {width / 2 - kMargin, kBelowButtons}}};
}

/// The framing that shows the first `count` cards as large as `area` allows.
Controller::CameraValues FramingOf(const Controller& game, int count, const Rect& area) {
  constexpr float kClosestZoom = 125;  // Design pixels to a unit.
  Rect centres;
  for (int i = 0; i < count; ++i) centres = centres.Including(game.cards[i]->Position().xy());
  const Vec2 fit = area.Size() / (centres.Size() + kCardRoom);
  const float zoom = std::min({fit.x, fit.y, kClosestZoom});
  return {kDesignSize.y / 2 / zoom,
          {centres.Center() - area.Center() / zoom, game.cam->node().Position().z}};
}

NodePtr MakeMatchEffect(Ref<Node> face) {
  NodePtr effect = Node::Make("Match");
  effect->Add<Animator>().AddState("action", Bump(*face, 1.15f).Call(0, [face] {
    Spawn(MakeSparkles(Palette::kYellow.face, 1.4f)).SetPosition(face->Position());
  }));
  return effect;
}

Node& AddCard(Node& pool, Vec2 place) {
  Node& node =
      pool.AddChild("Card", {.position = place * kCardRoom * Vec2{1, -1}}).SetActive(false);
  node.Add<BoxCollider>(kCardRoom);

  auto& card = node.Add<Card>();
  card.backSprite = AddPicture(node, kCards + "back");
  card.back = card.backSprite->node();
  card.interrogante2 = Sprite::Load(kCards + "seen");
  card.front = AddPicture(node, kCards + "face").node();
  card.frontSprite =
      card.front->AddChild("Picture", {.position = {0, 0.06f}, .size = {1.3f, 1.3f}}).Add<Image>();
  card.frontSprite->order = 1;
  card.effectPrefab = [face = card.front] { return MakeMatchEffect(face); };

  auto& animator = node.Add<Animator>().AddState("Deal", PopIn(node));
  card.dealt.Add(&animator, [&animator] { animator.Play("Deal"); });
  return node;
}

/// He is on a canvas, so that he keeps his place and size while the camera draws back.
void AddRumi(Node& scene, Camera& camera, const Rect& area) {
  constexpr float kFullSizeWidth = 390, kAboveEdge = 30;
  AddOnlooker(AddCanvas(scene, "Rumi", kBehindCards, camera), Cast::Rumi,
              {.position = {area.Center().x, area.min.y + kAboveEdge},
               .scale = area.Width() / kFullSizeWidth});
}

Controller& Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  auto& game = scene.AddChild("Memory").Add<Controller>();
  game.cam =
      AddLevelFrame(scene, game, {Cast::Rumi, "games/pictures/memory/beach", "memory_instruction"});
  game.cardFlipSound = AudioClip::Load("kit/sounds/flip");
  game.backCard = Sprite::Load(kCards + "back");
  PictureList deck = ReadPictureList(LevelFile::Read(kDecksFile), setup.deck, "emoji/");
  if (!deck.fault.empty()) game.Refuse(kDecksFile, deck.fault);
  // A card that cannot be told from another by its face, or seen face down, would trap a child.
  if (NeedPictures(game, {kCards + "back", kCards + "face"})) NeedPictures(game, deck.names);
  game.images = std::move(deck.pictures);
  game.pointsPair = 5;
  game.pointsLevel = 10;
  game.waitTimeOnError = setup.lookAtMiss;
  game.zoomOutTime = 0.5f;

  Node& pool = scene.AddChild("Cards");
  for (const Vec2 place : kPool) game.cards.push_back(AddCard(pool, place));

  const Layout layout = ShareScreen(*game.cam);
  for (const int count : setup.boards) {
    game.levels.push_back(count);
    game.cameraValues.push_back(FramingOf(game, count, layout.board));
  }
  game.finalCameraValues = game.cameraValues.back();
  game.finalCameraValues.size *= 1.25f;

  AddRumi(scene, *game.cam, layout.rumi);
  if (level == 0) game.hand = AddHand(scene);
  return game;
}

}  // namespace

void RegisterScenes() {
  RegisterLevels("Memory", Build);
  Scenes::Register("Memory", [](Node& scene) { Build(scene, 0).nextLevel = "Memory1"; });
}

}  // namespace FindPairs
