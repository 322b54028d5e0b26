#include "games/paths/tracing/strokes.h"

#include <sstream>

namespace Tracing {
namespace {

constexpr int kStepsPerCurve = 24;
constexpr float kDegreesPerStep = 5;
constexpr float kLongestArc = 720;  // Degrees. A damaged one would take forever to draw.
/// The arcs turn from -180 to 535 degrees, about radii of 60 to 330 design pixels.
constexpr float kFarthestAngle = 1080, kLongestRadius = 1000;
/// The strokes give up to 22 points, counting a curve's two handles. Far more would be no stroke
/// that a child could follow, and each is a piece of the line to draw.
constexpr int kMostPoints = 200;

/// Points closer than this would give the line between them no clear heading.
constexpr float kSamePoint = 0.5f;

void Extend(Polyline& line, Vec2 point) {
  if (line.empty() || Distance(line.back(), point) > kSamePoint) line.push_back(point);
}

Vec2 ReadPoint(std::istream& in) {
  Vec2 point;
  in >> point.x >> point.y;
  return {point.x, -point.y};
}

void ReadCurve(std::istream& in, Polyline& line) {
  const Vec2 a = line.back(), b = ReadPoint(in), c = ReadPoint(in), d = ReadPoint(in);
  for (int step = 1; step <= kStepsPerCurve; ++step) {
    const float t = Fraction(step, kStepsPerCurve);
    const Vec2 middle = Lerp(b, c, t);
    Extend(line, Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t));
  }
}

void ReadArc(std::istream& in, Polyline& line) {
  const Vec2 center = ReadPoint(in);
  Vec2 radii;
  float from = 0, to = 0;
  in >> radii.x >> radii.y >> from >> to;
  const auto within = [](float value, float bound) { return std::abs(value) <= bound; };
  if (!within(radii.x, kLongestRadius) || !within(radii.y, kLongestRadius) ||
      !within(from, kFarthestAngle) || !within(to, kFarthestAngle) ||
      !within(to - from, kLongestArc)) {
    return in.setstate(std::ios::failbit);
  }
  const int steps = 1 + std::abs(to - from) / kDegreesPerStep;
  for (int step = 0; step <= steps; ++step) {
    Extend(line, center + Vec2::FromAngle(Lerp(from, to, Fraction(step, steps))) * radii);
  }
}

}  // namespace

Polyline ParseStroke(const std::string& text) {
  std::istringstream in(text);
  Polyline line;
  char command = 0;
  int points = 0;
  while (in && !in.eof() && !(in >> std::ws).eof()) {
    if (std::isalpha(in.peek())) in >> command;
    points += command == 'C' ? 3 : 1;
    if (points > kMostPoints) return {};
    if (command == 'M' || command == 'L') {
      Extend(line, ReadPoint(in));
    } else if (command == 'C' && !line.empty()) {
      ReadCurve(in, line);
    } else if (command == 'O') {
      ReadArc(in, line);
    } else {
      in.setstate(std::ios::failbit);
    }
  }
  if (in && line.size() >= 2) return line;
  return {};
}

float LengthOf(const Polyline& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

Vec2 PointAlong(const Polyline& line, float distance) {
  for (size_t i = 1; i < line.size(); ++i) {
    const float length = Distance(line[i - 1], line[i]);
    if (distance < length) return Lerp(line[i - 1], line[i], distance / length);
    distance -= length;
  }
  return line.back();
}

std::vector<Polyline> Cut(const Polyline& line, float pieceLength) {
  const float length = LengthOf(line);
  std::vector<Polyline> pieces(std::ceil(length / pieceLength));
  size_t corner = 1;
  float passed = 0;  // The distance to the point before `corner`.
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const float from = length * Fraction(i, pieces.size());
    const float to = length * Fraction(i + 1, pieces.size());
    pieces[i] = {PointAlong(line, from)};
    for (; corner < line.size(); ++corner) {
      const float next = passed + Distance(line[corner - 1], line[corner]);
      if (next >= to) break;
      Extend(pieces[i], line[corner]);
      passed = next;
    }
    Extend(pieces[i], PointAlong(line, to));
  }
  return pieces;
}

}  // namespace Tracing
