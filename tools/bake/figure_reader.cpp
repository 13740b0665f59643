/*
 * Builds a figure, with its rig and drawings, from a tree of parsed statements. The parts are read
 * first and flattened into one list in which a parent comes before its children, with an entry of
 * drawings for each part at the same index. Movements follow in a second pass, because most keys
 * are written relative to a part's rest pose. A figure without a file is a symbol and gets one
 * nameless timeline; one with a file is an armature with named movements. Mistakes are reported
 * through the statement they stand in.
 */
#include "tools/bake/figure_reader.h"

#include <algorithm>

namespace bake {
namespace {

using Property = Track::Property;

bool isPart(const Statement& line) {
    const auto& word = line.keyword();
    // Keys for a part that is itself called "rect" or "text" begin like a part; a colon in the
    // third word, as in "rect x 1:5", tells them apart.
    const bool isTrack = line.words.size() > 2 && line.words[2].find(':') != std::string::npos;
    return !isTrack && (word == "part" || word == "rect" || word == "text" || word == "arabic");
}

Color colorOf(const Statement& line) {
    std::string hex = line.option("color", "#000000");
    // Doubles the digits of the short form: "#fa3" is read as 0xffaa33.
    if (hex.size() == 4) hex = fmt::format("#{0}{0}{1}{1}{2}{2}", hex[1], hex[2], hex[3]);
    return static_cast<Color>(line.toNumber(hex.starts_with('#') ? "0x" + hex.substr(1) : hex));
}

Ease easeOf(const Statement& line, const std::string& name) {
    const auto* found = std::ranges::find(EASE_NAMES, name);
    if (found == EASE_NAMES.end()) line.fail("there is no ease '{}'", name);
    // The position in EASE_NAMES is the value of the enum, so the two must keep the same order.
    return static_cast<Ease>(found - EASE_NAMES.begin());
}

class FigureReader {
public:
    // An empty `file` is what marks a symbol throughout this class.
    FigureReader(FigureSource& source, const std::string& file) : _source(source), _figure{.file = file} {}

    Figure read(const Statement& top) {
        top.allowOnly("class frames");
        _figure.rig = {top.word(1), top.option("class")};
        // Goes through all the parts before any keys, so keys may be written above the parts they
        // move.
        for (const Statement& line : top.children) {
            if (isPart(line)) _readPart(line, RigPart::NO_PARENT, {});
        }
        if (_figure.file.empty()) {
            _readTimeline(top);
        } else {
            _readMovements(top);
        }
        // Moves the result out, so a reader serves for one figure.
        return std::move(_figure);
    }

private:
    /// What the enclosing parts have made of the units.
    struct Units {
        // Multiplies from part to part: a zoom of 2 inside one of 1.5 makes 3.
        double zoom = 1;
        double perNumber = 1;  ///< the rig's units to one that is written

        double length() const { return zoom * perNumber; }
    };

    void _readPart(const Statement& line, int parent, Units outer) {
        line.allowOnly(
            "zoom recolor armature movement frame symbol pivot at rot scale sx sy alpha z look frames mask slice box "
            "color size align width");
        // `outer` is a copy, so "logical" holds for this part and those inside it, but not for its
        // siblings.
        if (line.flag("logical")) outer.perNumber = _figure.unitsPerDrawingUnit();
        const Units units{outer.zoom * line.number("zoom", 1), outer.perNumber};
        const auto pivot = line.numbers("pivot", 2);
        const auto at = line.numbers("at", 2);
        const auto slice = line.numbers("slice", 2);
        const double scale = line.number("scale", 1);
        // Slices are measured on the drawing, so they follow the zoom but not `perNumber`.
        const double drawingUnit = units.zoom * _figure.unitsPerDrawingUnit();

        // The name "_" leaves a part nameless. The pivot lies inside the part and takes its zoom;
        // "at" is a place in the parent and does not. With a zoom of 2, a pivot of 5 becomes 10
        // while an "at" of 5 stays 5, given plain units outside.
        RigPart part{.name = line.word(1) == "_" ? "" : line.word(1),
                     .parent = parent,
                     .pivot = Point{pivot[0], pivot[1]} * units.length(),
                     .rest = {at[0] * outer.length(), at[1] * outer.length(), line.number("rot", 0),
                              scale * line.number("sx", 1), scale * line.number("sy", 1), line.number("alpha", 1), 0,
                              static_cast<int>(line.number("z", 0))},
                     .mask = line.option("mask"),
                     .sliceLeft = slice[0] * drawingUnit,
                     .sliceRight = slice[1] * drawingUnit};
        _readFrames(line, part);
        // Adds the entry of drawings even for a part that has none, which keeps the two lists in
        // step. It has to come before the children are read.
        _readContent(line, units, part, _figure.drawings.emplace_back());
        // Looks are found by name among those that _readContent has just added.
        if (line.options.contains("look")) part.rest.look = _lookNamed(line, part, line.option("look"));

        const int index = static_cast<int>(_figure.rig.parts.size());
        _figure.rig.parts.push_back(std::move(part));
        // Keys for x and y move the part within its parent, so they are measured like "at",
        // without the part's own zoom.
        _keyLengths.push_back(outer.length());
        for (const Statement& child : line.children) {
            // Looks among the children are passed over here, since _readContent has read them.
            if (isPart(child))
                _readPart(child, index, units);
            else if (child.keyword() != "look")
                child.fail("a part holds parts and looks, not '{}'", child.keyword());
        }
    }

