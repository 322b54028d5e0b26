#include "games/pictures/tangram/forms.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tangram {
namespace {

// In world units: a larger piece would not fit the frame, a smaller one could not be seen or
// picked up, and a target or an eye farther from the middle would stand outside it.
constexpr float kSmallestSide = 0.5f, kLargestSide = 4;
constexpr float kFarthestTarget = 3;
constexpr float kFullTurn = 360;  // In degrees, either way.

// What a level holds: more forms would take long to build, and no visit shows more than a few;
// an animal has no more eyes.
constexpr int kMostForms = 50;
constexpr int kMostEyes = 8;

/// A coordinate in sides of the square piece, which must stay within the frame. One that is not
/// given is 0.
std::optional<float> ReadCoordinate(const Json& value, float side) {
  if (value.IsNull()) return 0.f;
  return value.AsFloatIn(-kFarthestTarget / side, kFarthestTarget / side);
}

std::optional<Vec2> ReadPoint(const Json& x, const Json& y, float side) {
  const std::optional<float> across = ReadCoordinate(x, side), up = ReadCoordinate(y, side);
  if (!across || !up) return std::nullopt;
  return Vec2{*across, *up};
}

std::optional<Target> ReadTarget(const Json& target, float side) {
  const std::optional<int> type = target["type"].AsWhole();
  const std::optional<Vec2> at = ReadPoint(target["x"], target["y"], side);
  const std::optional<float> angle =
      target["angle"].IsNull() ? 0.f : target["angle"].AsFloatIn(-kFullTurn, kFullTurn);
  if (!type || *type < 0 || *type >= kPieceTypes || !at || !angle) return std::nullopt;
  return Target{static_cast<PieceType>(*type), *at, *angle};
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
          "has a form \"{}\" with a piece that is no type from 0 to {}, lies outside the frame or "
          "is turned by no angle from -{} to {}",
          figure.emoji, kPieceTypes - 1, kFullTurn, kFullTurn);
    }
    figure.targets.push_back(*read);
  }
  const std::vector<Json> eyes = form["eyes"].Items();
  if (std::ssize(eyes) > kMostEyes) {
    return fmt::format("has a form \"{}\" of more than {} eyes", figure.emoji, kMostEyes);
  }
  for (const Json& eye : eyes) {
    const std::optional<Vec2> at = ReadPoint(eye[0], eye[1], side);
    if (!at) return fmt::format("has a form \"{}\" with an eye outside the frame", figure.emoji);
    figure.eyes.push_back(*at);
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
  const std::optional<float> side = content["side"].AsFloatIn(kSmallestSide, kLargestSide);
  if (!side) {
    return {.fault = fmt::format("gives level {} no side from {} to {}", level, kSmallestSide,
                                 kLargestSide)};
  }
  const std::vector<Json> forms = content["forms"].Items();
  if (std::ssize(forms) > kMostForms) {
    return {.fault = fmt::format("gives level {} more than {} forms", level, kMostForms)};
  }
  FormBook book{.side = *side};
  for (const Json& form : forms) {
    if (auto fault = Read(form, *side, book.figures.emplace_back())) return {.fault = *fault};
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
