/*
 * Assembles what the menu shows of each character from three sources that share one index: the
 * leaders' ids and games, the styles below, and the assets found by id. The result is a plain
 * list, filled once and then read by position.
 */
#include "menu/carousel/button_info.h"

#include "core/manager_sound.h"

namespace Menu {
namespace {

struct Style {
  Swatch frame;
  Swatch buttons;  ///< Never near yellow, which marks a completed level.
  ButtonInfo::Pose pose;
};

// Rows follow the order of kLeaders. A pose names only what differs: the fourth row moves the
// figure, while its plate stays at {0, 4.4} and its animation stays "menu".
const std::array<Style, kCastSize> kStyles{{
    {Palette::kPurple, Palette::kPurple},
    {Palette::kYellow, Palette::kBlue},
    {Palette::kOrange,
     Palette::kPurple,
     {.plate = {.position = {0, 4.5f}, .scale = 1.1f}, .animation = "idle"}},
    {Palette::kRed, Palette::kRed, {.figure = {.position = {-7.75f, -3.3f}, .scale = 0.9f}}},
    {Palette::kTeal,
     Palette::kTeal,
     {.figure = {.position = {-7.25f, -3.4f}, .scale = 0.7f},
      .plate = {.position = {0, 5.7f}, .scale = 1.3f},
      .animation = "idle"}},
    {Palette::kBlue, Palette::kBlue},
    {Palette::kGreen, Palette::kGreen},
}};

// The index must lie in 0 to kCastSize - 1, as neither table checks it.
ButtonInfo Describe(int index) {
  const Style& style = kStyles[index];
  const std::string id(kLeaders[index].id);
  ButtonInfo info{.popup_color_bar = style.frame.Pale(0.76f),
                  .popup_color_frame = style.frame,
                  .popup_color_completed_text = Color::Hex(0x9A5A08),
                  .popup_sprite_background = Sprite::Load("menu/homes/" + id),
                  .popup_char_name = Translations("menu/names", id),
                  .char_spine = SkinOf(static_cast<Cast>(index)),
                  .pose = style.pose,
                  .animalName = Narration("name_" + id),
                  .animalAudio = Narration("intro_" + id),
                  .button_completed = Palette::kYellow,
                  .button_normal = style.buttons};
  for (int row = 0; row < kGamesPerCharacter; ++row) {
    // One name serves twice: "Flow" finds the picture "menu/games/Flow" and later begins the scene
    // name "Flow3".
    const std::string game(kLeaders[index].games[row]);
    info.games[row] = {Sprite::Load("menu/games/" + game), game};
  }
  return info;
}

}  // namespace

// Appends in index order, so a position in the list is the character's index.
std::vector<ButtonInfo> CharacterCatalogue() {
  std::vector<ButtonInfo> catalogue;
  for (int index = 0; index < kCastSize; ++index) catalogue.push_back(Describe(index));
  return catalogue;
}

}  // namespace Menu
