#pragma once

#include <string>
#include <vector>

#include "games/pictures/tangram/piece.h"
#include "kit/level_file.h"

namespace Tangram {

inline constexpr char kFormsFile[] = "games/pictures/tangram/forms.json";

/// Where a piece goes in a form.
struct Target {
  PieceType type;
  Vec2 at;      ///< In sides of the square piece, from the middle of the form.
  float angle;  ///< In degrees.
};

struct Figure {
  std::string emoji;  ///< What the form is meant to be.
  std::vector<Target> targets;
  std::vector<Vec2> eyes;  ///< As targets are placed.
};

/// The forms of one level, each made of the same pieces.
struct FormBook {
  float side = 0;  ///< Of the square piece, in world units.
  std::vector<Figure> figures;
  std::string fault;  ///< Why the file cannot give the level its forms; then there are none.
};

/// Reads the forms of a level, of which a visit shows `count`, from forms.json.
FormBook ReadForms(const LevelFile& file, int level, int count);

}  // namespace Tangram
