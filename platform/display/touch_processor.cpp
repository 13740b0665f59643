/*
 * Follows each finger from press to lift as a `Contact`, and turns raw input into events for the
 * clip layer first and the stage second. `process` finds the contact by its finger number and
 * passes on to `_begin` or `_continue`. Handlers run in the middle of this and may cut touches
 * off, so contacts are shared, nodes are held weakly, and a disposed contact gets no further stage
 * event.
 */
#include "platform/display/touch_processor.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace platform {
namespace {

using Path = std::vector<Weak<Node>>;

Path pathFrom(Node* node) {
    Path path;
    for (; node; node = node->parent()) path.emplace_back(node);
    return path;
}

bool holds(const Path& path, const Node* node) {
    return node && std::ranges::find(path, node, &Weak<Node>::get) != path.end();
}

bool swallows(const Path& path) {
    return std::ranges::any_of(path, [](const Weak<Node>& node) { return node->swallowsTouches(); });
}

/// Whatever waits beside the stage is hidden by the bars, and so must not be pressed through them.
bool inTheBars(Point position, Size stage) {
    return position.x < 0 || position.y < 0 || position.x > stage.width || position.y > stage.height;
}

struct TouchCount {
    int value = 0;
};

}  // namespace

void TouchProcessor::process(int finger, TouchPhase phase, Point position) {
    const auto found = std::ranges::find(_contacts, finger, [](const auto& contact) { return contact->finger; });
    // A copy of the pointer, which keeps the contact alive after `_continue` has erased it from
    // `_contacts`.
    const auto contact = found == _contacts.end() ? nullptr : *found;

    if (phase == TouchPhase::Began) {
        if (contact) _continue(contact, TouchPhase::Cancelled, contact->touch.position);  // its end was lost
        // Only a press is tested, so a finger that came down on the stage is still followed out
        // over the bars.
        if (inTheBars(position, _stage.size())) return;
        // A finger turned away here has no contact, so its later moves and its end are ignored
        // too.
        if (_contacts.empty() || _stage.multitouch()) _begin(finger, position);
    } else if (contact && (phase != TouchPhase::Moved || position != contact->touch.position)) {
        _continue(contact, phase, position);
    }
}

void TouchProcessor::cancelTouches() {
    while (!_contacts.empty()) {
        // Copied because `_continue` erases it from the vector, which is also what ends this loop.
        const auto contact = _contacts.front();
        _continue(contact, TouchPhase::Cancelled, contact->touch.position);
    }
}

void TouchProcessor::_forgetTouches() {
    for (const auto& contact : std::exchange(_contacts, {})) contact->dispose();
}

void TouchProcessor::_begin(int finger, Point position) {
    const auto contact = make<Contact>();
    contact->finger = finger;
    contact->touch = {++singleton<TouchCount>().value, TouchPhase::Began, position, position, contact};
    contact->downPath = contact->overPath = _clipsAt(position);
    // The choice is made once: when a clip swallows the press, `stagePath` stays empty and the
    // stage hears nothing of this touch, even after the finger leaves the clip.
    if (_stage.started() && _stage.touchable() && !swallows(contact->downPath)) {
        Node* target = _stage.hitTest(position);
        contact->stagePath = pathFrom(target ? target : &_stage);
    }
    // Listed before any handler runs, so that a handler that calls `cancelTouches` finds it.
    _contacts.push_back(contact);

    const Touch touch = contact->touch;
    if (!contact->downPath.empty()) contact->downPath.front()->bubble(POINTER_DOWN, touch);
    if (!contact->disposed()) _tellStage(*contact, touch);
}

void TouchProcessor::_continue(const std::shared_ptr<Contact>& contact, TouchPhase phase, Point position) {
    contact->touch.phase = phase;
    contact->touch.previous = std::exchange(contact->touch.position, position);
    const Touch touch = contact->touch;
    // Erased before the handlers run, so that one that cancels all touches does not end this one
    // twice.
    if (touch.over()) std::erase(_contacts, contact);

    _tellClips(*contact, touch);
    if (!contact->disposed()) _tellStage(*contact, touch);  // a handler may have cut it off
    if (touch.over()) contact->dispose();
}

TouchProcessor::Path TouchProcessor::_clipsAt(Point position) const {
    return pathFrom(_stage.clipLayer().hitTest(position));
}

void TouchProcessor::_tellClips(Contact& contact, const Touch& touch) {
    // A cancelled finger is over nothing, so all the nodes it was on get `POINTER_OUT`, and none
    // gets an up or a tap.
    const Path now = touch.phase == TouchPhase::Cancelled ? Path{} : _clipsAt(touch.position);
    for (const Weak<Node>& node : std::exchange(contact.overPath, now)) {
        if (node && !holds(now, node.get())) node->dispatch(POINTER_OUT, touch);
    }
    if (touch.phase != TouchPhase::Ended || now.empty()) return;

    if (now.front()) now.front()->bubble(POINTER_UP, touch);
    // Paths run from the innermost node outwards, so the first match is the closest common one: a
    // press on one button and a lift on its neighbour tap the panel that holds both.
    const auto tapped =
        std::ranges::find_if(now, [&](const Weak<Node>& node) { return holds(contact.downPath, node.get()); });
    if (tapped != now.end()) (*tapped)->bubble(POINTER_TAP, touch);
}

void TouchProcessor::_tellStage(Contact& contact, Touch touch) {
    const Path path = contact.stagePath;
    if (path.empty()) return;
    if (!_stage.started() || !_stage.touchable()) {
        // `touch` is this method's own copy, so only the stage hears of a cancel. With the path
        // cleared it hears nothing more, while the clip layer still follows the finger.
        touch.phase = TouchPhase::Cancelled;
        contact.stagePath.clear();
    }

    // When the target has left the stage, the ancestors that it left behind still have to hear how the touch goes on.
    const auto onStage = std::ranges::find_if(path, [](const Weak<Node>& node) { return node && node->onStage(); });
    if (onStage != path.begin() && path.front()) path.front()->bubble(TOUCH, touch);
    if (onStage != path.end() && *onStage) (*onStage)->bubble(TOUCH, touch);
}

}  // namespace platform
