/*
 * Finds angles and quadrants and moves points by them, with y growing downwards.
 */
#include "framework/utils/geom_utils.h"

#include <cmath>

#include "platform/core/log.h"

namespace framework::GeomUtils {

double getAngle(Point from, Point to) { return toDegrees(std::atan2(to.y - from.y, to.x - from.x)); }

int getQuadrant(double radians) {
    const double degrees = std::fmod(toDegrees(radians), 360);
    const double clockwise = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 can round to exactly 360, which the division would turn into
    // quadrant 5; the last branch keeps it in 4.
    return clockwise < 270 ? 1 + static_cast<int>(clockwise / 90) : 4;
}

std::optional<Point> mirrorQuadPoint(Point point, int quadrant) {
    if (quadrant < 1 || quadrant > 4) {
        log::error("GeomUtils : mirrorQuadPoint : quadrant number not valid");
        return std::nullopt;
    }
    const int own = getQuadrant(std::atan2(point.y, point.x));
    const auto below = [](int which) { return which <= 2; };
    const auto onTheRight = [](int which) { return which == 1 || which == 4; };
    // A coordinate changes sign only when its side differs: (3, 4) lies in quadrant 1, so quadrant
    // 3 gives (-3, -4) and quadrant 2 gives (-3, 4).
    return Point{onTheRight(own) == onTheRight(quadrant) ? point.x : -point.x,
                 below(own) == below(quadrant) ? point.y : -point.y};
}

Point rotatePointAroundOrigin(Point point, Point centre, double degrees) {
    return Matrix::placement(centre, 1, 1, toRadians(degrees), centre).apply(point);
}

}  // namespace framework::GeomUtils
