#include "platform/display/ink_map.h"

#include <algorithm>
#include <cmath>

namespace platform {

InkMap::InkMap(const Picture& picture)
    : _width(picture.width),
      _height(picture.height),
      _across((picture.width + CELL - 1) / CELL),
      _down((picture.height + CELL - 1) / CELL),
      _opaque(static_cast<size_t>(_across + 1) * (_down + 1)),
      _clear(_opaque.size()) {
    constexpr uint8_t OPAQUE = 1;
    constexpr uint8_t CLEAR = 2;
    std::vector<uint8_t> cells(static_cast<size_t>(_across) * _down, OPAQUE | CLEAR);
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* row = &cells[static_cast<size_t>(y / CELL) * _across];
        const uint8_t* pixel = picture.at(0, y);
        for (int x = 0; x < picture.width; ++x, pixel += Picture::CHANNELS) {
            uint8_t& cell = row[x / CELL];
            if (pixel[3] != 0xFF) cell &= ~OPAQUE;
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0) cell &= ~CLEAR;
        }
    }
    const auto corner = [this](int column, int row) { return static_cast<size_t>(row) * (_across + 1) + column; };
    for (int row = 0; row < _down; ++row) {
        for (int column = 0; column < _across; ++column) {
            const uint8_t cell = cells[static_cast<size_t>(row) * _across + column];
            for (auto [sums, flag] : {std::pair{&_opaque, OPAQUE}, {&_clear, CLEAR}}) {
                std::vector<uint16_t>& sum = *sums;
                sum[corner(column + 1, row + 1)] =
                    static_cast<uint16_t>(sum[corner(column, row + 1)] + sum[corner(column + 1, row)] -
                                          sum[corner(column, row)] + ((cell & flag) != 0 ? 1 : 0));
            }
        }
    }
}

InkMap::Span InkMap::_columns(const Rect& pixels) const {
    const int first = std::clamp(static_cast<int>(std::floor(pixels.left())), 0, _width - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(pixels.right())) - 1, first, _width - 1);
    return {first / CELL, last / CELL};
}

InkMap::Span InkMap::_rows(const Rect& pixels) const {
    const int first = std::clamp(static_cast<int>(std::floor(pixels.top())), 0, _height - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(pixels.bottom())) - 1, first, _height - 1);
    return {first / CELL, last / CELL};
}

uint16_t InkMap::_cells(const Rect& pixels) const {
    const Span columns = _columns(pixels);
    const Span rows = _rows(pixels);
    return static_cast<uint16_t>((columns.last - columns.first + 1) * (rows.last - rows.first + 1));
}

uint16_t InkMap::_count(const std::vector<uint16_t>& sums, const Rect& pixels) const {
    if (_width == 0 || _height == 0) return 0;
    const Span columns = _columns(pixels);
    const Span rows = _rows(pixels);
    const auto at = [&](int column, int row) { return sums[static_cast<size_t>(row) * (_across + 1) + column]; };
    return static_cast<uint16_t>(at(columns.last + 1, rows.last + 1) - at(columns.first, rows.last + 1) -
                                 at(columns.last + 1, rows.first) + at(columns.first, rows.first));
}

}  // namespace platform
