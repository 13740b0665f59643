/*
 * Keeps listeners in the order of their adding and calls those that match an event's name and
 * payload type. Sending first fixes the path of dispatchers, and each of them then works through
 * its own fixed list of hearers, so handlers may change parents and listeners meanwhile. Removal
 * clears a listener's owner before dropping it, and a dispatch under way checks that owner before
 * each call.
 */
#include "platform/core/event.h"

#include <algorithm>

namespace platform {

struct EventDispatcher::Listener {
    std::string name;
    const std::type_info* payload;
    Weak<Object> owner;  // cleared on removal, which silences the listener in a dispatch under way
    detail::HandlerId id;
    Call call;

    bool hears(std::string_view event, const std::type_info& type) const {
        return name == event && (*payload == type || *payload == typeid(void));
    }
};

void EventDispatcher::removeEventListeners(const Object* owner) {
    _removeWhere([&](const Listener& listener) { return listener.owner.get() == owner; });
}

int EventDispatcher::numListeners() const {
    // A listener whose owner is gone may stay in the list until the next adding or removal sweeps
    // it out, so it is not counted.
    return static_cast<int>(std::ranges::count_if(_listeners, [](const auto& each) { return bool(each->owner); }));
}

void EventDispatcher::_dispose() {
    _removeWhere([](const Listener&) { return true; });
    Object::_dispose();
}

void EventDispatcher::_listen(std::string_view name, const std::type_info& payload, Object* owner, detail::HandlerId id,
                              Call call) {
    if (disposed()) return;
    // A handler that is added again loses its old place and goes to the end of the order.
    _unlisten(name, owner, &id);
    _listeners.push_back(std::make_shared<Listener>(Listener{std::string(name), &payload, owner, id, std::move(call)}));
}

void EventDispatcher::_unlisten(std::string_view name, const Object* owner, const detail::HandlerId* id) {
    _removeWhere([&](const Listener& listener) {
        return listener.owner.get() == owner && listener.name == name && (!id || listener.id == *id);
    });
}

void EventDispatcher::_removeWhere(const std::function<bool(const Listener&)>& matches) {
    for (const auto& listener : _listeners) {
        if (matches(*listener)) listener->owner = {};
    }
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
}

void EventDispatcher::_send(std::string_view name, const std::type_info& type, const void* payload, bool bubbles) {
    struct Stop {
        Weak<EventDispatcher> dispatcher;
        std::shared_ptr<Object> alive;
    };
    std::vector<Stop> path;
    for (EventDispatcher* at = this; at; at = bubbles ? at->_eventParent() : nullptr) {
        // `alive` is empty for an object that `make` did not make, and a kept object may still be
        // disposed, so the weak link is checked as well before each stop.
        path.push_back({at, at->keepAlive()});
    }

    Event event{.name = name, .target = this};
    for (const Stop& stop : path) {
        if (stop.dispatcher) stop.dispatcher->_notify(event, type, payload);
        if (event.stopped) break;
    }
}

void EventDispatcher::_notify(Event& event, const std::type_info& type, const void* payload) {
    std::vector<std::shared_ptr<Listener>> hearers;
    for (const auto& listener : _listeners) {
        if (listener->hears(event.name, type)) hearers.push_back(listener);
    }

    const Weak<EventDispatcher> self = this;
    event.currentTarget = this;
    for (const auto& listener : hearers) {
        // Once a handler has disposed of this dispatcher, its other listeners hear nothing, but
        // ancestors on the path still do unless the event was stopped.
        if (!self) return;
        if (!listener->owner) continue;
        // Holds an owner that `make` made until the handler returns, even if the handler lets go
        // of the last other pointer to it.
        const auto owner = listener->owner->keepAlive();
        listener->call(event, payload);
    }
}

}  // namespace platform
