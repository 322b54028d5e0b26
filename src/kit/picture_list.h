#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/level_file.h"
#include "platform/render/sprite.h"

/// The pictures of a list that a level's file names, as a memory deck: {"toys": ["kite", ...]}.
struct PictureList {
  std::vector<Sprite> pictures;
  std::string fault;  ///< Why the file cannot give them; then there are none.
};

/// Reads the list `name` of at least `fewest` names of pictures in `folder`, "emoji/". Each must be
/// a picture, and be named once: two things that look alike but do not match would trap a child.
PictureList ReadPictureList(const LevelFile& file, std::string_view name, std::string_view folder,
                            int fewest = 1);
