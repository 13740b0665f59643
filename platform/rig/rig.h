#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/geometry.h"
#include "platform/core/picture.h"

namespace platform {

/// Where a part stands, in its parent's coordinates.
struct Pose {
    static constexpr int NO_LOOK = -1;

    double x = 0;  ///< how far its pivot has moved from where it was drawn
    double y = 0;
    double degrees = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    int look = 0;  ///< which of its pictures it shows
    int z = 0;     ///< higher is nearer; equal ones are painted in the order of the parts

    Matrix matrix(Point pivot) const {
        return Matrix::placement(pivot + Point{x, y}, scaleX, scaleY, toRadians(degrees), pivot);
    }
    /// The pose `t` of the way to `other`. What cannot be mixed, the look and the depth, is already the other's.
    Pose mixed(const Pose& other, double t) const;
};

/// One picture that a part can show.
struct Look {
    std::string name;
    std::string picture;  ///< a region of the skeleton's atlas, or the stem of a symbol's picture files
    Rect box;             ///< what the picture covers, in the part's coordinates
};

struct RigPart {
    enum class Kind {
        Plain,   ///< shows one of its `looks`, or nothing
        Nested,  ///< an instance of the armature or symbol called `nested`
        Rect,    ///< `box`, filled with `color`
        Text,    ///< a text field of the size of `box`
    };
    static constexpr int NO_PARENT = -1;

    std::string name;  ///< empty when nothing refers to it
    Kind kind = Kind::Plain;
    int parent = NO_PARENT;  ///< always an earlier part
    Point pivot;
    Pose rest;
    std::vector<Look> looks;
    std::string nested;

    // For symbols only.
    int firstFrame = 0;  ///< it is there from this frame to `lastFrame`; 0 means on every frame
    int lastFrame = 0;
    std::string mask;      ///< the sibling through which it is seen
    double sliceLeft = 0;  ///< how much of the picture does not stretch, in the part's coordinates
    double sliceRight = 0;
    Rect box;
    Color color = BLACK;
    double fontSize = 0;
    std::string align;  ///< "left", "center" or "right"
    bool wrap = false;
};

/// How one number of one part changes. Values are final: the rest pose is already part of them.
struct Track {
    enum class Property { X, Y, Degrees, ScaleX, ScaleY, Alpha, Look, Z };
    struct Key {
        double frame = 0;
        double value = 0;
        Ease ease = Ease::Linear;  ///< of the way to this key
    };

    int part = 0;
    Property property = Property::X;
    std::vector<Key> keys;  ///< at least one, in order

    double valueAt(double frame) const;
};

struct Label {
    int frame = 0;
    std::string name;
};

/// An armature's movements run from frame 0 to `frames`. A symbol has exactly one, its timeline, from 1 to `frames`.
struct Movement {
    std::string name;
    int frames = 1;
    bool loops = false;
    int blendFrames = 0;
    std::vector<Track> tracks;
    std::vector<Label> labels;  ///< in order
};

/// A tree of parts and its movements: what armatures and clip symbols are both made from.
struct Rig {
    std::string name;
    std::string className;  ///< of a symbol; empty for the class of its own name, or a plain clip
    std::vector<RigPart> parts;
    std::vector<Movement> movements;

    const Movement* movement(std::string_view movementName) const;
    std::vector<Pose> restPoses() const;
    /// One pose for each part.
    std::vector<Pose> posesAt(const Movement& movement, double frame) const;
};

}  // namespace platform
