/*
 * Builds the board of four lamp keys and hands each lamp and its sound to the controller. The
 * controller tints the lamps itself and reports each lit pad through padLit, which the scene
 * answers with a bump of the key.
 */
#include "games/arcade/simon/scene.h"

#include "games/arcade/simon/controller.h"
#include "kit/widgets/level_frame.h"
#include "kit/widgets/motion.h"
#include "platform/scene/scenes.h"

namespace Simon {
namespace {

const std::string kFolder = "games/arcade/simon/";

struct PadSetup {
  const char* name;
  const char* picture;
  Swatch swatch;
  Vec2 corner;
};

// The order must match Controller::kLit, since one index picks the lit colour there, and the pad
// and its animation here.
constexpr std::array<PadSetup, 4> kPads{{
    {"red", "emoji/red-apple", Palette::kRed, {-1, 1}},
    {"blue", "emoji/droplet", Palette::kBlue, {1, 1}},
    {"green", "emoji/four-leaf-clover", Palette::kGreen, {-1, -1}},
    {"yellow", "emoji/star", Palette::kYellow, {1, -1}},
}};

/// A key with a round lamp in it, which is what takes the tint.
Controller::Pad AddPad(Node& board, const PadSetup& setup, Animator& lights) {
  // The corner's signs place the key: {-1, 1} gives {-1.7, 1.78}. Centres are 3.4 apart and keys
  // 3.1 wide, which leaves a gap of 0.3.
  const Tile key =
      AddTile(board, {setup.corner * 1.7f + Vec2{0, 0.08f}, {3.1f, 3.1f}}, setup.swatch, 0.7f);
  RoundedBox& lamp =
      AddBox(key.Face(), {.size = {2.3f, 2.3f}}, Controller::kDimmed, RoundedBox::kRound);
  AddBox(lamp.node(), {.size = {1.6f, 1.6f}}, kWhite, RoundedBox::kRound);
  AddPicture(lamp.node(), setup.picture, {.size = {1.15f, 1.15f}});
  AddBox(lamp.node(), {.size = {2.44f, 2.44f}}, kWhite, RoundedBox::kRound).border = 0.09f;
  // The state bears the pad's name, by which the padLit handler plays it.
  lights.AddState(setup.name, Bump(key.node(), 1.12f));
  return {lamp, AudioClip::Load(kFolder + "pads/" + setup.name)};
}

void Build(Node& scene) {
  auto& game = scene.AddChild("Simon").Add<Controller>();
  const Camera& camera =
      AddLevelFrame(scene, game, {Cast::Olu, kFolder + "night", "simon_instruction"});
  game.backgroundSound = {};  // The pads are the music.

  Node& board = AddPanel(scene, {{1, -0.3f}, {7.6f, 7.8f}}, Palette::kPurple, 1).node();
  auto& lights = board.Add<Animator>();
  for (size_t i = 0; i < kPads.size(); ++i) game.pads[i] = AddPad(board, kPads[i], lights);
  game.padLit.Add(&lights, [&lights](int color) { lights.Play(kPads[color].name); });

  // Keeps the character 1.9 units inside the left edge, but no further out than -5.8: an edge at
  // -7 gives -5.1, and one at -8 gives -5.8.
  const float x = std::max(camera.View().min.x + 1.9f, -5.8f);
  AddCharacter(scene, Cast::Olu, {.position = {x, -4.1f}, .scale = 0.85f});
}

}  // namespace

void RegisterScenes() { Scenes::Register("Simon", Build); }

}  // namespace Simon
