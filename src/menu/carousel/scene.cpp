/*
 * Builds the menu scene: camera, bar, counter, carousel, fruit, pop-up and a shield against late
 * presses. The controller is the hub, as each builder stores in it the nodes that it drives later.
 * The catalogue must be loaded before the carousel is built, because the cards take their colours,
 * pictures and names from it. Nothing is started here; the controller does that in its first
 * frame.
 */
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/stage.h"
#include "menu/carousel/controller.h"
#include "menu/dialog.h"
#include "menu/pop_up/pop_up.h"
#include "menu/scenes.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

// Both lie behind the bar, which must be able to cover them.
constexpr int kCarouselOrder = Bar::kOrderInMenu - 2;
// One above the carousel, so the fruit lies between the cards and the bar.
constexpr int kFruitOrder = Bar::kOrderInMenu - 1;

// The sorting group sits on the card's root, so the carousel reorders the card as a whole through
// SetSortingOrder. The face is scaled by 0.6, which makes the 400 by 552 panel 240 by 331.
HorizontalScrollButtonSpine& AddCard(Node& row, const ButtonInfo& info, int index) {
  Node& node = row.AddChild(fmt::format("Card {}", kLeaders[index].id));
  auto& card = node.Add<HorizontalScrollButtonSpine>();
  card.sortingGroup = node.Add<SortingGroup>();

  Node& face = AddPixelSpace(node, "Pixels").AddChild("Face", {.scale = 0.6f});
  const Panel panel = AddPanel(face, {.size = {400, 552}}, info.popup_color_frame, 60);
  // The frame and the home picture are the two parts that SetColor tints.
  card.spriteFrame = panel.frame.face;
  card.spriteRenderer =
      face.AddChild("Home", {.position = {0, 6}}).Add<Image>(info.popup_sprite_background);

  // The plate below spans -296 to -208: it hangs 20 over the panel's lower edge at -276, and the
  // feet stand 22 above it.
  const Placement feet{.position = {0, -186}, .scale = 0.82f};
  card.skeletonAnimation = AddCharacter(face, static_cast<Cast>(index), feet);
  AddPlate(face, {.position = {0, -252}, .size = {270, 88}}, info.popup_color_frame.lip,
           info.popup_char_name);
  return card;
}

void AddCarousel(Node& scene, Controller& menu) {
  Node& node = scene.AddChild("Carousel", {.position = {0, 0.42f}});
  node.Add<SortingGroup>(kCarouselOrder);
  auto& scroll = node.Add<HorizontalScroll>();
  scroll.dragDetectionCollider = node.Add<BoxCollider>(Vec2{30, 7.6f});
  scroll.anchorTransform = node.AddChild("Row");
  // Symmetrical about 0.5, so a card grows and shrinks alike on either side, with its peak of 1.45
  // in the middle.
  scroll.sizeCurve = {{0, 1}, {0.25f, 1.1f}, {0.5f, 1.45f}, {0.75f, 1.1f}, {1, 1}};
  scroll.buttons_distance = 4.3f;
  scroll.size_distance = 8.6f;
  scroll.background_click_distance = 2.4f;
  scroll.click_distance = 0.3f;  // A small finger slides while it taps.
  menu.horizontalScroll = scroll;

  // Cards are added in catalogue order, so the number of a card is also the index that the
  // controller's callbacks receive.
  for (int index = 0; index < kCastSize; ++index) {
    menu.horizontalScrollButtons.push_back(
        AddCard(*scroll.anchorTransform, menu.buttonsInfo[index], index));
  }
}

/// Fruit that ripens on the hedge, on both sides of the button to the map.
void AddFruit(Node& scene, Controller& menu) {
  // The inner halos are centred 170 from the middle. Even at 1.15 times their width of 150 they
  // stay about 84 away from it, clear of the button, which reaches 62.
  constexpr std::pair<const char*, float> kFruit[]{{"emoji/pear", -310},
                                                   {"emoji/red-apple", -170},
                                                   {"emoji/tangerine", 170},
                                                   {"emoji/strawberry", 310}};
  Node& pixels = AddPixelSpace(scene, "Fruit", Bar::kHome);
  pixels.Add<SortingGroup>(kFruitOrder);
  for (const auto& [picture, x] : kFruit) {
    Node& halo =
        AddPicture(pixels, "kit/fx/glow", {.position = {x, 92}, .size = {150, 150}}).node();
    // A child of the halo, so it pulses with it and vanishes with it when nothing can be adopted.
    AddPicture(halo, picture, {.size = {66, 66}});
    Animate(halo, Pulse(halo, 1.15f));
    menu.fruitHalos.push_back(halo);
  }
}

}  // namespace

void BuildMenu(Node& scene) {
  Camera& camera = AddCamera(scene);
  AddBackdrop(camera, "kit/meadow");
  AddBar(scene, BarEdge::Bottom);
  AddResourceCounter(scene);

  auto& menu = scene.AddChild("Controller").Add<Controller>();
  menu.BackgroundClip = AudioClip::Load("kit/music/menu");
  menu.LocutionClip = Narration("menu_choose_friend");
  menu.scrollClip = AudioClip::Load("kit/sounds/tick");
  // Must precede AddCarousel, which reads an entry for each of the cast without a check.
  menu.buttonsInfo = CharacterCatalogue();
  AddCarousel(scene, menu);
  AddFruit(scene, menu);
  menu.popUp = AddPopUp(scene, camera, menu);

  // Starts inactive, or it would take the presses from the beginning. Controller::Leave switches
  // it on.
  menu.inputShield = AddCanvas(scene, "Shield", CanvasOrder::kDialog).SetActive(false);
  menu.inputShield->Add<HitArea>();
}

}  // namespace Menu
