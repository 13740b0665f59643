#include "platform/storage/packer.h"

#include <stb_rect_pack.h>

namespace platform {

std::vector<RectanglePacker::Placed> RectanglePacker::pack() const {
    if (_bin.width <= 0 || _bin.height <= 0) return {};

    // The library takes the tallest first, so it is given everything on its side.
    std::vector<stbrp_rect> rects;
    for (const auto& [id, size] : _wanted) rects.push_back({.id = id, .w = size.height, .h = size.width});
    std::vector<stbrp_node> nodes(_bin.height);
    stbrp_context context{};
    stbrp_init_target(&context, _bin.height, _bin.width, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    std::vector<Placed> placed;
    for (const stbrp_rect& rect : rects) {
        if (rect.was_packed) placed.push_back({rect.id, rect.y, rect.x});
    }
    return placed;
}

}  // namespace platform
