#pragma once

#include <memory>
#include <vector>

#include "platform/clips/symbol_picture.h"
#include "platform/display/container.h"
#include "platform/rig/rig.h"

namespace platform {

/// The nodes that a symbol's parts became in one clip, and how each frame arranges them. A frame sets only what the
/// symbol animates, so whatever else the game has changed stays.
class Timeline {
public:
    /// Fills `clip` with the symbol's parts, as they stand on frame 1.
    Timeline(std::shared_ptr<const Rig> symbol, Container& clip);

    const Rig& symbol() const { return *_symbol; }
    const Movement& movement() const { return _symbol->movements.front(); }
    void show(int frame);

private:
    struct Instance {
        Weak<Node> node;
        Weak<Shape> shape;
        Weak<Container> parent;
        Point origin;  ///< where the node stands when the pose has not moved it
        int z = 0;
    };

    void _instantiate(int index, Container& clip);
    void _set(Instance& instance, Track::Property property, double value);
    void _restack(Container& parent);

    std::shared_ptr<const Rig> _symbol;
    std::vector<Instance> _instances;
};

}  // namespace platform
