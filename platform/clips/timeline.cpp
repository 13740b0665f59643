/*
 * Turns the parts of a symbol into nodes once, then poses those same nodes for each frame. The
 * constructor makes all the nodes first, then sets masks and stacking, and ends with frame 1.
 * `_instances` has the order of the rig's parts, so the index of a part, also as a parent or in a
 * track, finds its node. The nodes are held weakly, and one that is gone is passed over.
 */
#include "platform/clips/timeline.h"

#include <algorithm>

#include "platform/clips/symbols.h"
#include "platform/core/error.h"
#include "platform/display/quad.h"
#include "platform/text/text_field.h"

namespace platform {
namespace {

HAlign alignNamed(std::string_view name) {
    if (name == "center") return HAlign::Center;
    // Any other name, the empty one included, means left.
    return name == "right" ? HAlign::Right : HAlign::Left;
}

std::shared_ptr<Node> makeTextField(const RigPart& part) {
    const TextFormat format{.size = part.fontSize, .color = part.color, .align = alignNamed(part.align)};
    auto field = make<TextField>(part.box.width, part.box.height, "", format);
    field->setWordWrap(part.wrap);
    return field;
}

std::shared_ptr<Node> makeNode(const RigPart& part, const Rig& symbol) {
    switch (part.kind) {
        // A clip without a timeline, which `Clip::_hit` counts as its parent's art as long as it
        // has no name.
        case RigPart::Kind::Plain: return make<Clip>();
        case RigPart::Kind::Rect: return make<Quad>(part.box.width, part.box.height, part.color);
        case RigPart::Kind::Text: return makeTextField(part);
        case RigPart::Kind::Nested: break;
    }
    // Builds the nested symbol completely, its `_init` included, before the part's own pose is
    // applied to it.
    auto nested = Symbols::inst().create(part.nested);
    if (!nested) throw Error("symbol {}: there is no symbol {}", symbol.name, part.nested);
    return nested;
}

}  // namespace

Timeline::Timeline(std::shared_ptr<const Rig> symbol, Container& clip) : _symbol(std::move(symbol)) {
    const auto& parts = _symbol->parts;
    // A parent has to come before its children in the rig, since `_instantiate` looks it up among
    // the instances made so far.
    for (int index = 0; index < std::ssize(parts); ++index) _instantiate(index, clip);
    for (size_t index = 0; index < parts.size(); ++index) {
        const Instance& instance = _instances[index];
        if (const std::string& name = parts[index].mask; !name.empty()) {
            // Waits for the second pass, because a mask may come later in the rig than the part it
            // covers. It is sought by name from the part's own parent.
            const auto mask = instance.parent->findChild(name);
            if (!mask) throw Error("symbol {}: there is no mask {}", _symbol->name, name);
            instance.node->setMask(mask.get());
        }
        // Where every z is 0, the order of the parts is already right and no sorting is needed.
        if (instance.z != 0) _restack(*instance.parent);
    }
    show(1);
}

void Timeline::show(int frame) {
    for (size_t index = 0; index < _instances.size(); ++index) {
        const RigPart& part = _symbol->parts[index];
        Node* node = _instances[index].node.get();
        // A first frame of 0 means that the part is not bound to frames. With 5 and 9 as first and
        // last, it is absent on 4 and 10 and there on 5 to 9.
        if (node && part.firstFrame > 0) node->setAbsent(frame < part.firstFrame || frame > part.lastFrame);
    }
    for (const Track& track : movement().tracks) _set(_instances[track.part], track.property, track.valueAt(frame));
}

void Timeline::_instantiate(int index, Container& clip) {
    const RigPart& part = _symbol->parts[index];
    auto* parent =
        part.parent == RigPart::NO_PARENT ? &clip : dynamic_cast<Container*>(_instances[part.parent].node.get());
    if (!parent) throw Error("symbol {}: a rectangle or a text cannot hold parts", _symbol->name);

    const auto node = parent->addChild(makeNode(part, *_symbol));
    Instance instance{.node = node, .parent = parent, .origin = part.pivot, .z = part.rest.z};
    if (part.kind == RigPart::Kind::Rect || part.kind == RigPart::Kind::Text) {
        // Their own origin is the corner of the box, and the game reads x and y as that corner.
        if (part.pivot == Point{}) instance.origin = part.box.topLeft();
        // The node measures from the corner of its box. A box at (10, 20) with its pivot at (15,
        // 25) gives an origin of (15, 25) and a node pivot of (5, 5); without a pivot these are
        // (10, 20) and (0, 0).
        node->setPivot(instance.origin - part.box.topLeft());
    } else {
        node->setPivot(part.pivot);
    }
    if (part.kind == RigPart::Kind::Plain && !part.looks.empty()) {
        // The shape goes in before any child part, and it is not an instance itself, which is how
        // `_restack` tells it from the parts.
        instance.shape = static_cast<Container&>(*node).add<Shape>(_symbol, part);
        instance.shape->showLook(part.rest.look);
    }

    node->setName(part.name);
    node->setPosition(instance.origin + Point{part.rest.x, part.rest.y});
    node->setDegrees(part.rest.degrees);
    // Multiplied, since a nested symbol's class may have scaled itself.
    node->setScaleX(node->scaleX() * part.rest.scaleX);
    node->setScaleY(node->scaleY() * part.rest.scaleY);
    node->setAlpha(part.rest.alpha);
    _instances.push_back(std::move(instance));
}

// Positions are offsets from the origin, not from where the node stands, so showing frames in any
// order adds up no drift. Scales replace the present ones, unlike the product taken in
// `_instantiate`.
void Timeline::_set(Instance& instance, Track::Property property, double value) {
    Node* node = instance.node.get();
    if (!node) return;
    using enum Track::Property;
    switch (property) {
        case X: node->setX(instance.origin.x + value); break;
        case Y: node->setY(instance.origin.y + value); break;
        case Degrees: node->setDegrees(value); break;
        case ScaleX: node->setScaleX(value); break;
        case ScaleY: node->setScaleY(value); break;
        case Alpha: node->setAlpha(value); break;
        case Look:
            // The fraction is cut off, so 1.9 shows look 1. A look of -1 draws nothing.
            if (instance.shape) instance.shape->showLook(static_cast<int>(value));
            break;
        case Z:
            // Sorting searches all instances for each child, so it is done only when z really
            // changes.
            if (instance.z == static_cast<int>(value) || !instance.parent) break;
            instance.z = static_cast<int>(value);
            _restack(*instance.parent);
            break;
    }
}

void Timeline::_restack(Container& parent) {
    // Sorts by z, then by place in the rig: parts 0, 1 and 2 with z of 1, 0 and 1 end up as 1, 0,
    // 2 from back to front.
    const auto depth = [this](const std::shared_ptr<Node>& child) {
        const auto found =
            std::ranges::find(_instances, child.get(), [](const Instance& each) { return each.node.get(); });
        // Lies under the parts with z 0 and above those with a negative z. Children that the game
        // added get the same key, and the stable sort keeps their order among themselves.
        if (found == _instances.end()) return std::pair{0, std::ptrdiff_t{-1}};  // the parent's own picture
        return std::pair{found->z, found - _instances.begin()};
    };
    // A copy, as `addChild` changes the live list during the loop below, which relies on it moving
    // a child that is already there to the end.
    auto children = parent.children();
    std::ranges::stable_sort(children, {}, depth);
    for (const auto& child : children) parent.addChild(child);
}

}  // namespace platform
