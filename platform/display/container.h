#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/node.h"

namespace platform {

/// A node that owns others and shows them from the first, at the bottom, to the last. Disposing of it disposes of them.
class Container : public Node {
public:
    ~Container() override;

    /// Puts the child on top, taking it from any parent that it had, and gives it back. Null is passed over.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    /// An index beyond the last child means the top.
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        _insert(child, index);
        return child;
    }
    /// Makes a child and puts it on top: `_hand = add<Image>(texture);`.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Does nothing when `child` is not a child. A child that nobody else holds is destroyed.
    void removeChild(Node& child);
    void removeChildren(bool alsoDispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy it before a loop that adds or removes children.
    const std::vector<std::shared_ptr<Node>>& children() const { return _children; }
    const std::shared_ptr<Node>& childAt(int index) const { return _children.at(index); }
    /// -1 when it is not a child.
    int childIndex(const Node& child) const;
    void setChildIndex(const Node& child, int index);
    /// Whether `node` is this container or lies anywhere beneath it.
    bool contains(const Node* node) const;

    /// The first child of that name, or null when there is none or it is not a `T`.
    template <class T = Node>
    std::shared_ptr<T> findChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(_named(name));
    }
    /// The same for a child that has to be there: throws an `Error` otherwise.
    template <class T = Node>
    std::shared_ptr<T> child(std::string_view name) const {
        auto found = findChild<T>(name);
        if (!found) _throwMissing(name);
        return found;
    }

    /// When false, a touch on any child counts as a touch on the container itself.
    void setTouchChildren(bool on) { _touchChildren = on; }

    void drawContent(Canvas& canvas, const DrawState& state) const override;

protected:
    std::optional<Rect> _measure(const Matrix& matrix) const override;
    Node* _hit(Point local) override;
    void _announce(EventType<> stageEvent) override;
    void _dispose() override;
    /// What error messages call the container.
    virtual std::string _description() const { return name(); }

private:
    void _insert(const std::shared_ptr<Node>& child, int index);
    std::shared_ptr<Node> _named(std::string_view name) const;
    [[noreturn]] void _throwMissing(std::string_view name) const;

    std::vector<std::shared_ptr<Node>> _children;
    bool _touchChildren = true;
};

}  // namespace platform
