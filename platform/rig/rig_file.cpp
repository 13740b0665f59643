/*
 * Converts rigs to XML text and back. One set of `describe` overloads names the fields of each
 * record, and the `io` passed in decides the direction: `Writer` copies fields out to attributes,
 * `Reader` copies attributes in. Lists recurse, with one child element to an item, so the XML
 * nests as the records do. `Reader` checks single values as it goes, and `readRigFile` then checks
 * what needs the whole rig, such as part indexes and frame order.
 */
#include "platform/rig/rig_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/error.h"
#include "platform/storage/xml.h"

namespace platform {
namespace {

// The bound is 16777216, which an int holds, so a number that passes `Reader::field` can be cast
// to int without overflow.
constexpr double MAX_NUMBER = 1 << 24;
// The position of a name is the value of its enumerator, since `choice` casts between the two. The
// first name is the one left unwritten, so reordering a list changes what existing files mean.
constexpr std::array<std::string_view, 4> KIND_NAMES{"plain", "nested", "rect", "text"};
constexpr std::array<std::string_view, 8> PROPERTY_NAMES{"x", "y", "rot", "sx", "sy", "alpha", "look", "z"};

// Each `describe` lists a record's fields once, for both the reader and the writer, with the value that is left
// unwritten.

void describe(auto& io, Rect& box) {
    io.field("left", box.x, 0.0);
    io.field("top", box.y, 0.0);
    io.field("width", box.width, 0.0);
    io.field("height", box.height, 0.0);
}

void describe(auto& io, Look& look) {
    io.field("name", look.name);
    io.field("picture", look.picture);
    // Passing the same `io` on puts the box's four attributes on the look's own element, not on a
    // child.
    describe(io, look.box);
}

void describe(auto& io, RigPart& part) {
    io.field("name", part.name);
    io.choice("kind", part.kind, KIND_NAMES);
    io.field("parent", part.parent, RigPart::NO_PARENT);
    io.field("pivotX", part.pivot.x, 0.0);
    io.field("pivotY", part.pivot.y, 0.0);
    io.field("x", part.rest.x, 0.0);
    io.field("y", part.rest.y, 0.0);
    io.field("rot", part.rest.degrees, 0.0);
    io.field("sx", part.rest.scaleX, 1.0);
    io.field("sy", part.rest.scaleY, 1.0);
    io.field("alpha", part.rest.alpha, 1.0);
    io.field("look", part.rest.look, 0);
    io.field("z", part.rest.z, 0);
    io.field("nested", part.nested);
    io.field("firstFrame", part.firstFrame, 0);
    io.field("lastFrame", part.lastFrame, 0);
    io.field("mask", part.mask);
    io.field("sliceLeft", part.sliceLeft, 0.0);
    io.field("sliceRight", part.sliceRight, 0.0);
    describe(io, part.box);
    io.field("color", part.color, BLACK);
    io.field("fontSize", part.fontSize, 0.0);
    io.field("align", part.align);
    io.field("wrap", part.wrap, false);
    // The name "look" serves twice: the attribute above is the index of the look at rest, the
    // child elements are the looks themselves. Attributes and children are fetched separately, so
    // they do not clash.
    io.list("look", part.looks);
}

void describe(auto& io, Track::Key& key) {
    io.field("frame", key.frame, 0.0);
    io.field("value", key.value, 0.0);
    io.choice("ease", key.ease, EASE_NAMES);
}

void describe(auto& io, Track& track) {
    io.field("part", track.part, 0);
    io.choice("property", track.property, PROPERTY_NAMES);
    io.list("key", track.keys);
}

void describe(auto& io, Label& label) {
    io.field("frame", label.frame, 0);
    io.field("name", label.name);
}

void describe(auto& io, Movement& movement) {
    io.field("name", movement.name);
    io.field("frames", movement.frames, 1);
    io.field("loops", movement.loops, false);
    io.field("blend", movement.blendFrames, 0);
    io.list("track", movement.tracks);
    io.list("label", movement.labels);
}

void describe(auto& io, Rig& rig) {
    io.field("name", rig.name);
    io.field("class", rig.className);
    io.list("part", rig.parts);
    io.list("movement", rig.movements);
}

void describe(auto& io, RigFile& file) {
    io.field("scale", file.scale, 1.0);
    io.list("rig", file.rigs);
}

struct Writer {
    XmlNode& element;

