/*
 * Builds two unrelated parts of a scene: the bar, a hedge with a round button that sweeps over the
 * screen, and the star counter. For each, the nodes come first and the animator last, because the
 * clips are bound to the nodes they move. The bar's clips share three stops, so the start position
 * and all four states must agree on them. The counter's clips move only its innermost node, which
 * leaves the nodes above it free for the layout and for the trip to the pop-up.
 */
#include "core/manager_sound.h"
#include "kit/widgets/canvas_order.h"
#include "kit/widgets/motion.h"
#include "menu/bar/bar.h"
#include "menu/bar/resources.h"
#include "menu/dialog.h"
#include "menu/scenes.h"
#include "platform/render/canvas.h"

namespace Menu {
namespace {

/// The heights of the hedge's centre and of the button, in design pixels from the screen's bottom.
struct Stop {
  float hedge, button;
};
constexpr Stop kBottom{-412, 72}, kCovering{375, 375}, kTop{1162, 678};

// Both tracks last equally long, so hedge and button arrive together though their ways differ:
// from kBottom to kCovering the hedge rises 787 pixels and the button 303.
Clip Travel(Node& hedge, Node& button, Stop from, Stop to, float seconds) {
  return Clip()
      .Y(hedge, {{0, from.hedge}, {seconds, to.hedge}})
      .Y(button, {{0, from.button}, {seconds, to.button}});
}

// Each Uncover state starts at kCovering, where the Cover states end, so the hedge doesn't jump
// when one follows the other. "Up" leads from kBottom to kTop, "Down" the other way.
void AddBarStates(Bar& bar, Node& hedge, Node& button) {
  constexpr float kUncoverTime = 0.55f;
  const float coverTime = 0.9f * bar.coverDuration;  // Surely closed when the scene changes.
  bar.animator = bar.node().Add<Animator>();
  bar.animator->AddState("CoverUp", Travel(hedge, button, kBottom, kCovering, coverTime))
      .AddState("UncoverUp", Travel(hedge, button, kCovering, kTop, kUncoverTime))
      .AddState("CoverDown", Travel(hedge, button, kTop, kCovering, coverTime))
      .AddState("UncoverDown", Travel(hedge, button, kCovering, kBottom, kUncoverTime));
}

void AddBarButton(Node& carrier, Bar& bar) {
  Image& wide = AddPicture(carrier, "kit/fx/glow", {.size = {760, 230}});
  // Lets the glow stretch to the wide 760 by 230 box instead of keeping the picture's proportions.
  wide.preserveAspect = false;
  wide.color = Palette::kYellow.Pale(0.4f).WithAlpha(0.7f);
  Animate(wide.node(), Pulse(wide.node(), 1.15f));
  bar.barGlow = wide.node();
  bar.buttonGlow = AddPicture(carrier, "kit/fx/rays", {.size = {236, 236}}).node();
  Animate(*bar.buttonGlow, Spin(*bar.buttonGlow, 14));
  // Called once both glow nodes are set. In the menu, Controller::ShowBalance decides later
  // whether they light up.
  bar.EnableGlow(false);

  const RoundButton button =
      AddRoundButton(carrier, "BarButton", {.size = {124, 124}}, Palette::kYellow);
  button.button->clicked.Add(&bar, &Bar::CallbackButton);
  bar.button = button.node();
  bar.buttonTreeSprite = AddPicture(button.tile.Face(), "menu/badges/tree", {.size = {94, 94}});
  bar.buttonWorldSprite = AddPicture(button.tile.Face(), "menu/badges/world", {.size = {94, 94}});
}

constexpr Vec2 kPillSize{136, 54};
// With pills 136 wide, a step of 148 leaves a gap of 12.
constexpr float kPillStep = 148;

Text& AddPill(Node& face, int kind) {
  // Centres the row on the face: kinds 0 to 3 land at -222, -74, 74 and 222.
  const float x = (kind - (Resources::kKinds - 1) / 2.f) * kPillStep;
  AddBox(face, {.position = {x, -4}, .size = kPillSize}, Palette::kShadow, RoundedBox::kRound);
  Node& pill =
      AddBox(face, {.position = {x, 0}, .size = kPillSize}, kWhite, RoundedBox::kRound).node();
  pill.AddChild("Star", {.position = {-46, 2}, .size = {56, 56}})
      .Add<Image>(StarSprite(kColorOptions[kind]));
  return AddLabel(pill, "0", {.position = {21, 0}, .size = {76, 50}}, 34);
}

// "Hide" leaves the face 666 pixels to the left, so "In" has to hold X at home. "Show" in turn
// holds the scale at 1, whatever "Out" left behind. It slides 14 pixels too far by 0.3 s and
// settles at 0 by 0.42 s.
void AddCounterStates(Resources& counter, Node& face) {
  constexpr float kAway = -4.5f * kPillStep;
  const Curve home = Curve::Constant(0), whole = Curve::Constant(1);
  const Curve appear{{0, 0}, {0.15f, 1}}, vanish{{0.1f, 1}, {0.3f, 0}};
  counter.animator = face.Add<Animator>();
  counter.animator
      ->AddState("Show", Clip()
                             .X(face, {{0, kAway}, {0.3f, 14}, {0.42f, 0}})
                             .Scale(face, whole)
                             .Alpha(face, appear))
      .AddState("Hide", Clip().X(face, {{0, 0}, {0.3f, kAway}}).Alpha(face, vanish))
      .AddState("In", PopIn(face).X(face, home).Alpha(face, appear))
      .AddState("Out", PopOut(face).Alpha(face, vanish));
  // Unseen until the first "Show" or "In" fades it in.
  face.alpha = 0;
}

}  // namespace

void AddBar(Node& scene, BarEdge edge) {
  const bool onMap = edge == BarEdge::Top;
  Node& root = scene.AddChild("Bar", {.position = Bar::kHome});
  auto& bar = root.Add<Bar>();
  bar.marblelandClip = Narration("menu_back_to_grove");
  bar.sortingGroup = root.Add<SortingGroup>(onMap ? Bar::kOrderOnMap : Bar::kOrderInMenu);

  // Must be the stop from which the first cover leaves: "CoverDown" starts at kTop, "CoverUp" at
  // kBottom.
  const Stop start = onMap ? kTop : kBottom;
  Node& pixels = AddPixelSpace(root, "Pixels");
  Image& hedge = AddPicture(pixels, "menu/hedge", {.position = {0, start.hedge}});
  hedge.takesHits = true;  // Nothing that it hides can be pressed.
  // Holds the button with its glows, so that one track moves them all.
  Node& carrier = pixels.AddChild("Carrier", {.position = {0, start.button}});
  AddBarButton(carrier, bar);
  AddBarStates(bar, hedge.node(), carrier);
}

void AddResourceCounter(Node& scene) {
  Node& canvas = AddCanvas(scene, "Resources", CanvasOrder::kCounter);
  auto& counter = canvas.Add<Resources>();
  counter.verticalLayoutGroup = canvas.Add<VerticalLayout>();
  counter.verticalLayoutGroup->padding = 22;

  // The layout places this node, 592 by 54, and so sets the origin to which Area returns.
  Node& home = canvas.AddChild("Home", {.size = {Resources::kKinds * kPillStep, kPillSize.y}});
  counter.area = home.AddChild("Area");
  Node& face = counter.area->AddChild("Face");
  for (int kind = 0; kind < Resources::kKinds; ++kind) counter.texts[kind] = AddPill(face, kind);
  AddCounterStates(counter, face);
}

}  // namespace Menu
