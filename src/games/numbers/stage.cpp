/*
 * Builds what the scenes of these games share: the camera and its two canvases, the character, and
 * the pieces' art. Positions arrive in design pixels, and dividing by `kUnit` turns them into
 * world units for the camera and the character. `AddStage` comes before anything that needs the
 * returned canvas or the game's camera.
 */
#include "games/numbers/stage.h"

#include "core/manager_sound.h"
#include "kit/ratios.h"
#include "kit/widgets/motion.h"

namespace NumberGames {

// The ratio serves as width over height: at 4:3, a half height of 375 gives 500.
float HalfWidth() { return kDesignSize.y / 2 * Ratios::height_to_width; }

Node& AddStage(Node& scene, Game& game, const std::string& backdrop,
               const std::string& instruction) {
  game.cam = AddLevelFrame(scene, game, {Cast::Bako, backdrop, instruction});
  // The camera's size is half the visible height, here 375 / 100 = 3.75 world units.
  game.cam->orthographicSize = kDesignSize.y / 2 / kUnit;
  game.manoTutorial = AddHand(scene, game.cam);
  // The higher order draws a lifted piece above the whole board. Items look this node up by name
  // in their first frame, so it has to exist by then.
  AddCanvas(scene, "Dragging", /*order=*/1, game.cam).AddChild(kDragParent);
  return AddCanvas(scene, "Canvas", /*order=*/0, game.cam);
}

Skeleton& AddBako(Node& scene, Vec2 feet, float scale) {
  return AddCharacter(scene, Cast::Bako,
                      {.position = {feet / kUnit, 1}, .scale = scale * kPixelsPerUnit / kUnit});
}

void ReactToAnswers(Game& game) {
  // `React` is a coroutine, so it is handed to the game to run over the following second.
  Level::OnAnswerGood.Add(&game, [&game](Level&) { game.StartSequence(game.React("win")); });
  Level::OnAnswerWrong.Add(&game, [&game](Level&) { game.StartSequence(game.React("wrong")); });
}

Node& AddConfirmButton(Node& parent, Vec2 position, Event<>::Listener onClick) {
  const RoundButton confirm =
      AddRoundButton(parent, "Confirm", {.position = position, .size = {124, 124}}, Palette::kGreen,
                     "kit/icons/check");
  confirm.button->clicked.Add(std::move(onClick));
  return confirm.node();
}

// The art starts at scale 0 and stays unseen until `PopIn`. Animating a child leaves the piece's
// own scale free for the dragging code, which sets it on lift and return.
Node& AddLook(Node& piece, float delay) {
  Node& look = piece.AddChild("Look", {.scale = 0});
  auto& animator = look.Add<Animator>();
  animator.AddState("Wait", Clip().Lasting(delay).Then("Appear")).AddState("Appear", PopIn(look));
  animator.defaultState = delay > 0 ? "Wait" : "Appear";
  return look;
}

NodePtr MakeNumberTile(int number, float side) {
  // A colour of its own for every number, and neither the yellow of the question mark nor the
  // green of the confirm button.
  constexpr std::array kSwatches{
      Swatch{Color::Hex(0x9AA3B5), Color::Hex(0x737D92)},  // 0, grey: nothing there
      Palette::kOrange,
      Palette::kBlue,
      Palette::kRed,
      Palette::kPurple,
      Palette::kTeal,
      Swatch{Color::Hex(0xF46BB0), Color::Hex(0xCC4A8C)},  // pink
      Swatch{Color::Hex(0x4F5FD8), Color::Hex(0x3845B0)},  // indigo
      Swatch{Color::Hex(0xC0804F), Color::Hex(0x955C31)},  // caramel
      Swatch{Color::Hex(0xA2B82E), Color::Hex(0x7E9118)},  // olive
  };
  // The ten swatches repeat from 10 on: 12 gets the colour of 2, which is blue.
  return MakeSignTile(std::to_string(number), kSwatches[number % kSwatches.size()], side);
}

NodePtr MakeSignTile(const std::string& sign, Swatch swatch, float side) {
  const Placement square{.size = {side, side}};
  NodePtr node = Node::Make(sign, square);
  // Sizes follow the side, so a tile of 100 carries a sign of 78.
  const Tile tile = AddTile(AddLook(*node), square, swatch, side * 0.22f);
  AddLabel(tile.Face(), sign, {}, side * 0.78f, kWhite);
  return node;
}

AudioClip SpokenNumber(int number) { return Narration(fmt::format("numbers_{}", number)); }

}  // namespace NumberGames
