/*
 * Reads a curve from a statement's option, falling back to a given one when there are no numbers,
 * and interpolates between its points.
 */
#include "tools/bake/sound/curve.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {

double Curve::at(double progress) const {
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto before = static_cast<size_t>(place);
    // Points 0, 10, 20 at progress 0.75 give place 1.5, and so 15. At progress 1 the min keeps the
    // second index on the last point.
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place));
}

Curve curveOf(const Statement& statement, const std::string& option, const Curve& otherwise) {
    Curve curve;
    for (const std::string& item : split(statement.option(option), ","))
        curve.points.push_back(statement.toNumber(item));
    return curve ? curve : otherwise;
}

}  // namespace bake::sound
