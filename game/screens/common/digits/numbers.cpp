/*
 * Shows a number as a row of single-digit pictures. The row stores no number of its own: it writes
 * digits from the right and reads them back from the left.
 */
#include "game/screens/common/digits/numbers.h"

#include <algorithm>
#include <cmath>

namespace game::race {
namespace {

constexpr int BASE = 10;

}  // namespace

Numbers::Numbers(const AssetCreator::Atlas& atlas) : _image(add<Image>(Texture())) {
    for (int digit = 0; digit < BASE; ++digit)
        _textures.push_back(atlas->getTexture("number_" + std::to_string(digit)));
    setNum(0);
}

void Numbers::setNum(int digit) {
    // An index outside 0 to 9 throws here, before anything has changed.
    const Texture& texture = _textures.at(digit);
    _num = digit;
    _image->setTexture(texture);
    _image->setPosition(-texture.width() / 2, -texture.height() / 2);
}

Digits::Digits(const AssetCreator::Atlas& atlas, const std::vector<double>& centres, double centreY) {
    for (const double centreX : centres) _digits.emplace_back(add<Numbers>(atlas))->setPosition(centreX, centreY);
}

int Digits::value() const {
    int value = 0;
    for (const auto& digit : _digits) value = value * BASE + digit->num();
    return value;
}

void Digits::setValue(int value) {
    // With three digits the limit is 999, so 1200 shows as 999 and -5 as 000.
    int rest = std::clamp(value, 0, static_cast<int>(std::lround(std::pow(BASE, _digits.size()))) - 1);
    for (auto digit = _digits.rbegin(); digit != _digits.rend(); ++digit, rest /= BASE) (*digit)->setNum(rest % BASE);
}

}  // namespace game::race
