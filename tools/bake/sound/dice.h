#pragma once

#include <random>
#include <string_view>

namespace bake::sound {

/// Chance that comes out the same in every bake, with every standard library.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        _engine.seed(seed);
    }

    /// Evenly between -1 and 1.
    double roll() { return static_cast<double>(_engine()) / std::mt19937::max() * 2 - 1; }

private:
    std::mt19937 _engine;
};

}  // namespace bake::sound
