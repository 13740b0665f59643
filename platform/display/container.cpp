/*
 * Keeps a node's children in drawing order, so a later child lies over an earlier one. The list
 * shares ownership of the children, while each child points back through a plain `_parent`;
 * insertion and removal change both together, before any stage event is announced. Drawing,
 * measuring and hit testing walk the same list, each in the child's own coordinates.
 */
#include "platform/display/container.h"

#include <algorithm>

#include "platform/core/error.h"

namespace platform {

Container::~Container() {
    // Children that are shared elsewhere live on, and must not point to a parent that is gone.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Container::removeChild(Node& child) {
    const int index = childIndex(child);
    if (index < 0) return;
    // The list may hold the last reference to the child, which is still needed for the
    // announcement.
    const auto removed = _children[index];
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
    if (onStage()) removed->_announce(REMOVED_FROM_STAGE);
}

void Container::removeChildren(bool alsoDispose) {
    while (!_children.empty()) _children.back()->removeFromParent(alsoDispose);
}

int Container::childIndex(const Node& child) const {
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<Node>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Container::setChildIndex(const Node& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    auto moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index counts in the list without the moved child: moving A to 1 in A, B, C gives B, A,
    // C. One beyond the end means last.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

bool Container::contains(const Node* node) const {
    while (node && node != this) node = node->parent();
    return node != nullptr;
}

void Container::drawContent(Canvas& canvas, const DrawState& state) const {
    for (const auto& child : _children) child->draw(canvas, state);
}

std::optional<Rect> Container::_measure(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const auto& child : _children) {
        // An absent child adds nothing; if no child has a size, the result stays empty rather than
        // a rectangle at the origin.
        if (child->absent()) continue;
        if (const auto one = child->_measure(matrix * child->matrix())) all = all ? all->united(*one) : one;
    }
    return all;
}

Node* Container::_hit(Point local) {
    // Backwards, so that the topmost child is asked first. With `_touchChildren` off, a hit on a
    // child counts as one on this container.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* hit = (*child)->hitTest((*child)->matrix().inverted().apply(local)))
            return _touchChildren ? hit : this;
    }
    return nullptr;
}

void Container::_announce(EventType<> stageEvent) {
    // Listeners may let go of this container or change its children, so it is kept alive and a
    // copy of the list is walked. A child that has left meanwhile is skipped by the parent check
    // below.
    const auto self = keepAlive();
    const auto children = _children;
    Node::_announce(stageEvent);
    for (const auto& child : children) {
        if (child->parent() == this) child->_announce(stageEvent);
    }
}

void Container::_dispose() {
    Node::_dispose();
    removeChildren(true);
}

void Container::_insert(const std::shared_ptr<Node>& child, int index) {
    if (!child) return;
    if (child->_parent == this) return setChildIndex(*child, index);
    // The walk starts at this container itself, and throws before anything has changed.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child.get()) throw Error("'{}' cannot be put inside itself", child->name());
    }

    while (child->_parent) child->removeFromParent();
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    // Set before the announcement, so that listeners find the child already in its place.
    child->_parent = this;
    if (onStage()) child->_announce(ADDED_TO_STAGE);
}

std::shared_ptr<Node> Container::_named(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::name);
    return found == _children.end() ? nullptr : *found;
}

void Container::_throwMissing(std::string_view name) const {
    throw Error("'{}' has no child '{}' of the kind that is needed", _description(), name);
}

}  // namespace platform
