/*
 * Plays movements by posing a flat row of slots, one for each part of the rig. `gotoAndPlay` only
 * records what to play; `advanceTime` moves the frame on, has `_pose` place and sort the slots,
 * advances the child armatures, and lets `_report` send events for the frames just passed. One
 * index serves throughout: `_slots[i]` shows `_poses[i]` of `_rig.parts[i]`. `_rig` and
 * `_movement` point into data that `_skeletons` keeps alive, so they must not be read once it is
 * released.
 */
#include "platform/skeleton/armature.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/display/image.h"
#include "platform/skeleton/armature_factory.h"

namespace platform {
namespace {

/// Deeper than any real rig: one that contains itself stops here.
constexpr int MAX_NESTING = 8;
// Added steps miss whole frames by rounding: ten steps of 0.1 come to slightly less than 1, and
// still have to count as frame 1.
constexpr double FRAME_TOLERANCE = 1e-6;
// Below frame 0, so that a label on frame 0 counts as passed in the first step.
constexpr double BEFORE_THE_START = -1;

}  // namespace

/// What one bone shows. Slots are siblings whatever their bones' ancestry, so that any can be drawn in front of any
/// other.
class Armature::Slot : public Container {
public:
    Slot(const RigPart& part, const TextureAtlas& atlas) : _part(part) {
        for (const Look& look : part.looks) _looks.push_back(atlas.getTexture(look.picture));
        if (!_looks.empty()) _image = add<Image>(Texture());
    }

    Matrix matrix() const override { return bone; }

    void showLook(int look) {
        if (!_image || look == _shownLook) return;
        _shownLook = look;
        // A look outside the list, such as -1, hides the image.
        _image->setAbsent(look < 0 || look >= std::ssize(_looks));
        if (_image->absent()) return;
        const Rect& box = _part.looks[look].box;
        _image->setTexture(_looks[look]);
        _image->resize(box.width, box.height);
        _image->setPosition(box.topLeft());
    }

