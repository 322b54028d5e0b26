#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace Tracing {

using Polyline = std::vector<Vec2>;

/// Reads one stroke, written with y pointing down, and gives it with y pointing up:
///
///     M x y                    begins here
///     L x y                    a straight line
///     C x1 y1 x2 y2 x y        a cubic curve
///     O x y rx ry from to      an arc about x y; degrees run counter-clockwise from the right
///
/// A letter may be left out to repeat it. A malformed stroke is empty, and so is one of more than
/// 200 points, or an arc of more than two turns, beyond three turns from the right or of a radius
/// beyond 1000.
Polyline ParseStroke(const std::string& text);

float LengthOf(const Polyline& line);

/// The point that lies `distance` along a line that is not empty.
Vec2 PointAlong(const Polyline& line, float distance);

/// Cuts a line into equal pieces of about that length. They keep its corners.
std::vector<Polyline> Cut(const Polyline& line, float pieceLength);

}  // namespace Tracing
