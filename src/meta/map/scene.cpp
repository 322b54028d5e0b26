/*
 * Builds the map scene: the Map component with its camera, sounds and templates, then the ground,
 * the pets, the controls, the offer, the bar and the counter. The plan file says where the pets
 * stand; a pet that lacks a skeleton, a place or a portrait is left out but still gets an inactive
 * button. This keeps mapButtons indexed by catalogue id, on which the Map relies. BuildMap fills
 * the Map's fields for its first frame to use, and the helpers hook the widgets' clicks to the
 * Map's methods.
 */
#include "core/main_config.h"
#include "core/manager_items.h"
#include "core/manager_sound.h"
#include "kit/level_file.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/stage.h"
#include "menu/dialog.h"
#include "menu/scenes.h"
#include "meta/map/landscape.h"
#include "meta/map/map.h"
#include "meta/pet/tamagochi_animal.h"
#include "meta/scenes.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"

namespace Menu {
namespace {

constexpr Color kSea = Color::Hex(0x4FC3EE);
constexpr float kPanReach = 11.5f;
constexpr float kZoomedInSize = 3.2f;
constexpr int kMarkOrder = 2;

// A pet on the map, in world units from its button, which is at its middle.
constexpr Vec2 kFeet{0, -1.1f};
constexpr Vec2 kTouchSize{2.3f, 2.7f};
constexpr Vec2 kMarkPlace{1, 1.15f};
constexpr float kFigureScale = 0.48f;
constexpr float kPortraitScale = kFigureScale / 0.7f;  // Portraits are baked at 0.7 of the figure.

// Serves both templates in BuildMap; each call makes a fresh node, which the caller then owns
// through the NodePtr.
NodePtr MakeMark(std::string name, std::string_view sprite) {
  NodePtr mark = Node::Make(std::move(name));
  Image& picture = AddPicture(*mark, sprite, {.size = {0.9f, 0.9f}});
  picture.order = kMarkOrder;
  Animate(picture.node(), Pulse(picture.node(), 1.22f));
  return mark;
}

// Lays the portrait and its mask at the same spot and scale, so that the white box is cut to the
// pet's outline. The mask gets its sprite later, when MapButton::OnFirstFrame copies the
// portrait's.
void AddSilhouette(MapButton& button, const std::string& name) {
  const Placement standing{.position = kFeet, .scale = kPortraitScale};
  button.spriteAnimal = AddPicture(button.node(), "meta/pets/portraits/" + name, standing);
  button.spriteMask = button.node().AddChild("Outline", standing).Add<Mask>();
  // The face shows through ever so faintly, to make a child curious.
  const Placement allOver{.position = {0, 2}, .size = {4, 4.4f}};
  button.whiteObject = AddBox(button.spriteMask->node(), allOver, kWhite.WithAlpha(0.9f), 0).node();
}

/// A pet that the map leaves out keeps a button that is never seen, so that the ids still name
/// the buttons.
MapButton& AddHiddenPet(Node& scene, const std::string& name) {
  // The children are made although nothing shows, because SetBought uses the portrait, the outline
  // and the figure of every button without checking them.
  Node& node = scene.AddChild(name).SetActive(false);
  auto& button = node.Add<MapButton>();
  button.spriteAnimal = node.AddChild("Portrait").Add<Image>();
  button.whiteObject = node.AddChild("Outline");
  button.animatedFigure = node.AddChild("Figure");
  button.starParent = node.AddChild("StarPlace");
  button.exclamationParent = node.AddChild("ExclamationPlace");
  return button;
}

MapButton& AddPet(Node& scene, int id, const Json& plan, bool placed) {
  const std::string& name = ManagerItems::items[id].Name;
  if (!ManagerItems::IsOffered(id)) return AddHiddenPet(scene, name);
  const TamagochiAnimal pet = TamagochiAnimal::Load(name);
  const std::optional<Vec2> place = PlaceIn(plan["pets"][name]);
  const std::string portrait = "meta/pets/portraits/" + name;
  // The first problem found is the one reported: a missing skeleton, then the place, then the
  // portrait.
  const std::string fault =
      !pet.skeletonData ? pet.fault
      : !place ? fmt::format("{} gives it no place in the world under \"pets\"", kMapPlanFile)
      : !Sprite::Exists(portrait) ? fmt::format("sprites.tsv has no picture \"{}\"", portrait)
                                  : "";
  if (!place || !fault.empty()) {
    // When the whole table of places is missing, one line in BuildMap covers it, so the single
    // pets stay quiet.
    if (placed) {
      Log::Error("The map leaves out the pet \"{}\" of core/Animals.json: {}", name, fault);
    }
    // PopupOpen and UpdateTamagochiMarks rely on the catalogue, through IsOffered, to skip such a
    // pet.
    ManagerItems::LeaveOut(id);
    return AddHiddenPet(scene, name);
  }

  // The plan gives the spot for the feet. A place of (2, 3) puts the node at (2, 4.1), and the
  // figure, shifted by kFeet, stands at (2, 3) again.
  Node& node = scene.AddChild(name, {.position = *place - kFeet});
  node.Add<BoxCollider>(kTouchSize);
  auto& button = node.Add<MapButton>();
  AddSilhouette(button, name);

  button.animatedFigure = node.AddChild("Figure", {.position = kFeet, .scale = kFigureScale});
  auto& figure = button.animatedFigure->Add<Skeleton>(pet.skeletonData);
  figure.timeScale = Random::Float(0.85f, 1.15f);  // So that neighbours do not blink together.
  figure.SetAnimation(0, "idle", true);
  button.starParent = node.AddChild("StarPlace", {.position = kMarkPlace});
  button.exclamationParent = node.AddChild("ExclamationPlace", {.position = kMarkPlace});
  return button;
}

// The rows are 82 apart, at heights 178, 96, 14 and so on. Each is stored under its kind's index,
// the same that SetTexts and SetEnables use.
void AddPrices(MapPopup& popup, Node& body) {
  for (int kind = 0; kind < Resources::kKinds; ++kind) {
    const Placement at{.position = {215, 178 - 82.f * kind}, .size = {220, 68}};
    const Swatch swatch = Palette::Of(kColorOptions[kind]);
    Node& row = AddBox(body, at, swatch.Pale(0.72f), RoundedBox::kRound).node();
    row.AddChild("Star", {.position = {-80, 2}, .size = {78, 78}})
        .Add<Image>(StarSprite(kColorOptions[kind]));
    popup.texts[kind] = AddLabel(row, "0", {.position = {28, 0}, .size = {130, 62}}, 48);
    popup.canvasGroups[kind] = row;
  }
}

void AddShowcase(MapPopup& popup, Node& body) {
  const Placement at{.position = {-160, 20}, .size = {400, 400}};
  Node& disc = AddBox(body, at, Palette::kYellow.Pale(0.5f), RoundedBox::kRound).node();
  Node& rays = AddPicture(disc, "kit/fx/rays", {.size = at.size}).node();
  Animate(rays, Spin(rays, 24));
  popup.image = disc.AddChild("Pet", {.position = {0, -165}, .scale = 1.28f}).Add<Image>();
  // SpendStars aims its flying stars at this node.
  popup.lockTransform = disc.AddChild("Lock", {.position = {135, -165}});
  popup.lockSpine = popup.lockTransform->Add<Skeleton>(SkeletonData::Load("meta/lock"));
}

// Builds the window on its own canvas, one order below the counter's. It is left active here, and
// Map::OnFirstFrame switches it off until there is an offer.
MapPopup& AddPopup(Node& scene, Map& map) {
  Node& canvas = AddCanvas(scene, "Popup", CanvasOrder::kCounter - 1);
  auto& popup = canvas.Add<MapPopup>();
  Node& shade = AddShade(canvas).node();
  const Placement middle{.position = {0, 20}, .size = {820, 530}};
  Node& body = AddPanel(canvas, middle, Palette::kOrange, 54).node();
  AddShowcase(popup, body);
  AddPrices(popup, body);

  popup.buyButton = AddRoundButton(body, "Buy", {.position = {215, -172}, .size = {230, 104}},
                                   Palette::kGreen, "kit/icons/check");
  popup.buyButton.button->clicked.Add(&map, &Map::PopupBuy);
  const Placement corner{.position = {-16, -12}, .size = {96, 96}, .anchors = Anchor::kTopRight};
  AddRoundButton(body, "Close", corner, Palette::kRed, "kit/icons/close")
      .button->clicked.Add(&map, &Map::PopupClose);

  // PopupOpen and HidePopup play these states by name. The shade needs 0.3 seconds to fade out, so
  // kPopupHideTime, now 0.45, must stay longer or the node is switched off in the middle of it.
  popup.animator = canvas.Add<Animator>()
                       .AddState("Show", PopIn(body).Alpha(shade, {{0, 0}, {0.2f, 1}}))
                       .AddState("Hide", PopOut(body).Alpha(shade, {{0, 1}, {0.3f, 0}}));
  return popup;
}

// Returns the holder rather than the button, and this is what the map switches on and off as
// lenseButton.
Node& AddLens(Node& canvas, Map& map) {
  const Placement corner{.position = {-76, -130}, .size = {104, 104}, .anchors = Anchor::kTopRight};
  Node& holder = canvas.AddChild("LensHolder", corner);
  Animate(holder, PopIn(holder));
  AddRoundButton(holder, "Lens", {.size = corner.size}, Palette::kPurple, "meta/icons/zoom_out")
      .button->clicked.Add(&map, &Map::LenseCallback);
  return holder;
}

void AddDebugButtons(Node& canvas, Map& map) {
  const std::pair<const char*, void (Map::*)()> aids[]{{"+1000", &Map::DebugAddResources},
                                                       {"-1 h", &Map::DebugAdd2State},
                                                       {"-2 h", &Map::DebugAdd4States},
                                                       {"Erase", &Map::DebugDeleteData}};
  Placement at{.position = {80, -110}, .size = {130, 56}, .anchors = Anchor::kTopLeft};
  for (const auto& [label, action] : aids) {
    const RoundButton button = AddRoundButton(canvas, label, at, Palette::kSnow);
    AddLabel(button.tile.Face(), label, {}, 28);
    button.button->clicked.Add(&map, action);
    // Steps of 66 leave a gap of 10 between buttons that are 56 high.
    at.position.y -= 66;
  }
}

void SetSounds(Map& map) {
  map.BackgroundClip = AudioClip::Load("kit/music/map");
  map.firstTimeNarration = Narration("map_welcome");
  map.LocutionClip = {Narration("map_visit"), Narration("map_explore"), Narration("map_missed")};
  map.notEnoughStarsClip = Narration("map_more_stars");
  map.starsAppear = AudioClip::Load("kit/sounds/star");
  map.starsDisappear = AudioClip::Load("kit/sounds/score");
  map.lockOpen = AudioClip::Load("meta/sounds/lock_open");
  // The bar itself says where it is going, so `marblelandNarration` would only repeat it.
}

}  // namespace

// The Map's first frame uses the buttons, the lens, the pop-up, the bar and the counter, so all of
// them must stand by then.
void BuildMap(Node& scene) {
  auto& map = scene.AddChild("Map").Add<Map>();
  map.cam = AddCamera(scene);
  map.cam->node().SetLocalPosition({0, 0, Map::kCameraZ});
  map.cam->background = kSea;
  map.minPos = -kPanReach;
  map.maxPos = kPanReach;
  map.zoomInSize = kZoomedInSize;
  map.starPrefab = [] { return MakeMark("Affordable", "kit/stars/yellow"); };
  map.exclamationPrefab = [] { return MakeMark("NeedsCare", "meta/icons/exclamation"); };
  map.particleSprites = LoadStarSprites();
  SetSounds(map);

  const LevelFile plan = LevelFile::Read(kMapPlanFile);
  if (!plan.fault.empty()) Log::Error("{} {}", kMapPlanFile, plan.fault);
  AddLandscape(scene, plan.json);
  // Without the plan's places, its one line says why every pet is missing.
  const bool placed = plan.json["pets"].IsObject();
  // A fault in the file itself was logged above, so this speaks only for a readable plan without
  // places.
  if (plan.fault.empty() && !placed) {
    Log::Error("{} gives the pets no places under \"pets\"", kMapPlanFile);
  }
  // Adds one button for each id in rising order, hidden pets included, so that mapButtons[id] is
  // the pet with that id.
  for (int id = 0; ManagerItems::IsInCatalogue(id); ++id) {
    map.mapButtons.emplace_back(AddPet(scene, id, plan.json, placed));
  }

  Node& controls = AddCanvas(scene, "Controls", CanvasOrder::kGame);
  map.lenseButton = AddLens(controls, map);
  if (MainConfig::development) AddDebugButtons(controls, map);
  map.popup = AddPopup(scene, map);
  // Map::TakeOverBarAndCounter finds these two through Bar::Instance and Resources::Instance(),
  // not through fields set here.
  AddBar(scene, BarEdge::Top);
  AddResourceCounter(scene);
}

}  // namespace Menu
