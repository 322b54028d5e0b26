/*
 * Builds the five safari levels from a table of rounds and times and from places.json, which names
 * each place's animals and covers. Build creates the controller and its frame, fills in the
 * settings and animals, and then lays out spots, album and Rumi on a canvas that uses the frame's
 * camera. Presses on an animal go to ClickAnimal, and good answers reach Rumi through the level's
 * event. The settings come before the layout, which reads some of them.
 */
#include "games/arcade/safari/scene.h"

#include "games/arcade/safari/controller.h"
#include "games/arcade/safari/herd.h"
#include "kit/ratios.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/ui/layouts.h"

namespace Safari {
namespace {

const std::string kFolder = "games/arcade/safari/";

struct LevelSetup {
  const char* place;  ///< In places.json.
  int photos;
  int wrongInARow;
  float interval, stay;  ///< Seconds, in the first round.
};

constexpr std::array<LevelSetup, kLevelsPerGame> kLevels{{
    {.place = "savannah", .photos = 3, .wrongInARow = 1, .interval = 2.6f, .stay = 5},
    {.place = "farm", .photos = 4, .wrongInARow = 2, .interval = 2.1f, .stay = 4.2f},
    {.place = "forest", .photos = 5, .wrongInARow = 3, .interval = 1.6f, .stay = 3.4f},
    {.place = "jungle", .photos = 6, .wrongInARow = 4, .interval = 1.25f, .stay = 2.8f},
    {.place = "sea", .photos = 7, .wrongInARow = 5, .interval = 0.95f, .stay = 2.3f},
}};

/// Each photo takes this share off both times.
constexpr float kQuickening = 0.06f;

/// Where the hiding places stand on a 4:3 screen, the far row first, in design pixels.
constexpr std::array<Vec2, 5> kSpots{{{-130, 10}, {110, 40}, {345, 0}, {-10, -235}, {250, -240}}};

/// Things start that much higher where the controller is going to lower them.
float Lift(float units) {
  // The controller lowers spots and character in world units when it starts, under this same
  // condition. The lift is the same distance in pixels, so the two cancel out and things end where
  // the design puts them. If either condition or distance changes alone, they end too high or too
  // low.
  return Ratios::height_to_width < Controller::kSquarerThan ? units * kPixelsPerUnit : 0;
}

void AddSpot(Node& canvas, Controller& game, Vec2 position, const std::string& cover) {
  Node& node =
      canvas.AddChild("Spot", {.position = position + Vec2{0, Lift(Controller::kLowering)}});
  auto& spot = node.Add<Spot>();
  spot.sizeFactor = 1.12f;
  spot.hidePosition = {0, 8};
  spot.outPosition = {0, 78};
  // Counts the spots added so far, so the second and fourth are flipped. This relies on the spot
  // being added to the list at the end.
  spot.flipped = game.spots.size() % 2 == 1;

  Node& animal = node.AddChild("Animal");
  spot.graphic = animal.Add<Skeleton>();
  spot.graphic->takesHits = true;
  spot.graphic->hitMargin = 14;
  // The animal is read at the moment of the press, since the same spot shows a different one at
  // each visit.
  animal.Add<PointerEvents>().pressed.Add(&game, [&game, &spot] { game.ClickAnimal(spot.animal); });
  // The cover is added after the animal, which has to come out from behind it.
  if (!cover.empty()) {
    AddPicture(node, cover, {.position = {0, -12}, .size = {215, 130}, .pivot = {0.5f, 0}});
  }
  game.spots.emplace_back(spot);
}

/// A white card with a picture on a coloured ground, `width` wide.
Image& AddCard(Node& card, float width, Color ground) {
  // All sizes follow from the width: a card 86 wide is about 96 high, with a ground of 72 and a
  // picture of 65. The ground sits a little above the middle, which leaves a wider margin below
  // it, as on an instant photo.
  const Tile paper = AddTile(card, {.size = {width, width * 1.12f}}, Palette::kSnow, width * 0.1f);
  const Placement window{.position = {0, width * 0.03f}, .size = Vec2{width, width} * 0.84f};
  Node& frame = AddBox(paper.Face(), window, ground, width * 0.06f).node();
  return frame.AddChild("Picture", {.size = Vec2{width, width} * 0.76f}).Add<Image>();
}

NodePtr MakeFoto() {
  // Foto sits on the root, where ClickAnimal looks for it and where the fade sets the alpha. The
  // tilt is on a child, apart from the node that the album's grid lays out.
  NodePtr node = Node::Make("Photo");
  node->Add<Foto>().foto = AddCard(node->AddChild("Card", {.angle = 3}), 86, Palette::kBlue.Pale());
  return node;
}

void AddAlbum(Node& canvas, Controller& game, float x) {
  constexpr Vec2 kCell{98, 100};
  const Placement strip{{x, -316}, {kCell.x * game.iterations, kCell.y}};
  // Two rows lie on the same strip with the same cells: first the one with the empty slots, then a
  // bare one for the photos, so each card lands on the next slot. The second pass overwrites
  // fotosParent, and it must be the bare row, because a restart destroys all children of
  // fotosParent.
  for (const bool empty : {true, false}) {
    Node& row = canvas.AddChild("Album", strip);
    row.Add<GridLayout>().cellSize = kCell;
    game.fotosParent = row;
    for (int i = 0; empty && i < game.iterations; ++i) {
      Node& slot =
          AddBox(row.AddChild("Slot"), {.size = {84, 92}}, kWhite.WithAlpha(0.45f), 12).node();
      AddPicture(slot, "emoji/camera", {.size = {50, 50}}).color.a = 0.35f;
    }
  }
  game.prefabFoto = MakeFoto;
}

/// Rumi stands under the picture of the animal that he is looking for.
void AddRumi(Node& canvas, Controller& game, float x) {
  Node& wanted = canvas.AddChild("Wanted", {.position = {x, 150}, .angle = -4});
  game.targetImage = AddCard(wanted, 200, Palette::kYellow.Pale(0.6f));
  AddPicture(wanted, "emoji/camera", {.position = {78, -92}, .size = {84, 84}, .angle = 14});
  // The state is played again at each good answer, when the picture changes to the next target.
  auto& animator = wanted.Add<Animator>().AddState("New", Bump(wanted));

  const Vec2 feet{x, -335 + Lift(Controller::kCharacterLowering)};
  Skeleton& rumi = AddCharacter(canvas, Cast::Rumi, {.position = feet, .scale = 0.72f});
  game.character = rumi.node();
  Level::OnAnswerGood.Add(&rumi, [&rumi, &animator](Level&) {
    rumi.PlayOnce("win");
    animator.Play("New");
  });
}

void SetAnimals(Controller& game, const LevelFile& places, const char* place) {
  // ReadHerd checks each skin for all three, so any of them can be given to any animal. They go
  // round in turn: the fourth animal gets "Idle" again.
  constexpr std::array<std::string_view, 3> kManners{"Idle", "Hop", "Sway"};
  Herd herd = ReadHerd(places, place, kManners);
  // A herd with a fault has no skins, so the loop below adds nothing and the controller's own
  // check keeps the hunt from starting.
  if (!herd.fault.empty()) game.Refuse(herd.fault);
  for (const std::string& name : herd.skins) {
    const SkeletonAsset skin = SkeletonData::Load(name);
    // The photo is the sprite of the skeleton's last bone, so a skin needs at least one bone, and
    // the order of its bones matters.
    game.animals.push_back(
        {.foto = skin->bones.back().sprite,
         .skeletonDataAsset = skin,
         .animationName = std::string(kManners[game.animals.size() % kManners.size()])});
  }
}

/// The pictures that the spots hide behind, in turn. They only dress the place, so one that is no
/// picture is left out, with one line.
std::vector<std::string> CoversOf(const Json& place) {
  std::vector<std::string> covers;
  // The exchange below returns the old value while setting the new one, so the first bad cover is
  // logged and later ones are skipped silently.
  bool told = false;
  for (const Json& cover : place["covers"].Items()) {
    if (Sprite::Exists(cover.AsString())) {
      covers.push_back(cover.AsString());
    } else if (!std::exchange(told, true)) {
      Log::Error("{} gives a cover that is no picture: \"{}\"", kPlacesFile, cover.AsString());
    }
  }
  return covers;
}

void Build(Node& scene, int level) {
  const LevelSetup& setup = kLevels[level];
  const LevelFile places = LevelFile::Read(kPlacesFile);
  const Json place = places.json[setup.place];
  auto& game = scene.AddChild("Safari").Add<Controller>();
  Camera& camera =
      AddLevelFrame(scene, game, {Cast::Rumi, kFolder + setup.place, "safari_instruction"});
  // Set before AddAlbum, which takes the number of slots and the width of the strip from it.
  game.iterations = setup.photos;
  game.maxWrongAnimals = setup.wrongInARow;
  game.spotShowSpeed = 3;
  game.spotFreqTime = setup.interval;
  game.spotStartTime = setup.stay;
  // The share is of the first round's time, so the times fall in equal steps and do not compound.
  // In the savannah the interval loses 0.156 seconds a photo. In the sea, with currentLevel at 6,
  // it is 0.95 - 6 * 0.057, or about 0.61 seconds. Many more photos or a larger share would bring
  // it to zero.
  game.spotFreqDecreaseTime = setup.interval * kQuickening;
  game.spotStartDecreaseTime = setup.stay * kQuickening;
  game.alClickar = AudioClip::Load("kit/sounds/snap");
  game.alFallar = AudioClip::Load("kit/sounds/wrong");
  SetAnimals(game, places, setup.place);

  constexpr float kNarrowest = 1000, kWidestSpread = 1.4f;
  Node& canvas = AddCanvas(scene, "Safari", 0, camera);
  // Stretches the layout sideways only. A canvas 1200 wide gives 1.2, which moves the spot at 345
  // to 414; from 1400 on the factor stays at 1.4, and below 1000 things move closer together.
  const Vec2 spread{std::min(canvas.Size().x / kNarrowest, kWidestSpread), 1};
  const std::vector<std::string> covers = CoversOf(place);
  for (size_t i = 0; i < kSpots.size(); ++i) {
    // Three covers go to the five spots as 0, 1, 2, 0, 1. The test for an empty list also keeps
    // the remainder from dividing by zero.
    AddSpot(canvas, game, kSpots[i] * spread, covers.empty() ? "" : covers[i % covers.size()]);
  }
  AddAlbum(canvas, game, 125 * spread.x);
  AddRumi(canvas, game, -372 * spread.x);
}

}  // namespace

void RegisterScenes() { RegisterLevels("Safari", Build); }

}  // namespace Safari
