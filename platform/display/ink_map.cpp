/*
 * Boils a picture down, once, to two flags per cell, and answers questions about blocks of cells
 * without going back to the pixels. The constructor turns the flags into lists of runs, row by
 * row, and into running sums. Yes-or-no questions take differences of the sums; the run queries
 * combine the lists of several rows.
 */
#include "platform/display/ink_map.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {

// Sizes in cells are rounded up: 10 pixels make (10 + 3) / 4 = 3 cells, the last of them 2 pixels
// wide. The sums have one row and one column more than the cells, which stay zero.
InkMap::InkMap(const Picture& picture)
    : _width(picture.width),
      _height(picture.height),
      _across((picture.width + CELL - 1) / CELL),
      _down((picture.height + CELL - 1) / CELL),
      _opaque(static_cast<size_t>(_across + 1) * (_down + 1)),
      _clear(_opaque.size()) {
    constexpr uint8_t OPAQUE = 1;
    constexpr uint8_t CLEAR = 2;
    // A cell starts with both flags and its pixels can only take them away, so a mixed cell ends
    // with neither, and a narrow edge cell is judged by the pixels it has.
    std::vector<uint8_t> cells(static_cast<size_t>(_across) * _down, OPAQUE | CLEAR);
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* row = &cells[static_cast<size_t>(y / CELL) * _across];
        const uint8_t* pixel = picture.at(0, y);
        for (int x = 0; x < picture.width; ++x, pixel += Picture::CHANNELS) {
            uint8_t& cell = row[x / CELL];
            if (pixel[3] != 0xFF) cell &= ~OPAQUE;
            // A pixel of alpha 0 that still has colour in it takes away both flags.
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0) cell &= ~CLEAR;
        }
    }
    for (auto [runs, starts, flag, wanted] :
         {std::tuple{&_opaqueRuns, &_opaqueStarts, OPAQUE, true}, {&_inkedRuns, &_inkedStarts, CLEAR, false}}) {
        // With this leading zero, a row's runs go from its own start up to the next row's, and a
        // row without runs has the two equal.
        starts->push_back(0);
        for (int row = 0; row < _down; ++row) {
            const uint8_t* cell = &cells[static_cast<size_t>(row) * _across];
            for (int column = 0; column < _across; ++column) {
                if (((cell[column] & flag) != 0) != wanted) continue;
                const int first = column;
                while (column + 1 < _across && ((cell[column + 1] & flag) != 0) == wanted) ++column;
                runs->push_back({first, column});
            }
            starts->push_back(static_cast<uint32_t>(runs->size()));
        }
    }
    const auto corner = [this](int column, int row) { return static_cast<size_t>(row) * (_across + 1) + column; };
    for (int row = 0; row < _down; ++row) {
        for (int column = 0; column < _across; ++column) {
            const uint8_t cell = cells[static_cast<size_t>(row) * _across + column];
            for (auto [sums, flag] : {std::pair{&_opaque, OPAQUE}, {&_clear, CLEAR}}) {
                std::vector<uint16_t>& sum = *sums;
                // Left plus above counts what they share twice, so that is taken off once. The
                // loops go down and to the right because the entries read here must be filled
                // already.
                sum[corner(column + 1, row + 1)] =
                    static_cast<uint16_t>(sum[corner(column, row + 1)] + sum[corner(column + 1, row)] -
                                          sum[corner(column, row)] + ((cell & flag) != 0 ? 1 : 0));
            }
        }
    }
}

void InkMap::opaqueRuns(Cells rows, Cells columns, std::vector<Cells>& runs, std::vector<Cells>& scratch) const {
    runs.clear();
    for (const Cells run : _row(_opaqueRuns, _opaqueStarts, rows.first)) {
        if (run.last >= columns.first && run.first <= columns.last)
            runs.push_back({std::max(run.first, columns.first), std::min(run.last, columns.last)});
    }
    for (int row = rows.first + 1; row <= rows.last && !runs.empty(); ++row) {
        // What both have.
        scratch.clear();
        const std::span<const Cells> other = _row(_opaqueRuns, _opaqueStarts, row);
        // Neither list steps back, so next only moves on; each looks ahead from it because one run
        // may meet several: {0, 5} against {1, 2} and {4, 8} leaves {1, 2} and {4, 5}.
        auto next = other.begin();
        for (const Cells run : runs) {
            while (next != other.end() && next->last < run.first) ++next;
            for (auto each = next; each != other.end() && each->first <= run.last; ++each)
                scratch.push_back({std::max(run.first, each->first), std::min(run.last, each->last)});
        }
        runs.swap(scratch);
    }
}

