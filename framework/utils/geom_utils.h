#pragma once

#include <optional>

#include "framework/prelude.h"
#include "platform/core/geometry.h"

namespace framework::GeomUtils {

constexpr double degreesToRadians(double degrees) { return toRadians(degrees); }
constexpr double radiansToDegrees(double radians) { return toDegrees(radians); }
inline double getDistance(Point from, Point to) { return (to - from).length(); }
/// In degrees, from -180 to 180.
double getAngle(Point from, Point to);
/// 1 to 4, clockwise from the positive x axis.
int getQuadrant(double radians);
/// The point mirrored into that quadrant; nothing when there is no such quadrant.
std::optional<Point> mirrorQuadPoint(Point point, int quadrant);
Point rotatePointAroundOrigin(Point point, Point centre, double degrees);
constexpr double clipToStandardAngle(double degrees) { return degrees + 90 < 0 ? degrees + 450 : degrees + 90; }
constexpr double standardToClipAngle(double degrees) { return degrees - 90 > 180 ? degrees - 450 : degrees - 90; }

}  // namespace framework::GeomUtils