    static void _readFrames(const Statement& line, RigPart& part) {
        const auto range = split(line.option("frames"), ".");
        if (range.empty()) return;
        // A single number is both front and back, so "5" means that one frame.
        part.firstFrame = static_cast<int>(line.toNumber(range.front()));
        part.lastFrame = static_cast<int>(line.toNumber(range.back()));
    }

    void _readContent(const Statement& line, Units units, RigPart& part, std::vector<Drawing>& drawings) {
        if (line.keyword() == "rect" || line.keyword() == "text") return _readBox(line, units, part);
        const auto addLook = [&](const Statement& source, const std::string& name, double zoom) {
            auto drawing = _source.drawingOf(source, zoom, _figure.unitsPerDrawingUnit() / units.perNumber);
            if (!drawing) return false;
            // The look refers to its drawing by identity; the drawing itself goes to the same
            // position in `drawings`.
            part.looks.push_back({name, drawing->identity()});
            drawings.push_back(std::move(*drawing));
            return true;
        };
        // The part's own drawing is a look with an empty name and comes first, so it has index 0
        // when there is one.
        const bool drawn = addLook(line, "", units.zoom);
        for (const Statement& child : line.children) {
            if (child.keyword() == "look" && !addLook(child, child.word(1), units.zoom * child.number("zoom", 1)))
                child.fail("write: look NAME DRAWING");
        }
        // A part with a drawing of its own is not looked at for a nested figure.
        if (drawn) return;

        if (line.flag("flip")) part.rest.scaleX = -part.rest.scaleX;
        part.nested = line.option(_figure.file.empty() ? "symbol" : "armature");
        // With neither drawing nor nested figure the part stays as a holder for its children and
        // looks.
        if (part.nested.empty()) return;
        _checkNested(line, part.nested);
        part.kind = RigPart::Kind::Nested;
        // A nested figure has its own measurements, so the zoom reaches it through the scale.
        part.rest.scaleX *= units.zoom;
        part.rest.scaleY *= units.zoom;
    }

    static void _readBox(const Statement& line, Units units, RigPart& part) {
        const auto box = line.numbers("box", 4);
        part.kind = line.keyword() == "rect" ? RigPart::Kind::Rect : RigPart::Kind::Text;
        part.box = Rect{box[0], box[1], box[2], box[3]} * units.length();
        part.color = colorOf(line);
        part.fontSize = line.number("size", 0) * units.length();
        part.align = line.option("align");
        part.wrap = line.flag("wrap");
    }

    // The lookup is made for its error alone, which is raised again here with the place of the
    // line that names the figure.
    void _checkNested(const Statement& line, const std::string& name) {
        try {
            _figure.file.empty() ? _source.symbol(name) : _source.armature(_figure.file, name);
        } catch (const Error& error) {
            line.fail("{}", error.what());
        }
    }

    static int _lookNamed(const Statement& line, const RigPart& part, const std::string& name) {
        const auto found = std::ranges::find(part.looks, name, &Look::name);
        if (found != part.looks.end()) return static_cast<int>(found - part.looks.begin());
        // Checked after the real looks, so a look that is called "none" wins over the word for no
        // look.
        if (name != "none") line.fail("'{}' has no look '{}'", part.name, name);
        return Pose::NO_LOOK;
    }

    void _readTimeline(const Statement& top) {
        Movement timeline{.frames = static_cast<int>(top.number("frames", 1))};
        for (const Statement& line : top.children) {
            // Whatever is not a part counts as keys or a label, so a misspelt part fails in
            // _readKeys as an unknown name.
            if (!isPart(line)) _readKeys(line, timeline);
        }
        _figure.rig.movements.push_back(std::move(timeline));
    }