    Matrix bone;
    std::shared_ptr<Armature> child;

protected:
    void _dispose() override {
        _looks.clear();
        Container::_dispose();
    }

private:
    const RigPart& _part;  // used only while the armature, which keeps the rig, is posing the slot
    std::vector<Texture> _looks;
    std::shared_ptr<Image> _image;
    // Empty until the first call of `showLook`, so that even a first look of -1 takes effect.
    std::optional<int> _shownLook;
};

Armature::Armature(std::shared_ptr<const Skeletons> skeletons, const Rig& rig, int nesting)
    : _skeletons(std::move(skeletons)),
      _rig(rig),
      _name(rig.name),
      _slotHolder(_display->add<Container>()),
      _poses(rig.restPoses()) {
    if (nesting > MAX_NESTING) throw Error("{}: the armature {} contains itself", _skeletons->fileName, rig.name);
    // Nested armatures sit inside the outermost one and inherit its scale; scaling them too would
    // apply it twice.
    if (nesting == 0) _slotHolder->setScale(_skeletons->scale);

    for (const RigPart& part : rig.parts) {
        const auto slot = _slots.emplace_back(_slotHolder->add<Slot>(part, *_skeletons->atlas));
        if (part.kind != RigPart::Kind::Nested) continue;
        const Rig* nested = _skeletons->find(part.nested);
        if (!nested) throw Error("{}: there is no armature {}", _skeletons->fileName, part.nested);
        slot->child = make<Armature>(_skeletons, *nested, nesting + 1);
        slot->addChild(slot->child->display());
    }
    // There is no movement yet, so this shows the rest poses.
    _pose();
}

std::vector<std::shared_ptr<Armature>> Armature::childArmatures() const {
    std::vector<std::shared_ptr<Armature>> children;
    for (const auto& slot : _slots) {
        if (slot->child) children.push_back(slot->child);
    }
    return children;
}

void Armature::gotoAndPlay(std::string_view movement, double fadeIn, double duration) {
    if (disposed()) return;
    const Movement* next = _rig.movement(movement);
    if (!next) return log::error("ERROR : Armature : gotoAndPlay > '{}' has no movement '{}'", _rig.name, movement);

    const double ownBlend = static_cast<double>(next->blendFrames) / FRAME_RATE;
    // The first movement has no earlier one to blend from and starts at once.
    _blendSeconds = !_movement ? 0 : (fadeIn < 0 ? ownBlend : fadeIn);
    _blendElapsed = 0;
    // These may themselves be halfway through a blend, so an interrupted blend goes on from what
    // is on show, without a jump.
    _blendFrom = _poses;
    _movement = next;
    // A movement of 30 frames that is to last 2 s runs at 15 frames per second.
    _framesPerSecond = duration > 0 ? next->frames / duration : FRAME_RATE;
    _frame = 0;
    _reportedFrame = BEFORE_THE_START;
    _playing = true;
    _stopped = false;
    // Makes the next `advanceTime` pose the slots even if it is given 0 seconds.
    _posed = false;
    ++_run;

    for (const auto& child : childArmatures()) {
        const auto& own = child->_rig.movements;
        if (child->hasMovement(movement)) {
            child->gotoAndPlay(movement, fadeIn, duration);
        } else if (!own.empty() && !child->playing()) {
            // A child without this movement is left alone while it plays something; otherwise it
            // starts its first one, with that movement's own timing.
            child->gotoAndPlay(own.front().name);
        }
    }
}

void Armature::play() {
    _stopped = false;
    // A movement without a loop that has reached its end stays there; only `gotoAndPlay` starts it
    // again.
    _playing = _movement && (_movement->loops || _frame < _movement->frames);
}

std::string_view Armature::movementID() const {
    return _movement ? std::string_view(_movement->name) : std::string_view();
}

void Armature::advanceTime(double seconds) {
    if (disposed() || !_movement) return;
    // A handler called during this step may let go of the last other reference.
    const auto self = keepAlive();
    const bool moves = _playing && seconds > 0;
    if (moves) {
        _frame += seconds * _framesPerSecond;
        _blendElapsed += seconds;
        // Lands exactly on the last frame, so that the comparisons with `frames` in `_pose` and
        // `play` hold.
        if (!_movement->loops && _frame >= _movement->frames - FRAME_TOLERANCE) _frame = _movement->frames;
    }
    if (moves || !_posed) _pose();
    // Children are advanced even when this armature's own movement has ended. After `stop` they
    // get 0, which still lets them show a pose that is due.
    for (const auto& child : childArmatures()) child->advanceTime(_stopped ? 0 : seconds);
    if (moves && !disposed()) _report(std::exchange(_reportedFrame, _frame), _frame);
}

void Armature::_dispose() {
    for (const auto& child : childArmatures()) child->dispose();
    _display->dispose();
    _slots.clear();
    // Points into the rig, which may be freed with `_skeletons` below.
    _movement = nullptr;
    _playing = false;
    _skeletons.reset();
    userData.reset();
    EventDispatcher::_dispose();
}

void Armature::_pose() {
    if (_movement) {
        // Frame 65 of a loop of 30 frames is posed as frame 5.
        _poses = _rig.posesAt(*_movement, _movement->loops ? std::fmod(_frame, _movement->frames) : _frame);
        const bool ended = !_movement->loops && _frame >= _movement->frames;
        // At its end a movement shows its last pose unmixed, even if the blend was to last longer.
        if (_blendElapsed < _blendSeconds && !ended) {
            const double blend = _blendElapsed / _blendSeconds;
            for (size_t i = 0; i < _poses.size(); ++i) _poses[i] = _blendFrom[i].mixed(_poses[i], blend);
        }
    }

    for (size_t i = 0; i < _slots.size(); ++i) {
        const RigPart& part = _rig.parts[i];
        const Slot* parent = part.parent == RigPart::NO_PARENT ? nullptr : _slots[part.parent].get();
        const Matrix local = _poses[i].matrix(part.pivot);
        // A parent has to stand before its children in the rig's parts, since its matrix must
        // already be the one for this step.
        _slots[i]->bone = parent ? parent->bone * local : local;
        // Slots are siblings and inherit nothing from each other, so the parent's alpha is
        // multiplied in: 0.5 under 0.5 gives 0.25.
        _slots[i]->setAlpha(_poses[i].alpha * (parent ? parent->alpha() : 1));
        _slots[i]->showLook(_poses[i].look);
    }
    _sortSlots();
    _posed = true;
}

void Armature::_sortSlots() {
    std::vector<int> depths(_poses.size());
    for (size_t i = 0; i < depths.size(); ++i) depths[i] = _poses[i].z;
    if (depths == _depths) return;

    _depths = std::move(depths);
    std::vector<size_t> order(_slots.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal depths keep the order of the parts: depths 2, 0, 2 give the order 1, 0, 2.
    std::ranges::stable_sort(order, {}, [this](size_t i) { return _depths[i]; });
    for (const size_t i : order) _slotHolder->addChild(_slots[i]);
}

/// Tells of what lies after `from`, up to and including `to`.
void Armature::_report(double from, double to) {
    const Movement& movement = *_movement;
    const auto skeletons = _skeletons;  // a handler may dispose of the armature
    const auto passed = [&](double frame) { return frame > from + FRAME_TOLERANCE && frame <= to + FRAME_TOLERANCE; };
    const auto interrupted = [this, run = _run] { return disposed() || _run != run; };

    // A step may cross several laps. From frame 28 to 63 of a 30-frame loop, laps 0 to 2 are
    // searched: a label on frame 5 is reported once, at 35, and the loop completes at 30 and 60.
    const int firstLap = movement.loops ? static_cast<int>(std::max(from, 0.0) / movement.frames) : 0;
    const int lastLap = movement.loops ? static_cast<int>((to + FRAME_TOLERANCE) / movement.frames) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const double start = static_cast<double>(lap) * movement.frames;
        for (const Label& label : movement.labels) {
            if (passed(start + label.frame)) dispatch(MOVEMENT_FRAME, label.name);
            if (interrupted()) return;
        }
        if (!passed(start + movement.frames)) continue;
        // Cleared before the event goes out, so that a handler finds the armature at rest and can
        // start the next movement.
        if (!movement.loops) _playing = false;
        dispatch(movement.loops ? LOOP_COMPLETE : COMPLETE, movement.name);
        if (interrupted()) return;
    }
}

}  // namespace platform
