#pragma once

#include <functional>
#include <span>

#include "games/paths/tracing/strokes.h"
#include "kit/level_file.h"

namespace Tracing {

inline constexpr char kFormsFile[] = "games/paths/tracing/forms.json";

/// One form of forms.json.
struct FormEntry {
  std::vector<Polyline> strokes;  ///< In design pixels about the middle of the board.
  std::string says;               ///< Names the narration "tracing_" + says.
  std::string from, to;           ///< The emoji that a line leads from and to; none on a letter.
  bool asIs = false;              ///< The traveller already faces the way it goes.
};

/// The forms of one level.
struct FormList {
  std::vector<FormEntry> forms;  ///< In the order of their names.
  std::string fault;             ///< Why the file cannot give them all; else empty.
};

/// Reads the forms that a level names, each of which must have strokes that lie on a board of
/// that size and a narration that exists.
FormList ReadForms(const LevelFile& file, std::span<const char* const> names, Vec2 board,
                   const std::function<bool(const std::string&)>& isNarration);

}  // namespace Tracing
