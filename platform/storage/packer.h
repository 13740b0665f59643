#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace platform {

/// Places rectangles side by side in a bin.
class RectanglePacker {
public:
    struct Placed {
        int id;
        int x;
        int y;
    };

    explicit RectanglePacker(Size bin = {}) : _bin(bin) {}

    /// Also forgets the rectangles.
    void reset(Size bin) { *this = RectanglePacker(bin); }
    void insert(int id, Size size) { _wanted.push_back({id, size}); }
    /// Places the widest first. Those that find no place are left out.
    std::vector<Placed> pack() const;

private:
    struct Wanted {
        int id;
        Size size;
    };

    Size _bin;
    std::vector<Wanted> _wanted;
};

}  // namespace platform