void InkMap::inkedRuns(Cells rows, Cells columns, std::vector<Cells>& runs, std::vector<Cells>& scratch) const {
    scratch.clear();
    for (int row = rows.first; row <= rows.last; ++row) {
        for (const Cells run : _row(_inkedRuns, _inkedStarts, row)) {
            if (run.last >= columns.first && run.first <= columns.last)
                scratch.push_back({std::max(run.first, columns.first), std::min(run.last, columns.last)});
        }
    }
    // The merge below needs the runs ordered by their first cell; those of a single row already
    // are.
    if (rows.first != rows.last) std::ranges::sort(scratch, {}, &Cells::first);
    // What either has.
    runs.clear();
    for (const Cells run : scratch) {
        // The + 1 joins runs that merely touch: {0, 2} and {3, 5} become {0, 5}.
        if (!runs.empty() && run.first <= runs.back().last + 1) {
            runs.back().last = std::max(runs.back().last, run.last);
        } else {
            runs.push_back(run);
        }
    }
}

namespace {

/// The most cells that 16 bits can count.
constexpr long MOST_CELLS = UINT16_MAX;

long cellsIn(InkMap::Cells columns, InkMap::Cells rows) {
    return static_cast<long>(columns.last - columns.first + 1) * (rows.last - rows.first + 1);
}

/// Whether `holds` for each stretch of the rows that, across the columns, holds no more cells than 16 bits can count.
template <typename Holds>
bool inStretches(InkMap::Cells columns, InkMap::Cells rows, Holds holds) {
    const long across = columns.last - columns.first + 1;
    if (across > MOST_CELLS) return false;
    // At 300 columns this is 65535 / 300 = 218 rows at a time. A count of 65536 would wrap to 0
    // and pass for none.
    const auto most = static_cast<int>(MOST_CELLS / across);
    for (int first = rows.first; first <= rows.last; first += most) {
        if (!holds(InkMap::Cells{first, std::min(first + most - 1, rows.last)})) return false;
    }
    return true;
}

}  // namespace

bool InkMap::_all(const std::vector<uint16_t>& sums, const Rect& pixels) const {
    // Without pixels, the clamp in _meeting would get its bounds the wrong way round.
    if (_width == 0 || _height == 0) return false;
    return _all(sums, columnsMeeting(pixels.left(), pixels.right()), rowsMeeting(pixels.top(), pixels.bottom()));
}

bool InkMap::_all(const std::vector<uint16_t>& sums, Cells columns, Cells rows) const {
    return inStretches(columns, rows, [&](Cells stretch) {
        return _count(sums, columns, stretch) == static_cast<uint16_t>(cellsIn(columns, stretch));
    });
}

bool InkMap::_none(const std::vector<uint16_t>& sums, Cells columns, Cells rows) const {
    return inStretches(columns, rows, [&](Cells stretch) { return _count(sums, columns, stretch) == 0; });
}

uint16_t InkMap::_count(const std::vector<uint16_t>& sums, Cells columns, Cells rows) const {
    const auto at = [&](int column, int row) { return sums[static_cast<size_t>(row) * (_across + 1) + column]; };
    // Worked out in int and cut back to 16 bits, which undoes a wrap between corners: 10 - 65530
    // is -65520, which becomes 16.
    return static_cast<uint16_t>(at(columns.last + 1, rows.last + 1) - at(columns.first, rows.last + 1) -
                                 at(columns.last + 1, rows.first) + at(columns.first, rows.first));
}

}  // namespace platform
