#pragma once

#include "framework/sprites/asset_creator.h"
#include "game/prelude.h"

namespace game::race {

/// One digit, centred on its origin, from the regions "number_0" to "number_9".
class Numbers : public Container {
public:
    explicit Numbers(const AssetCreator::Atlas& atlas);

    int num() const { return _num; }
    void setNum(int digit);

private:
    std::vector<Texture> _textures;
    std::shared_ptr<Image> _image;
    int _num = 0;
};

/// A row of digits with leading zeros, which stops at the largest number that it can show.
class Digits : public Container {
public:
    /// `centres` are the digits' x, from the left.
    Digits(const AssetCreator::Atlas& atlas, const std::vector<double>& centres, double centreY);

    /// The number on show.
    int value() const;
    void setValue(int value);

private:
    std::vector<std::shared_ptr<Numbers>> _digits;
};

}  // namespace game::race
