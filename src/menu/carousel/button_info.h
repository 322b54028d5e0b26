#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/autotranslated.h"
#include "kit/widgets/palette.h"
#include "menu/characters.h"

namespace Menu {

/// How the menu presents one character and its games.
struct ButtonInfo {
  struct SpriteString {
    Sprite sprite;
    std::string name;  ///< Its level scenes are this and a digit.
  };

  /// The figure and its name plate in the pop-up, each within its own holder.
  struct Pose {
    Placement figure{.position = {-7.25f, -3.3f}, .scale = 0.9f};
    Placement plate{.position = {0, 4.4f}};
    std::string animation = "menu";
  };

  Color popup_color_bar;
  Swatch popup_color_frame;
  Color popup_color_completed_text;
  Sprite popup_sprite_background;  ///< The character's home.
  std::vector<TextTranslation> popup_char_name;
  SkeletonAsset char_spine;
  Pose pose;
  AudioClip animalName;
  AudioClip animalAudio;  ///< It introduces itself.
  Swatch button_completed, button_normal;
  std::array<SpriteString, kGamesPerCharacter> games;
};

/// All seven, in the carousel's order.
std::vector<ButtonInfo> CharacterCatalogue();

}  // namespace Menu
