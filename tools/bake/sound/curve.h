#pragma once

#include <string>
#include <vector>

#include "tools/bake/script.h"

namespace bake::sound {

/// Values spread evenly over some time, joined by straight lines.
struct Curve {
    std::vector<double> points;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
    explicit operator bool() const { return !points.empty(); }
};

/// Reads an option's numbers, which have commas between them.
Curve curveOf(const Statement& statement, const std::string& option, const Curve& otherwise = {});

}  // namespace bake::sound
