/*
 * Works out where the parts of a rig stand at a given frame. `posesAt` starts from the rest poses
 * and lets each track overwrite one number of one part with its `valueAt`. Poses stay in the order
 * of `parts`, which is what a track's `part` indexes.
 */
#include "platform/rig/rig.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void set(Pose& pose, Track::Property property, double value) {
    using enum Track::Property;
    switch (property) {
        case X: pose.x = value; break;
        case Y: pose.y = value; break;
        case Degrees: pose.degrees = value; break;
        case ScaleX: pose.scaleX = value; break;
        case ScaleY: pose.scaleY = value; break;
        case Alpha: pose.alpha = value; break;
        case Look: pose.look = static_cast<int>(value); break;
        case Z: pose.z = static_cast<int>(value); break;
    }
}

}  // namespace

Pose Pose::mixed(const Pose& other, double t) const {
    // Lies from -180 to 180, so 350 to 10 degrees turns by +20 and is at 360 halfway, not at 180.
    const double shortestTurn = std::remainder(other.degrees - degrees, 360.0);
    return {std::lerp(x, other.x, t),
            std::lerp(y, other.y, t),
            degrees + shortestTurn * t,
            std::lerp(scaleX, other.scaleX, t),
            std::lerp(scaleY, other.scaleY, t),
            std::lerp(alpha, other.alpha, t),
            other.look,
            other.z};
}

double Track::valueAt(double frame) const {
    // The first key after `frame`, so the span divided by below is never zero, and of two keys on
    // one frame the later counts. Before the first key its value holds, and after the last key
    // that one's.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || property == Property::Look || property == Property::Z) return last.value;
    return std::lerp(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

const Movement* Rig::movement(std::string_view movementName) const {
    const auto found = std::ranges::find(movements, movementName, &Movement::name);
    // The pointer is into `movements` and lasts only while that vector is left unchanged.
    return found == movements.end() ? nullptr : &*found;
}

std::vector<Pose> Rig::restPoses() const {
    std::vector<Pose> poses(parts.size());
    std::ranges::transform(parts, poses.begin(), &RigPart::rest);
    return poses;
}

std::vector<Pose> Rig::posesAt(const Movement& movement, double frame) const {
    std::vector<Pose> poses = restPoses();
    for (const Track& track : movement.tracks) set(poses[track.part], track.property, track.valueAt(frame));
    return poses;
}

}  // namespace platform
