#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/level.h"
#include "kit/level_file.h"
#include "platform/render/sprite.h"

/// The pictures of a list that a level's file names, as a memory deck: {"toys": ["kite", ...]}.
struct PictureList {
  std::vector<Sprite> pictures;
  std::vector<std::string> names;  ///< Of the pictures, "emoji/kite".
  std::string fault;               ///< Why the file cannot give them; then there are none.
};

/// A list holds no more: more would take long to check, and no level shows so many.
inline constexpr int kMostPictures = 100;

/// Reads the list `name` of at least `fewest` names of pictures in `folder`, "emoji/". Each must be
/// a picture, and be named once: two things that look alike but do not match would trap a child.
PictureList ReadPictureList(const LevelFile& file, std::string_view name, std::string_view folder,
                            int fewest = 1);

/// Refuses the level at the first of the pictures that it cannot do without and that cannot be
/// shown, naming its file: "emoji/kite.png is damaged". Each is read once, but not decoded; none is
/// read once the level has been refused.
bool NeedPictures(Level& level, std::span<const std::string> names);
bool NeedPictures(Level& level, std::initializer_list<std::string_view> names);