    void field(const char* name, const std::string& text) {
        if (!text.empty()) element.set(name, text);
    }
    // `Number` is deduced from both arguments, so the usual value must have exactly the field's
    // type: 0 for an int, 0.0 for a double.
    template <class Number>
    void field(const char* name, Number number, Number usual) {
        if (number != usual) element.set(name, static_cast<double>(number));
    }
    void choice(const char* name, auto value, const auto& names) {
        // The first name is never written. `Reader::choice` falls back to it when the attribute is
        // missing.
        if (const auto index = static_cast<size_t>(value); index > 0) element.set(name, std::string(names[index]));
    }
    void list(const char* name, auto& items) {
        for (auto& item : items) {
            // Each child is filled completely before the next is appended, so the reference in
            // `inner` is not used after its siblings grow.
            Writer inner{element.append(name)};
            describe(inner, item);
        }
    }
};

struct Reader {
    const XmlNode& element;
    std::string_view fileName;

    void field(const char* name, std::string& text) const { text = element.attribute(name); }
    template <class Number>
    void field(const char* name, Number& number, Number usual) const {
        const double value = element.number(name, usual);
        // The comparison is negated so that NaN, for which every comparison is false, is refused
        // too. Negative values are refused for unsigned fields, bool among them, before the cast.
        if (!(std::abs(value) <= MAX_NUMBER) || (std::is_unsigned_v<Number> && value < 0)) _reject(name);
        number = static_cast<Number>(value);
    }
    template <class Enum>
    void choice(const char* name, Enum& value, const auto& names) const {
        const auto found = std::ranges::find(names, element.find(name).value_or(names[0]));
        if (found == names.end()) _reject(name);
        // With `KIND_NAMES`, "rect" is found at index 2 and becomes the enumerator of value 2. A
        // name that is not in the list has been refused above.
        value = static_cast<Enum>(found - names.begin());
    }
    void list(const char* name, auto& items) const {
        for (const XmlNode* child : element.elements(name)) {
            Reader inner{*child, fileName};
            describe(inner, items.emplace_back());
        }
    }

    [[noreturn]] void _reject(const char* name) const {
        throw Error("{}: a {} has a bad '{}'", fileName, element.name(), name);
    }
};

// Keys and labels must be in frame order, though several may share a frame. A track without keys
// is refused, while a movement without tracks passes.
bool makesSense(const Movement& movement, int parts) {
    const auto sound = [&](const Track& track) {
        return track.part >= 0 && track.part < parts && !track.keys.empty() &&
               std::ranges::is_sorted(track.keys, {}, &Track::Key::frame);
    };
    return movement.frames >= 1 && std::ranges::all_of(movement.tracks, sound) &&
           std::ranges::is_sorted(movement.labels, {}, &Label::frame);
}

// A parent must come before its children: part 3 may hang from 0, 1 or 2, or from none. This rules
// out cycles, and a single pass in list order meets each parent first.
bool makesSense(const Rig& rig) {
    const int parts = static_cast<int>(rig.parts.size());
    for (int index = 0; index < parts; ++index) {
        if (rig.parts[index].parent < RigPart::NO_PARENT || rig.parts[index].parent >= index) return false;
    }
    return std::ranges::all_of(rig.movements, [&](const Movement& movement) { return makesSense(movement, parts); });
}

}  // namespace

// `describe` takes its records by mutable reference because the reader fills them, so this works
// on its own copy of the file.
std::string writeRigFile(RigFile file) {
    XmlNode root("rigs");
    Writer writer{root};
    describe(writer, file);
    return root.toString();
}

RigFile readRigFile(std::string_view text, std::string_view fileName) {
    const XmlNode root = XmlNode::parse(text, fileName);
    RigFile file;
    Reader reader{root, fileName};
    describe(reader, file);

    // Missing attributes take their usual values, so other XML can get through `describe` as scale
    // 1 with no rigs. The name of the root is what tells it apart.
    if (root.name() != "rigs" || file.scale <= 0) throw Error("{}: not skeleton XML", fileName);
    for (const Rig& rig : file.rigs) {
        if (!makesSense(rig)) throw Error("{}: the rig '{}' makes no sense", fileName, rig.name);
    }
    return file;
}

}  // namespace platform
