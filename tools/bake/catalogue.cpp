/*
 * Reads the .art scripts of a project and works out the regions, figures and drawings they
 * describe. The first lookup reads all scripts; later ones use the kept statements. A figure is
 * built once, by readFigure, which gets this catalogue as its source for other figures, and is
 * then kept by its statement's address. Drawings come from Arabic text, a posed figure or an SVG,
 * and posing calls itself for nested figures. What cannot be found or is written wrongly ends in
 * an exception.
 */
#include "tools/bake/catalogue.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/bake/figure_reader.h"
#include "tools/bake/raster.h"

namespace bake {

// Kinds other than the three set up here throw. The entries do not change after the first reading,
// so the addresses of their statements can serve as keys for the figures.
const Catalogue::Entries& Catalogue::entries(const std::string& kind) {
    if (!_entries.empty()) return _entries.at(kind);
    _entries = {{"atlas", {}}, {"skeletons", {}}, {"symbol", {}}};
    const Path root = _project / "art";
    for (const Path& file : filesBelow(root, ".art")) {
        for (const Statement& statement : readScript(root, file.lexically_relative(root))) {
            if (!_entries.contains(statement.keyword()))
                statement.fail("expected atlas, skeletons or symbol, not '{}'", statement.keyword());
            // A duplicate leaves the first entry in place, and the message points to it. Names are
            // unique within a kind only: an atlas and a symbol may share one.
            const auto [entry, isNew] = _entries[statement.keyword()].emplace(statement.word(1), statement);
            if (!isNew) statement.fail("'{}' is already made at {}", statement.word(1), entry->second.where);
        }
    }
    return _entries.at(kind);
}

std::vector<Region> Catalogue::atlas(const std::string& name) {
    std::vector<Region> regions;
    for (const Statement& line : _entry("atlas", name).children) {
        line.allowOnly("zoom recolor armature movement frame size color width box");
        auto drawing = drawingOf(line, line.number("zoom", 1));
        if (!drawing || (line.keyword() != "region" && line.keyword() != "arabic"))
            line.fail("write: region NAME DRAWING");
        // Only a box with a positive width replaces the one the drawing already has.
        if (const auto box = line.numbers("box", 4); box[2] > 0) drawing->box = Rect{box[0], box[1], box[2], box[3]};
        if (std::ranges::count(regions, line.word(1), &Region::name) > 0)
            line.fail("the region '{}' is there twice", line.word(1));
        regions.push_back({line.word(1), std::move(*drawing), line.flag("tile")});
    }
    return regions;
}

// The pointers stay good as long as the catalogue, since a map does not move its values when
// others are added.
std::vector<const Figure*> Catalogue::skeletons(const std::string& file) {
    std::vector<const Figure*> figures;
    for (const Statement& line : _entry("skeletons", file).children) {
        if (line.keyword() != "armature") line.fail("expected armature, not '{}'", line.keyword());
        figures.push_back(&_figure(line, file));
    }
    return figures;
}

const Figure& Catalogue::armature(const std::string& file, const std::string& name) {
    for (const Statement& line : _entry("skeletons", file).children) {
        if (line.word(1) == name) return _figure(line, file);
    }
    throw Error("{} has no armature '{}'", file, name);
}

const Figure& Catalogue::symbol(const std::string& name) { return _figure(_entry("symbol", name), ""); }

// Places each part by its parent's place and its own pose, then draws the visible ones in order of
// z. A parent must come before its children in the rig, as its place and alpha are read when
// theirs are worked out. Without a movement, the rest poses are used.
Drawing Catalogue::pose(const Figure& figure, const Movement* movement, double frame) {
    const auto& parts = figure.rig.parts;
    auto poses = movement ? figure.rig.posesAt(*movement, frame) : figure.rig.restPoses();
    std::vector<Matrix> places;
    for (size_t i = 0; i < parts.size(); ++i) {
        const RigPart& part = parts[i];
        const bool isRoot = part.parent == RigPart::NO_PARENT;
        // The content is enlarged by the units per drawing unit before its pose applies, and the
        // root shrinks the result again. With 2 units, a drawing 10 wide is placed in the rig as
        // 20 wide and comes out 10 wide, if the poses do not scale it.
        const double shrink = 1 / figure.unitsPerDrawingUnit();
        places.push_back((isRoot ? Matrix::scaling(shrink, shrink) : places[part.parent]) *
                         poses[i].matrix(part.pivot));
        // Alpha multiplies down the tree: 0.5 in a part at 0.5 gives 0.25. A hidden parent thus
        // hides its children.
        if (!isRoot) poses[i].alpha *= poses[part.parent].alpha;
        // A first frame of 0 sets no limit. From 3 to 5, the part shows at frame 5.9 and is gone
        // at 6, so the last frame counts in full.
        if (part.firstFrame > 0 && (frame < part.firstFrame || frame >= part.lastFrame + 1)) poses[i].alpha = 0;
    }

    std::vector<size_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    // Later markup covers earlier markup, so low z comes first. The sort is stable, to keep parts
    // of equal z in the rig's order.
    std::ranges::stable_sort(order, {}, [&](size_t i) { return poses[i].z; });
    Drawing whole;
    for (const size_t i : order) {
        // A zero determinant means the part is squashed to a line or a point, which leaves nothing
        // to draw.
        if (poses[i].alpha <= 0 || places[i].a * places[i].d == places[i].b * places[i].c) continue;
        Drawing content = _contentOf(figure, i, poses[i], movement, frame);
        if (const auto& box = content.box) {
            // The clip's id is made from its outline, so clips of different boxes keep apart in
            // the joined markup, and equal ids mean equal clips. A box 10 by 5 at the origin gives
            // "M0 0H10V5H0z".
            const std::string outline =
                fmt::format("M{} {}H{}V{}H{}z", box->x, box->y, box->right(), box->bottom(), box->x);
            content.markup =
                fmt::format(R"svg(<clipPath id="b{0}"><path d="{1}"/></clipPath><g clip-path="url(#b{0})">{2}</g>)svg",
                            digest(outline), outline, content.markup);
        }
        const double enlarge = figure.unitsPerDrawingUnit();
        whole.markup += content.transformed(places[i] * Matrix::scaling(enlarge, enlarge), poses[i].alpha).markup;
    }
    return whole;
}

// Gives nothing if the statement names no drawing, and leaves it to the caller to complain. Errors
// met on the way are raised again through the statement, to tie them to it.
std::optional<Drawing> Catalogue::drawingOf(const Statement& statement, double zoom, double unitsPerDrawingUnit) {
    try {
        const auto drawing = _plainDrawingOf(statement, unitsPerDrawingUnit);
        if (!drawing) return std::nullopt;
        // A negative horizontal scale mirrors the drawing about x = 0.
        return drawing->transformed(Matrix::scaling(statement.flag("flip") ? -zoom : zoom, zoom));
    } catch (const Error& error) {
        statement.fail("{}", error.what());
    }
}

const Statement& Catalogue::_entry(const std::string& kind, const std::string& name) {
    if (!entries(kind).contains(name)) throw Error("there is no {} '{}'", kind, name);
    return entries(kind).at(name);
}

const Figure& Catalogue::_figure(const Statement& statement, const std::string& file) {
    // Must come before the check below, as finished statements also remain in the set of those
    // under way.
    if (_figures.contains(&statement)) return _figures[&statement];
    // Being asked for a figure that is still being read means that it nests itself, directly or
    // through others. Without this, the reading would never end.
    if (!_underWay.insert(&statement).second) statement.fail("'{}' contains itself", statement.word(1));
    Figure figure = readFigure(*this, statement, file);
    return _figures[&statement] = std::move(figure);
}

std::optional<Drawing> Catalogue::_plainDrawingOf(const Statement& statement, double unitsPerDrawingUnit) {
    // Size and width are divided into drawing units: size 24 at 0.5 units per drawing unit gives
    // 48.
    if (statement.keyword() == "arabic") {
        return arabicText(_arabicText(statement), statement.number("size", 24) / unitsPerDrawingUnit,
                          statement.number("width", 4000) / unitsPerDrawingUnit, statement.option("color", "#ffffff"));
    }
    // "file:name" splits at the first colon. An armature option without a colon is passed over,
    // and the statement may still name an SVG.
    if (const std::string name = statement.option("armature"); name.find(':') != std::string::npos) {
        const Figure& figure = armature(name.substr(0, name.find(':')), name.substr(name.find(':') + 1));
        const Movement* movement = figure.rig.movement(statement.option("movement"));
        // A movement that was asked for must exist; if none was, and none is found, the figure is
        // drawn at rest.
        if (!movement && statement.options.contains("movement"))
            throw Error("{} has no movement '{}'", name, statement.option("movement"));
        return pose(figure, movement, statement.number("frame", 0));
    }
    // Searches for ".svg" anywhere in the word, since an ID may follow the file, as in a.svg#b.
    if (statement.words.size() < 3 || statement.words[2].find(".svg") == std::string::npos) return std::nullopt;
    return _drawings.get(statement.words[2], statement.option("recolor"));
}

Drawing Catalogue::_contentOf(const Figure& figure, size_t index, const Pose& partPose, const Movement* movement,
                              double frame) {
    const RigPart& part = figure.rig.parts[index];
    // Back to drawing units, because pose enlarges the content again.
    const Rect box = part.box * (1 / figure.unitsPerDrawingUnit());
    const std::string rect =
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}")", box.x, box.y, box.width, box.height);
    if (part.kind == RigPart::Kind::Rect) return {fmt::format(R"({} fill="#{:06x}"/>)", rect, part.color)};
    // Text is not drawn, only a dashed outline of the box it has to fit.
    if (part.kind == RigPart::Kind::Text)
        return {fmt::format(R"({} fill="none" stroke="#{:06x}" stroke-dasharray="2"/>)", rect, part.color)};
    if (part.kind == RigPart::Kind::Plain) {
        const auto& looks = figure.drawings[index];
        // A look outside the list, such as -1, draws nothing.
        return partPose.look >= 0 && partPose.look < std::ssize(looks) ? looks[partPose.look] : Drawing{};
    }
    // A figure without a file finds its nested figures among the symbols, any other in its own
    // skeletons file.
    const Figure& nested = figure.file.empty() ? symbol(part.nested) : armature(figure.file, part.nested);
    // The nested figure plays its movement of the same name, or else its first one. Without any,
    // it rests.
    const Movement* own = movement ? nested.rig.movement(movement->name) : nullptr;
    if (!own && !nested.rig.movements.empty()) own = &nested.rig.movements.front();
    // Figures without a file count frames from 1, the others from 0. With 12 frames, frame 13
    // wraps to 1 + 12 mod 12 = 1 in the former, and to 13 mod 12 = 1 in a looping movement of the
    // latter. Where nothing loops, the frame is passed on as it is.
    const double first = figure.file.empty() ? 1 : 0;
    return pose(nested, own,
                own && (own->loops || figure.file.empty()) ? first + std::fmod(frame - first, own->frames) : frame);
}

std::string Catalogue::_arabicText(const Statement& statement) {
    const Path file = _project / "assets/data/tobbler_translations.xml";
    if (!_translations) _translations = XmlNode::parse(readText(file), file.string());
    for (const XmlNode* language : _translations->elements("language")) {
        for (const XmlNode* entry : language->elements("trans")) {
            if (language->find("id") != "ar" || entry->find("id") != statement.word(2)) continue;
            std::string text = entry->text();
            // The file writes a line break as a backslash and an n. Each round replaces one, so
            // the search ends when none is left.
            for (size_t at = 0; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
            return text;
        }
    }
    throw Error("there is no Arabic text '{}'", statement.word(2));
}

}  // namespace bake
