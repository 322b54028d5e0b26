/*
 * Builds the shared look out of rounded boxes and pictures, layer upon layer. The layers of a
 * widget hang from one outer node, so moving or scaling that takes the rest along. Rims, lips and
 * icons are derived from the shorter side or the radius, which keeps the proportions at any size.
 * A round button's press animates its tile, and leaves the node that takes the hits as it is.
 */
#include "kit/widgets/widgets.h"

#include "core/manager_sound.h"
#include "platform/animation/animator.h"

namespace {

// In shares of a widget's shorter side.
constexpr float kLipHeight = 0.07f;
constexpr float kIconSize = 0.62f;
constexpr float kHitMargin = 0.08f;

float ShorterSide(const Node& node) { return std::min(node.Size().x, node.Size().y); }

/// Fills the parent, leaving `inset` free all round and `below` more at the bottom.
Placement Inside(float inset, float below = 0) {
  // An inset of 5 with 10 below makes it 10 narrower and 20 lower, moved up by 5: 5 stays free at
  // the top, 15 at the bottom.
  return {.position = {0, below / 2},
          .size = {-2 * inset, -2 * inset - below},
          .anchors = Anchor::kFill};
}

Tile AddSlab(Node& parent, const Placement& at, Swatch swatch, float radius, float lipHeight) {
  RoundedBox& lip = AddBox(parent, at, swatch.lip, radius);
  return {lip, AddBox(lip.node(), Inside(0, lipHeight), swatch.face, radius)};
}

}  // namespace

Image& AddPicture(Node& parent, std::string_view sprite, const Placement& at) {
  return parent.AddChild(std::string(sprite), at).Add<Image>(Sprite::Load(sprite));
}

RoundedBox& AddBox(Node& parent, const Placement& at, Color color, float radius) {
  return parent.AddChild("Box", at).Add<RoundedBox>(color, radius);
}

Text& AddLabel(Node& parent, std::string text, const Placement& at, float fontSize, Color color) {
  return parent.AddChild("Label", at).Add<Text>(std::move(text), fontSize, color);
}

Text& AddLabel(Node& parent, std::vector<TextTranslation> translations, const Placement& at,
               float fontSize, Color color) {
  // The explicit std::string picks the overload above; bare braces would fit both.
  Text& label = AddLabel(parent, std::string(), at, fontSize, color);
  label.node().Add<AutotranslatedText>(std::move(translations));
  return label;
}

Sprite StarSprite(ColorOption option) {
  // In the order of ColorOption, which is the index.
  constexpr const char* kStars[]{"kit/stars/blue", "kit/stars/purple", "kit/stars/red",
                                 "kit/stars/green"};
  return Sprite::Load(kStars[static_cast<int>(option)]);
}

void Tile::SetSwatch(Swatch swatch) const {
  lip->color = swatch.lip;
  face->color = swatch.face;
}

Tile AddTile(Node& parent, const Placement& at, Swatch swatch, float radius) {
  // Made without a lip first, since the side can be measured only once the node has its placement;
  // a side of 100 then gets a lip of 7.
  const Tile tile = AddSlab(parent, at, swatch, radius, 0);
  const float side = ShorterSide(tile.node());
  tile.Face().Place(Inside(0, side * kLipHeight));

  const Placement corner{.position = Vec2{0.29f, -0.21f} * side,
                         .size = Vec2{0.3f, 0.18f} * side,
                         .anchors = Anchor::kTopLeft};
  AddPicture(tile.Face(), "kit/fx/shine", corner).color.a = 0.5f;
  return tile;
}

// Each rim is as wide as the corners, so that its inner edge lies well under the layer above.
void Panel::Hollow() const {
  // Relies on AddPanel adding the shadow before the other layers.
  const Ref<RoundedBox> shadow = node().Child(0).Get<RoundedBox>();
  for (const Ref<RoundedBox>& box : {shadow, frame.lip, frame.face}) box->border = box->radius;
}

Panel AddPanel(Node& parent, const Placement& at, Swatch swatch, float radius, Color sheet) {
  // A radius of 30 gives a frame of 10 and a lip of 6; the sheet's corners then have radius 20,
  // concentric with those of the face.
  const float frame = radius / 3, lip = radius / 5;
  Node& node = parent.AddChild("Panel", at);
  AddBox(node, {.position = {0, -lip}, .anchors = Anchor::kFill}, Palette::kShadow, radius);
  const Tile slab = AddSlab(node, Inside(0), swatch, radius, lip);
  return {slab, AddBox(node, Inside(frame, lip), sheet, radius - frame)};
}

RoundButton AddRoundButton(Node& parent, std::string name, const Placement& at, Swatch swatch,
                           std::string_view icon) {
  Node& node = parent.AddChild(std::move(name), at);
  const float side = ShorterSide(node);
  node.Add<HitArea>().hitMargin = side * kHitMargin;

  RoundButton made{node.Add<Button>(), AddTile(node, Inside(0), swatch)};
  // Made even when no picture is named, so that `icon` can be given a sprite later.
  made.icon =
      made.tile.Face().AddChild("Icon", {.size = Vec2{side, side} * kIconSize}).Add<Image>();
  if (!icon.empty()) made.icon->sprite = Sprite::Load(icon);
  AddPressFeedback(*made.button, made.tile.node());
  return made;
}

void AddPressFeedback(Button& button, Node& look) {
  auto& animator = look.Add<Animator>();
  animator.AddState("Rest", Clip().Scale(look, Curve::Constant(1)));
  // Two curves flatten it unevenly, to 0.95 and 0.86.
  animator.AddState("Down", Clip().Scale(look, {{0, 1}, {0.06f, 0.95f}}, {{0, 1}, {0.06f, 0.86f}}));
  animator.AddState("Up", Clip().Scale(look, {{0, 0.9f}, {0.1f, 1.07f}, {0.22f, 1}}));
  animator.defaultState = "Rest";  // It may have been hidden while it was squashed.

  button.pressChanged.Add(&animator, [&animator](bool down) {
    if (down) ManagerSound::PlayEffect(AudioClip::Load("kit/sounds/click"));
    // A release while the animator is inactive, as when the press has hidden the screen, skips the
    // bounce and goes to Rest.
    animator.Play(down ? "Down" : animator.IsActive() ? "Up" : "Rest");
  });
}

RoundedBox& AddShade(Node& canvas) {
  RoundedBox& shade = AddBox(canvas, Inside(0), Palette::kInk.WithAlpha(0.55f), 0);
  shade.takesHits = true;
  return shade;
}