    void _readMovements(const Statement& top) {
        for (const Statement& line : top.children) {
            if (isPart(line)) continue;
            if (line.keyword() != "movement") line.fail("expected part or movement, not '{}'", line.keyword());
            line.allowOnly("blend");
            Movement movement{line.word(1), static_cast<int>(line.toNumber(line.word(2))), line.flag("loop"),
                              static_cast<int>(line.number("blend", 0))};
            if (movement.frames < 1) line.fail("a movement lasts at least one frame");
            for (const Statement& child : line.children) _readKeys(child, movement);
            _figure.rig.movements.push_back(std::move(movement));
        }
    }

    void _readKeys(const Statement& line, Movement& movement) {
        // A colon in the third word means keys for a part called "label": "label 5 start" is a
        // label, "label x 5:1" is a track.
        if (line.keyword() == "label" && line.word(2).find(':') == std::string::npos) {
            const Label label{static_cast<int>(line.toNumber(line.word(1))), line.word(2)};
            // Keeps the labels sorted by frame; those on the same frame stay in the order they are
            // written.
            movement.labels.insert(std::ranges::upper_bound(movement.labels, label.frame, {}, &Label::frame), label);
            return;
        }
        // One written property may fill several tracks, as "scale" does for both directions.
        static const std::map<std::string, std::vector<Property>> properties{
            {"x", {Property::X}},         {"y", {Property::Y}},       {"rot", {Property::Degrees}},
            {"sx", {Property::ScaleX}},   {"sy", {Property::ScaleY}}, {"scale", {Property::ScaleX, Property::ScaleY}},
            {"alpha", {Property::Alpha}}, {"look", {Property::Look}}, {"z", {Property::Z}}};
        line.allowOnly("ease");
        const auto& parts = _figure.rig.parts;
        if (std::ranges::count(parts, line.keyword(), &RigPart::name) == 0)
            line.fail("there is no part '{}'", line.keyword());
        if (!properties.contains(line.word(1))) line.fail("there is no property '{}'", line.word(1));
        // Parts may share a name. The keys then go to all of them, each measured from its own rest
        // pose.
        for (int part = 0; part < std::ssize(parts); ++part) {
            if (parts[part].name != line.keyword()) continue;
            for (const Property property : properties.at(line.word(1)))
                _addKeys(line, _trackOf(movement, part, property));
        }
    }

    // Several lines for the same part and property add to one track. The reference holds until
    // another track is added, so it is used at once.
    static Track& _trackOf(Movement& movement, int part, Property property) {
        const auto found = std::ranges::find_if(
            movement.tracks, [&](const Track& track) { return track.part == part && track.property == property; });
        return found != movement.tracks.end() ? *found : movement.tracks.emplace_back(Track{part, property});
    }

    void _addKeys(const Statement& line, Track& track) const {
        // Runs at least once, so a line without keys does not pass unnoticed.
        for (size_t i = 2; i < std::max<size_t>(line.words.size(), 3); ++i) {
            const auto pieces = split(line.word(i), ":/");
            // "10:5/inout" is frame 10, value 5 and its ease. Without the third piece the line's
            // own ease applies, or else "inout".
            if (pieces.size() < 2) line.fail("a key is FRAME:VALUE, not '{}'", line.word(i));
            const Track::Key key{line.toNumber(pieces[0]), _valueOf(line, track, pieces[1]),
                                 easeOf(line, pieces.size() > 2 ? pieces[2] : line.option("ease", "inout"))};
            // Keys may be written in any order and are sorted by frame here; on equal frames the
            // later one goes behind.
            track.keys.insert(std::ranges::upper_bound(track.keys, key.frame, {}, &Track::Key::frame), key);
        }
    }

    // Positions and angles add to the rest pose, and scales multiply it, so a flip or a nested
    // zoom survives. With x at rest at 40 and 2 units to a number, a key of 5 gives 50. Alpha and
    // z replace the value at rest, and a look becomes its index.
    double _valueOf(const Statement& line, const Track& track, const std::string& text) const {
        const RigPart& part = _figure.rig.parts[track.part];
        switch (track.property) {
            case Property::X: return part.rest.x + line.toNumber(text) * _keyLengths[track.part];
            case Property::Y: return part.rest.y + line.toNumber(text) * _keyLengths[track.part];
            case Property::Degrees: return part.rest.degrees + line.toNumber(text);
            case Property::ScaleX: return part.rest.scaleX * line.toNumber(text);
            case Property::ScaleY: return part.rest.scaleY * line.toNumber(text);
            case Property::Look: return _lookNamed(line, part, text);
            default: return line.toNumber(text);
        }
    }

    FigureSource& _source;
    Figure _figure;
    std::vector<double> _keyLengths;  ///< for each part, the rig's units to one in its keys
};

}  // namespace

Figure readFigure(FigureSource& source, const Statement& statement, const std::string& file) {
    return FigureReader(source, file).read(statement);
}

}  // namespace bake
