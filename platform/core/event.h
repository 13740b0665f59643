#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class EventDispatcher;

/// An event's name and the type of what it carries: `static constexpr EventType<int> CLICK{"onClick"};`.
/// Constants with the same name and payload are the same event. A listener for `EventType<>` hears any payload.
template <class Payload = void>
struct EventType {
    std::string_view name;
};

/// One dispatch, as a handler may ask to see it.
struct Event {
    std::string_view name;
    EventDispatcher* target = nullptr;         ///< where it was sent from
    EventDispatcher* currentTarget = nullptr;  ///< where the listener is
    bool stopped = false;

    /// The listeners of the current target still hear the event; those of its ancestors do not.
    void stopPropagation() { stopped = true; }
};

namespace detail {

/// Tells one handler from another: a method by its address, a lambda by the place where it is written.
struct HandlerId {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <class Handler>
    static HandlerId of(const Handler& handler) {
        HandlerId id{&typeid(Handler)};
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::memcpy(id.method.data(), &handler, sizeof handler);
        return id;
    }
    bool operator==(const HandlerId& other) const { return *type == *other.type && method == other.method; }
};

/// Calls a method on its owner, and any other handler by itself.
template <class Owner, class Handler>
auto bindTo([[maybe_unused]] Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return std::bind_front(handler, owner);
    } else {
        return handler;
    }
}

/// Hands a handler as much as it asks for.
template <class Payload, class Handler>
void deliver(Handler& handler, [[maybe_unused]] Event& event, [[maybe_unused]] const Payload* payload) {
    if constexpr (std::is_invocable_v<Handler&>) {
        handler();
    } else if constexpr (std::is_void_v<Payload>) {
        handler(event);
    } else if constexpr (std::is_invocable_v<Handler&, const Payload&>) {
        handler(*payload);
    } else if constexpr (std::is_invocable_v<Handler&, const Payload&, Event&>) {
        handler(*payload, event);
    } else {
        handler(event);
    }
}

}  // namespace detail

/// Sends events to listeners, in the order in which they were added.
///
/// A handler may do anything, even dispose of the sender or of itself. A listener added during a dispatch hears the
/// next one; a listener removed during a dispatch hears no more.
class EventDispatcher : public Object {
public:
    /// Listens until `owner` or this dispatcher is gone. The handler is a method of the owner or a lambda, and takes
    /// `()`,
    /// `(payload)`, `(payload, Event&)` or `(Event&)`. The same owner adding the same handler again replaces it.
    template <class Payload, class Owner, class Handler>
    void addEventListener(EventType<Payload> type, Owner* owner, Handler handler) {
        const auto id = detail::HandlerId::of(handler);
        _listen(type.name, typeid(Payload), owner, id,
                [call = detail::bindTo(owner, std::move(handler))](Event& event, const void* payload) mutable {
                    detail::deliver(call, event, static_cast<const Payload*>(payload));
                });
    }

    /// Removes all that `owner` has listening to the event.
    template <class Payload>
    void removeEventListener(EventType<Payload> type, const Object* owner) {
        _unlisten(type.name, owner, nullptr);
    }

    /// Removes just one of the owner's methods.
    template <class Payload, class Method, class Class>
    void removeEventListener(EventType<Payload> type, const Object* owner, Method Class::*method) {
        const auto id = detail::HandlerId::of(method);
        _unlisten(type.name, owner, &id);
    }

    /// Removes all that `owner` has listening here, whatever the event.
    void removeEventListeners(const Object* owner);
    int numListeners() const;

    /// Tells this object's listeners.
    void dispatch(EventType<> type) { _send(type.name, typeid(void), nullptr, false); }
    template <class Payload>
    void dispatch(EventType<Payload> type, const std::type_identity_t<Payload>& payload) {
        _send(type.name, typeid(Payload), &payload, false);
    }

    /// Tells this object's listeners and then those of its ancestors, as they stood when the event was sent.
    void bubble(EventType<> type) { _send(type.name, typeid(void), nullptr, true); }
    template <class Payload>
    void bubble(EventType<Payload> type, const std::type_identity_t<Payload>& payload) {
        _send(type.name, typeid(Payload), &payload, true);
    }

protected:
    void _dispose() override;
    /// Where a bubbling event goes next.
    virtual EventDispatcher* _eventParent() const { return nullptr; }

private:
    struct Listener;
    using Call = std::function<void(Event&, const void*)>;

    void _listen(std::string_view name, const std::type_info& payload, Object* owner, detail::HandlerId id, Call call);
    void _unlisten(std::string_view name, const Object* owner, const detail::HandlerId* id);
    void _removeWhere(const std::function<bool(const Listener&)>& matches);
    void _send(std::string_view name, const std::type_info& type, const void* payload, bool bubbles);
    void _notify(Event& event, const std::type_info& type, const void* payload);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace platform
