#include "games/pictures/tangram/forms.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tangram {
namespace {

// In world units: a larger piece would not fit the frame, and a target farther from the middle
// would stand outside it.
constexpr float kLargestSide = 4;
constexpr float kFarthestTarget = 3;

std::optional<Target> ReadTarget(const Json& target, float side) {
  const std::optional<int> type = target["type"].AsWhole();
  const Vec2 at{target["x"].AsFloat(), target["y"].AsFloat()};
  if (!type || *type < 0 || *type >= kPieceTypes) return std::nullopt;
  if (std::max(std::abs(at.x), std::abs(at.y)) * side > kFarthestTarget) return std::nullopt;
  return Target{static_cast<PieceType>(*type), at, target["angle"].AsFloat()};
}

/// Why the figure cannot be a form, if it cannot.
std::optional<std::string> Read(const Json& form, float side, Figure& figure) {
  figure.emoji = form["emoji"].AsString();
  const std::vector<Json> targets = form["targets"].Items();
  // The tray holds one piece for each target, and no more than a set.
  if (targets.empty() || std::ssize(targets) > kPieceTypes) {
    return fmt::format("has a form \"{}\" that is not of 1 to {} pieces", figure.emoji,
                       kPieceTypes);
  }
  for (const Json& target : targets) {
    const std::optional<Target> read = ReadTarget(target, side);
    if (!read) {
      return fmt::format(
          "has a form \"{}\" with a piece that is no type from 0 to {}, or lies outside the frame",
          figure.emoji, kPieceTypes - 1);
    }
    figure.targets.push_back(*read);
  }
  for (const Json& eye : form["eyes"].Items()) {
    figure.eyes.push_back({eye[0].AsFloat(), eye[1].AsFloat()});
  }
  return std::nullopt;
}

std::vector<PieceType> PiecesOf(const Figure& figure) {
  std::vector<PieceType> types;
  for (const Target& target : figure.targets) types.push_back(target.type);
  std::ranges::sort(types);
  return types;
}

}  // namespace

FormBook ReadForms(const LevelFile& file, int level, int count) {
  if (!file.fault.empty()) return {.fault = file.fault};
  const Json content = file.json[level];
  const float side = content["side"].AsFloat();
  if (!(side > 0 && side <= kLargestSide)) {
    return {.fault =
                fmt::format("gives level {} no side above 0 and up to {}", level, kLargestSide)};
  }
  FormBook book{.side = side};
  for (const Json& form : content["forms"].Items()) {
    if (auto fault = Read(form, side, book.figures.emplace_back())) return {.fault = *fault};
  }
  if (std::ssize(book.figures) < count) {
    return {.fault = fmt::format("gives level {} fewer than {} forms", level, count)};
  }
  // Any form can stock the tray.
  const auto samePieces = [&book](const Figure& f) {
    return PiecesOf(f) == PiecesOf(book.figures[0]);
  };
  if (!std::ranges::all_of(book.figures, samePieces)) {
    return {.fault = fmt::format("gives level {} forms of different pieces", level)};
  }
  return book;
}

}  // namespace Tangram
