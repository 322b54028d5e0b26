/*
 * Builds the pet's scene in code, from the camera and the pet to the bars, the tray and the
 * sounds. BuildTamagochi creates the Tamagochi component first, and the helpers then fill its
 * public references and connect the buttons to its methods. The pet's figure, its name and the
 * state of the bars come later, from OnCreate and OnFirstFrame. Those two use the references, so
 * all of them must be set before they run.
 */
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/stage.h"
#include "menu/scenes.h"
#include "meta/pet/effects.h"
#include "meta/pet/tamagochi.h"
#include "meta/scenes.h"
#include "platform/physics/collider.h"
#include "platform/render/mask.h"

namespace Menu {
namespace {

// In world units.
constexpr Vec2 kFeet{2.1f, -3.7f};
constexpr float kPetScale = 1.3f;

// In design pixels.
constexpr Anchors kColumn = Anchors::At({0.21f, 0.5f});
constexpr Vec2 kBarSize{360, 96}, kTraySize{360, 140};
// The bars lie at 56, -56 and -168, with 112 - 96 = 16 pixels between them.
constexpr float kFirstBarY = 56, kBarStep = 112;
constexpr float kTrayRadius = 40;

struct NeedLook {
  const char* name;
  const char* icon;
  Swatch swatch;
  void (Tamagochi::*select)();
};

constexpr Swatch kPink{Color::Hex(0xFF6F9C), Color::Hex(0xD94A7B)};
// Indexed by Tamagochi::Need, so the rows must keep the order heart, water, food. Otherwise a tab
// would select another need than the one it shows.
constexpr NeedLook kNeeds[]{
    {"Heart", "kit/fx/heart", kPink, &Tamagochi::ClickBarHeart},
    {"Water", "meta/icons/water", Palette::kBlue, &Tamagochi::ClickBarWater},
    {"Food", "meta/icons/fork", Palette::kGreen, &Tamagochi::ClickBarFork},
};

/// Each with the colour of its crumbs.
constexpr std::pair<const char*, uint32_t> kFoods[]{
    {"red-apple", 0xF8312F},  {"banana", 0xFFD84D},     {"carrot", 0xFF8A3D},
    {"strawberry", 0xF9524F}, {"watermelon", 0xFF6F7D}, {"broccoli", 0x5CC551},
    {"cookie", 0xC98A52},     {"grapes", 0x8D65C5},
};

void AddPet(Node& scene, Tamagochi& tamagochi) {
  Node& pet = scene.AddChild("Pet", {.position = kFeet, .scale = kPetScale});
  tamagochi.animalSpine = pet.Add<Skeleton>();
  // Before the pet's scale, the capsule reaches from 2.3 - 2.6 = -0.3, just below the feet, up to
  // 4.9.
  pet.Add<CapsuleCollider>(Vec2{3.8f, 5.2f}).offset = {0, 2.3f};
  tamagochi.mouseEvents = pet.Add<OnMouseEvents>();
}

TamagochiBar& AddNeedBar(Node& canvas, Tamagochi& tamagochi, int index) {
  const NeedLook& look = kNeeds[index];
  const Placement at{.position = {0, kFirstBarY - index * kBarStep}, .anchors = kColumn};
  auto& bar = canvas.AddChild("Bar", at).Add<TamagochiBar>();
  bar.contentRT = bar.node().AddChild("Content");
  // The tray hangs from the moving content, half a step below the bar's centre, so it rises with
  // its bar. With the water open, that bar stands at -56 + 140 = 84 and the tray reaches from 28
  // down to -112, just above the food bar's top edge at -120.
  bar.panelParent = bar.contentRT->AddChild("TrayPlace", {.position = {0, -kBarStep / 2}});

  // The whole bar is the tab.
  const RoundButton tab =
      AddRoundButton(*bar.contentRT, look.name, {.size = kBarSize}, Palette::kSnow);
  tab.button->clicked.Add(&tamagochi, look.select);
  Node& face = tab.tile.Face();
  const Placement groove{.position = {42, 0}, .size = {236, 44}};
  AddBox(face, groove, look.swatch.Pale(), RoundedBox::kRound);
  bar.fillImage = AddBox(face, groove, look.swatch.face, RoundedBox::kRound);
  const Tile badge = AddTile(face, {.position = {-136, 0}, .size = {100, 100}}, look.swatch);
  AddPicture(badge.Face(), look.icon, {.size = {66, 66}});
  return bar;
}

void AddItem(TamagochiPanel& panel, int id) {
  Node& holder = panel.node().AddChild(fmt::format("Item{}", id), {.size = {110, 120}});
  holder.Add<HitArea>();
  // The slot number comes back through ItemDown, and is also the index into selections and images.
  holder.Add<TamagochiItem>().item_id = id;
  panel.selections[id] = AddBox(holder, {.size = {106, 106}}, Palette::kYellow.Pale(0.25f), 28);
  panel.images[id] = holder.AddChild("Picture", {.size = {92, 92}}).Add<Image>();
}

TamagochiPanel& AddTray(Node& canvas) {
  // The pivot on the top edge keeps that edge in place, so the tray unfolds downwards.
  // OnFirstFrame stores this height as panelHeight_ before it folds the tray.
  Node& node = canvas.AddChild("Tray", {.size = kTraySize, .pivot = {0.5f, 1}});
  node.Add<Mask>().radius = kTrayRadius;  // The things on it vanish as it folds.
  auto& panel = node.Add<TamagochiPanel>();
  panel.frameImage = AddBox(node, {.anchors = Anchor::kFill}, kWhite, kTrayRadius);
  // Being 18 pixels smaller leaves a frame of 9 on each side. The corner radius shrinks by the
  // same 9, to 31, so the frame keeps its width around the corners.
  AddBox(node, {.size = {-18, -18}, .anchors = Anchor::kFill}, Palette::kPaper, kTrayRadius - 9);
  for (int id = 0; id < TamagochiPanel::kItems; ++id) AddItem(panel, id);
  return panel;
}

void AddControls(Node& scene, Tamagochi& tamagochi) {
  Node& canvas = AddCanvas(scene, "Controls", CanvasOrder::kGame);
  for (int need = 0; need < V2::kNeedBars; ++need) {
    tamagochi.tamagochiBars[need] = AddNeedBar(canvas, tamagochi, need);
    tamagochi.barColors[need] = kNeeds[need].swatch.face;
  }
  tamagochi.tamagochiPanel = AddTray(canvas);

  // The pet is placed in world units and the label in pixels, so the conversion keeps the name in
  // line with the pet.
  const Placement top{.position = {kFeet.x * kPixelsPerUnit, 312}, .size = {250, 84}};
  tamagochi.animalName =
      AddLabel(AddTile(canvas, top, Palette::kOrange).Face(), "", {}, 54, kWhite);
  const Placement corner{.position = {-70, -68}, .size = {100, 100}, .anchors = Anchor::kTopRight};
  AddRoundButton(canvas, "BackToMap", corner, Palette::kYellow, "kit/icons/back")
      .button->clicked.Add(&tamagochi, &Tamagochi::TamagochiClickBack);

  tamagochi.foodObject = canvas.AddChild("CarriedFood", {.size = {130, 130}});
  tamagochi.foodImage = tamagochi.foodObject->Add<Image>();
}

/// It points at the heart's bar, and then at the first thing on the tray that opens there.
void AddTutorialHand(Node& scene, Tamagochi& tamagochi) {
  tamagochi.hand = AddHand(scene);
  // The open heart bar stands at 56 + 140 = 196, with its tray from 140 down to 0. The left one of
  // two things is at -55, so the hand lies on it without having moved.
  tamagochi.hand->node().Place({.position = {-55, kFirstBarY}, .anchors = kColumn}).SetActive(true);
}

void SetItems(Tamagochi& tamagochi) {
  tamagochi.clickItem = Sprite::Load("meta/icons/pat");
  tamagochi.tickleItem = Sprite::Load("meta/icons/feather");
  tamagochi.clickWater = Sprite::Load("meta/icons/shower");
  tamagochi.clickSponge = Sprite::Load("meta/icons/sponge");
  tamagochi.blueFingerDistance = 0.1f;  // About six seconds of a child's rubbing.
  // Pictures and colours grow together, as DownGreen reads both with one index. OpenPanel needs at
  // least three foods.
  for (const auto& [name, crumbs] : kFoods) {
    tamagochi.clickFood.push_back(Sprite::Load(fmt::format("emoji/{}", name)));
    tamagochi.foodColors.push_back(Color::Hex(crumbs));
  }
}

void SetSounds(Tamagochi& tamagochi) {
  tamagochi.BackgroundClip = AudioClip::Load("kit/music/pet");
  tamagochi.LocutionClip = Narration("pet_instruction");
  tamagochi.starsAppear = AudioClip::Load("kit/sounds/level_up");
  tamagochi.starsDisappear = AudioClip::Load("kit/sounds/coins");
  tamagochi.Love = AudioClip::Load("meta/sounds/love");
  tamagochi.Tickle = AudioClip::Load("meta/sounds/tickle");
  tamagochi.Food = AudioClip::Load("meta/sounds/bite");
  tamagochi.moreFood = AudioClip::Load("meta/sounds/munch");
  tamagochi.dropsSound.clip = AudioClip::Load("meta/sounds/drops");
  tamagochi.dropsSound.loop = true;
}

}  // namespace

void BuildTamagochi(Node& scene) {
  auto& tamagochi = scene.AddChild("Tamagochi").Add<Tamagochi>();
  tamagochi.cam = AddCamera(scene);
  tamagochi.backgroundSprite = AddBackdrop(*tamagochi.cam, "meta/lands/meadow");
  tamagochi.particleSprites = LoadStarSprites();
  AddPet(scene, tamagochi);
  AddCareEffects(scene, tamagochi, kFeet);
  AddControls(scene, tamagochi);
  AddTutorialHand(scene, tamagochi);
  SetItems(tamagochi);
  SetSounds(tamagochi);
  AddResourceCounter(scene);
}

}  // namespace Menu
