#include "games/paths/tracing/forms_file.h"

#include <fmt/core.h>

namespace Tracing {
namespace {

/// The longest form is a little over 2,600 design pixels, and none has more than four strokes. A
/// far longer one, or one of many little strokes, would be cut into thousands of segments.
constexpr float kLongestForm = 6000;
constexpr size_t kMostStrokes = 12;

bool LiesOn(const Polyline& stroke, Vec2 board) {
  return std::ranges::all_of(stroke, [half = board / 2](Vec2 point) {
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
  });
}

/// Why the entry is no form, if it is not; else the form.
std::string Read(const Json& entry, Vec2 board,
                 const std::function<bool(const std::string&)>& isNarration, FormEntry& form) {
  const std::vector<Json> strokes = entry["strokes"].Items();
  if (strokes.empty()) return "has no strokes";
  if (strokes.size() > kMostStrokes) return fmt::format("has more than {} strokes", kMostStrokes);
  float length = 0;
  for (const Json& text : strokes) {
    const Polyline& stroke = form.strokes.emplace_back(ParseStroke(text.AsString()));
    if (stroke.empty()) return "has a malformed stroke";
    if (!LiesOn(stroke, board)) return "has a stroke that leaves the board";
    length += LengthOf(stroke);
  }
  if (length > kLongestForm) return "is far too long to trace";
  form.says = entry["says"].AsString();
  if (!isNarration("tracing_" + form.says)) {
    return fmt::format("names no narration with \"says\": {}", entry["says"].Write());
  }
  form.from = entry["from"].AsString();
  form.to = entry["to"].AsString();
  form.asIs = entry["asIs"].AsBool();
  return {};
}

}  // namespace

FormList ReadForms(const LevelFile& file, std::span<const char* const> names, Vec2 board,
                   const std::function<bool(const std::string&)>& isNarration) {
  if (!file.fault.empty()) return {.fault = file.fault};
  FormList list;
  for (const char* name : names) {
    const Json entry = file.json[name];
    if (!entry.IsObject()) return {.fault = fmt::format("has no form \"{}\"", name)};
    const std::string fault = Read(entry, board, isNarration, list.forms.emplace_back());
    if (!fault.empty()) return {.fault = fmt::format("has a form \"{}\" that {}", name, fault)};
  }
  return list;
}

}  // namespace Tracing
