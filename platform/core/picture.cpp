#include "platform/core/picture.h"

#include <algorithm>

namespace platform {

void Picture::paste(const Picture& source, int x, int y) {
    const int left = std::max(x, 0);
    const int columns = std::min(x + source.width, width) - left;
    if (columns <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(source.at(left - x, row - y), columns * CHANNELS, at(left, row));
    }
}

}  // namespace platform
