/*
 * Makes the node trees of a card and of a habitat box, with their pictures, animations and effects
 * already wired. In both, the component sits on the root and the animations scale a child, so the
 * root stays free to be dragged or placed and the card's collider keeps its size.
 */
#include "games/pictures/quiz/templates.h"

#include "core/manager_sound.h"
#include "games/pictures/quiz/pieces.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/physics/collider.h"
#include "platform/render/mask.h"
#include "platform/scene/scenes.h"

namespace Quiz {
namespace {

constexpr float kBoxRadius = 0.36f;
constexpr float kHabitatAspect = 2;
constexpr float kFocusScale = 1.07f, kFocusTime = 0.12f;

/// The picture covers the window, which cuts off what is too wide or too high.
Image& AddHabitat(Node& window) {
  window.Add<Mask>().radius = kBoxRadius * 2 / 3;
  // A window of 3 by 1 needs a height of 1.5 to be filled across, so the picture is 3 by 1.5 and
  // loses its top and bottom. In a window of 2 by 2 it is 4 by 2 and loses its sides.
  const float height = std::max(window.Size().y, window.Size().x / kHabitatAspect);
  return window.AddChild("Habitat", {.size = {height * kHabitatAspect, height}}).Add<Image>();
}

Text& AddName(Node& look) {
  const Placement tab{.position = {0, 0.27f}, .size = {2.1f, 0.5f}, .anchors = Anchor::kBottom};
  Node& plate = AddBox(look, tab, kWhite, RoundedBox::kRound).node();
  return AddLabel(plate, std::vector<TextTranslation>{}, {.size = {1.85f, 0.5f}}, 0.36f);
}

}  // namespace

NodePtr MakeCard(float room) {
  NodePtr node = Node::Make("Card");
  const Vec2 square{room, room};
  node->Add<BoxCollider>(square);

  auto& card = node->Add<Card>();
  card.cardSprite = AddPicture(*node, "games/pictures/quiz/card", {.size = square * 0.94f});
  Node& look = card.cardSprite->node();
  card.animalSprite =
      look.AddChild("Animal", {.position = {0, 0.035f * room}, .size = square * 0.64f})
          .Add<Image>();

  auto& animator = look.Add<Animator>();
  animator.AddState("Deal", PopIn(look)).AddState("Lift", Bump(look, 1.15f)).defaultState = "Deal";
  // Card raises lifted on a press that is not blocked, so the sound and the bump mark the start of
  // a drag.
  card.lifted.Add(&animator, [&animator] {
    ManagerSound::PlayEffect(AudioClip::Load("kit/sounds/pick"));
    animator.Play("Lift");
  });
  // The sparkles are spawned on their own and not as a child of the card, so they can outlast it
  // when it is destroyed.
  card.delivered.Add(&look, [&look] {
    Spawn(MakeSparkles(Palette::kYellow.face, 1.6f)).SetPosition(look.Position());
  });
  return node;
}

NodePtr MakeAnswer(Vec2 size) {
  NodePtr node = Node::Make("Answer");
  node->Add<SortingGroup>();
  auto& box = node->Add<Answer>();
  // Added to the root and not to the panel that swells, so the bounds that Answer reads from it
  // are those of the resting box.
  box.boundarySpriteRenderer = AddBox(*node, {.size = size}, Palette::kShadow, kBoxRadius);

  const Panel panel = AddPanel(*node, {.size = size}, Palette::kSnow, kBoxRadius);
  Node& look = panel.node();
  box.traitSprite = AddHabitat(panel.sheet->node());
  box.traitText = AddName(look);

  // The colour is set at time 0 of a clip. Bounce sets the plain one too, so it also clears the
  // highlight of a box that was in focus.
  const auto light = [frame = panel.frame](Swatch swatch, Clip clip) {
    return clip.Call(0, [=] { frame.SetSwatch(swatch); });
  };
  // Swell ends at the scale where settle begins, so Unfocus joins on without a jump once Focus has
  // had its 0.12 s.
  const Clip swell = Clip().Scale(look, {{0, 1}, {kFocusTime, kFocusScale}});
  const Clip settle = Clip().Scale(look, {{0, kFocusScale}, {kFocusTime, 1}});
  box.animator = node->Add<Animator>()
                     .AddState("Focus", light(Palette::kYellow, swell))
                     .AddState("Unfocus", light(Palette::kSnow, settle))
                     .AddState("Bounce", light(Palette::kSnow, Bump(look, 1.1f)));
  return node;
}

}  // namespace Quiz
