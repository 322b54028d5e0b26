#pragma once

#include "games/numbers/drag_and_drop.h"
#include "games/numbers/game.h"
#include "kit/widgets/level_frame.h"

// What the scenes of the three games are built from. Lengths are design pixels.
namespace NumberGames {

/// These games are seen from closer than the others, so that their pieces, which the controllers
/// space in world units, are large enough for small fingers.
inline constexpr float kUnit = 100;

/// Half the width of the screen: 500 at 4:3 and 875 at 21:9.
float HalfWidth();

/// Gives the game its frame, its camera and its hand, and returns the canvas to build on.
Node& AddStage(Node& scene, Game& game, const std::string& backdrop,
               const std::string& instruction);

/// Bako, standing behind the canvas.
Skeleton& AddBako(Node& scene, Vec2 feet, float scale);

/// Makes Bako cheer at right answers and wonder at wrong ones.
void ReactToAnswers(Game& game);

Node& AddConfirmButton(Node& parent, Vec2 position, Event<>::Listener onClick);

/// Adds the child that holds a piece's art, and that pops in `delay` seconds after it appears.
Node& AddLook(Node& piece, float delay = 0);

/// A square tile with a number, in that number's own colour, or with any other sign.
NodePtr MakeNumberTile(int number, float side);
NodePtr MakeSignTile(const std::string& sign, Swatch swatch, float side);

/// The number in the player's language, from 0 to 9.
AudioClip SpokenNumber(int number);

/// Lets the finger drag the piece by its rectangle.
template <std::derived_from<DragItem> Item>
Item& MakeDraggable(Node& piece) {
  piece.Add<HitArea>();
  auto& item = piece.Add<Item>();
  item.moveCurve = Curve::EaseInOut();
  item.objecteDeixat = AudioClip::Load("kit/sounds/drop");
  return item;
}

/// Makes the node's rectangle take drops.
template <std::derived_from<DropSlot> Slot>
Slot& MakeDropArea(Node& node) {
  node.Add<HitArea>();
  return node.Add<Slot>();
}

}  // namespace NumberGames
