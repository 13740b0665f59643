/*
 * Cuts one element out of an SVG file and returns it as markup that stands alone. A Composer made
 * for each request finds the element, copies it recursively with its uses expanded and colours
 * swapped, and gathers gradients and clips under new ids. Effects are applied last, to the
 * finished copy, because their attributes have to be copied and recoloured first. The library
 * parses a file once and keeps it, so the nodes that a Composer walks stay valid.
 */
#include "tools/bake/drawing.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "tools/bake/effects.h"
#include "tools/bake/script.h"

namespace bake {
namespace {

// Counts nested elements as well as uses, so a drawing that reaches itself again through a use
// ends in an error instead of endless recursion.
constexpr int MAX_DEPTH = 100;

/// What a drawing does not take over from its ancestors.
bool isInherited(std::string_view attribute) {
    // The prefixes take in whole families, such as fill-rule, stroke-width and font-size. These
    // are the attributes that _copyStyled collects from ancestors and that a copied svg or symbol
    // keeps.
    return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute.starts_with("font") ||
           attribute == "color" || attribute == "text-anchor" || attribute == "paint-order" ||
           attribute == "letter-spacing" || attribute == "clip-rule";
}

// Brings the spellings of a colour together so that they compare equal: "#FA3" becomes "#ffaa33".
std::string normalColor(std::string color) {
    for (char& digit : color) digit = static_cast<char>(std::tolower(digit));
    return color.size() == 4 && color[0] == '#' ? fmt::format("#{0}{0}{1}{1}{2}{2}", color[1], color[2], color[3])
                                                : color;
}

/// `swaps` holds one list of "#from:#to" for each enclosing `use`, the outermost first, with ";" between them.
std::string recolored(const std::string& value, const std::string& swaps) {
    if (swaps.empty() || !value.starts_with('#')) return value;
    // What follows the first space is kept as it is, since a data-shade value holds a colour and
    // then its shift.
    const size_t length = std::min(value.find(' '), value.size());
    std::string color = normalColor(value.substr(0, length));
    const auto lists = split(swaps, ";");
    // The innermost use changes the drawing first, and the outer ones then see its result. With
    // "#f00:#0f0" inside and "#0f0:#00f" outside, red ends up as #0000ff.
    for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
        const auto colors = split(*list, " ,:\n");
        for (size_t i = 0; i + 1 < colors.size(); i += 2) {
            if (normalColor(colors[i]) != color) continue;
            color = normalColor(colors[i + 1]);
            // The first match ends the list, so swaps within one list do not chain and "#f00:#00f
            // #00f:#f00" exchanges two colours.
            break;
        }
    }
    return color + value.substr(length);
}

// A data-box comes first; a viewBox counts just on the file's outermost element. Anything other
// than four numbers means that there is no box.
std::optional<Rect> boxOf(const pugi::xml_node& element) {
    const auto numbers =
        numbersIn(element.attribute("data-box")
                      .as_string(element.parent() == element.root() ? element.attribute("viewBox").value() : ""));
    if (numbers.size() != 4) return std::nullopt;
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

Drawing Drawing::transformed(const Matrix& m, double alpha) const {
    // Returning the drawing untouched also keeps its identity, which an extra group would change.
    if (m == Matrix{} && alpha == 1) return *this;
    const std::string opacity = alpha < 1 ? fmt::format(R"( opacity="{:.4f}")", std::max(alpha, 0.0)) : "";
    return {fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})"{}>{}</g>)svg", m.a, m.b, m.c, m.d, m.tx, m.ty,
                        opacity, markup),
            box ? std::optional(m.apply(*box)) : std::nullopt};
}

std::string Drawing::identity() const {
    // The box is part of the identity, because the same markup cut to another box is another
    // picture.
    return digest(box ? fmt::format("{} {} {} {}{}", box->x, box->y, box->width, box->height, markup) : markup);
}

struct DrawingLibrary::File {
    Path path;
    pugi::xml_document document;
    // These are handles into `document`, so they last as long as the File does.
    std::map<std::string, pugi::xml_node> byId;

    void index(const pugi::xml_node& element) {
        if (const std::string id = element.attribute("id").value(); !id.empty() && !byId.emplace(id, element).second) {
            throw Error("art/{}: the id '{}' is there twice", path.string(), id);
        }
        for (const auto& child : element) index(child);
    }

    pugi::xml_node find(const std::string& id) const {
        // A reference without "#id" means the whole file.
        if (id.empty()) return document.document_element();
        if (!byId.contains(id)) throw Error("art/{}: nothing has the id '{}'", path.string(), id);
        return byId.at(id);
    }
};

/// Copies one drawing out of its file, with every `use` spelt out and everything that it refers to brought along.
class DrawingLibrary::Composer {
public:
    explicit Composer(DrawingLibrary& library) : _library(library) {}

    Drawing compose(const std::string& reference, const std::string& recolor) {
        const auto [file, element] = _resolve(reference, nullptr);
        _copyStyled(element, _top, {file, recolor, 0});
        applyEffects(_top);
        std::ostringstream markup;
        _top.print(markup, "", pugi::format_raw);
        // The box comes from the source, because the copy of an svg or symbol loses its viewBox.
        return {markup.str(), boxOf(element)};
    }

private:
    // Handed down through the recursion: the file that references are resolved against, the colour
    // swaps gathered so far, and the depth reached.
    struct Scope {
        const File* file;
        std::string swaps;
        int depth;
    };

    std::pair<const File*, pugi::xml_node> _resolve(const std::string& reference, const File* from) {
        const size_t hash = std::min(reference.find('#'), reference.size());
        const Path path = reference.substr(0, hash);
        // "#id" alone stays in the referring file. A path is taken from that file's folder, or
        // from the library's root when there is no referring file.
        const File& file = path.empty() && from ? *from : _library._file(from ? from->path.parent_path() / path : path);
        return {&file, file.find(reference.substr(std::min(hash + 1, reference.size())))};
    }

    void _copyStyled(const pugi::xml_node& element, pugi::xml_node parent, const Scope& scope) {
        pugi::xml_node styled = parent.append_child("g");
        // Walks outwards and keeps the first value found, so the nearest ancestor wins as it does
        // in SVG. The values sit on a group of their own, where the element's own attributes still
        // override them.
        for (auto ancestor = element.parent(); ancestor; ancestor = ancestor.parent()) {
            for (const auto& attribute : ancestor.attributes()) {
                if (isInherited(attribute.name()) && !styled.attribute(attribute.name()))
                    _copyAttribute(attribute, styled, scope);
            }
        }
        _copy(element, styled, scope);
    }

    void _copy(const pugi::xml_node& source, pugi::xml_node parent, Scope scope) {
        // The scope is passed by value, so the count rises along this branch and not for its
        // siblings.
        if (++scope.depth > MAX_DEPTH) throw Error("art/{}: a drawing uses itself", scope.file->path.string());
        const std::string_view name = source.name();
        if (source.type() == pugi::node_pcdata) parent.append_copy(source);
        // Definitions are skipped here because _define fetches the ones that are referred to.
        if (source.type() != pugi::node_element || name == "defs" || name == "title") return;
        if (name == "use") return _copyUse(source, parent, scope);

        // What the baker cuts off at the top is cut off by the picture's edge, which leaves no faint seam.
        if (const auto box = boxOf(source); box && scope.depth > 1) parent = clippedGroup(parent, *box);
        // A symbol draws nothing where it stands, so it and a nested svg turn into plain groups.
        const bool isGroup = name == "svg" || name == "symbol";
        pugi::xml_node copy = parent.append_child(isGroup ? "g" : source.name());
        for (const auto& attribute : source.attributes()) {
            if (!isGroup || isInherited(attribute.name())) _copyAttribute(attribute, copy, scope);
        }
        for (const auto& child : source) _copy(child, copy, scope);
    }

    void _copyUse(const pugi::xml_node& use, pugi::xml_node parent, const Scope& scope) {
        const auto [file, target] =
            _resolve(use.attribute("href").as_string(use.attribute("xlink:href").value()), scope.file);
        // SVG applies x and y after the use's own transform: "scale(2)" with x="5" becomes
        // "scale(2) translate(5 0)", a shift of 10.
        const std::string transform = fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                                  use.attribute("x").as_double(), use.attribute("y").as_double());
        // The use's own swaps go at the end of the list, which recolored reads backwards. They
        // apply to what is inside; the attributes of the use itself are copied with the outer
        // scope.
        const Scope inner{file, scope.swaps + ";" + use.attribute("data-recolor").value(), scope.depth};
        if (std::string_view(parent.name()) == "clipPath") {  // which takes shapes, but no groups
            _copy(target, parent, inner);
            // With no group to carry the use's transform, it goes on the shape itself, ahead of
            // the shape's own.
            setAttribute(parent.last_child(), "transform", transform + " " + target.attribute("transform").value());
            return;
        }

        if (const auto box = boxOf(use); box && scope.depth > 1) parent = clippedGroup(parent, *box);
        pugi::xml_node group = parent.append_child("g");
        for (const auto& attribute : use.attributes()) {
            if (!std::string_view(attribute.name()).ends_with("href")) _copyAttribute(attribute, group, scope);
        }
        // Set after the attributes are copied, so that it replaces the plain transform among them.
        setAttribute(group, "transform", transform);
        // Within one file the target inherits from where it is used, as in SVG. A target from
        // another file brings the styles of its ancestors there.
        file == scope.file ? _copy(target, group, inner) : _copyStyled(target, group, inner);
    }

    void _copyAttribute(const pugi::xml_attribute& attribute, pugi::xml_node element, const Scope& scope) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        // An element may be copied several times, and its id would then be there more than once;
        // _define gives new ids to what is referred to.
        if (name == "id") return;
        if (name.ends_with("href") && value.starts_with('#'))
            return setAttribute(element, "href", "#" + _define(value, scope));
        // The prefixes of such names are not declared in the output.
        if (name.find(':') != std::string_view::npos) return;
        const bool refers = value.starts_with("url(");
        // "url(#g)" is cut down to "#g", and the definition's new id takes its place.
        setAttribute(element, attribute.name(),
                     refers ? "url(#" + _define(value.substr(4, value.find(')') - 4), scope) + ")"
                            : recolored(value, scope.swaps));
    }

    /// Brings a gradient, a clip path or the like along, and gives its id here.
    std::string _define(const std::string& reference, const Scope& scope) {
        const auto [file, target] = _resolve(reference, scope.file);
        // The swaps are part of the id, so a gradient used in two colourings is brought along
        // twice, once in each.
        std::string id = "d" + digest(file->path.string() + reference + scope.swaps).substr(0, 12);
        // The id is noted before the copying starts, so a definition that leads back to itself
        // stops here.
        if (!_defined.insert(id).second) return id;
        // A holder of its own keeps this definition apart from those that the copying brings in.
        pugi::xml_node holder = _definitions.append_child("defs");
        _copy(target, holder, {file, scope.swaps, scope.depth});
        setAttribute(holder.first_child(), "id", id);
        return id;
    }

    DrawingLibrary& _library;
    pugi::xml_document _document;
    // The order of these members matters: `_top` is made in `_document` and `_definitions` in
    // `_top`, where it comes ahead of the drawing.
    pugi::xml_node _top = _document.append_child("g");
    pugi::xml_node _definitions = _top.append_child("defs");
    std::set<std::string> _defined;
};

DrawingLibrary::DrawingLibrary(Path root) : _root(std::move(root)) {}

// Stands here because the header knows File by name alone, and unique_ptr needs the whole type to
// delete it.
DrawingLibrary::~DrawingLibrary() = default;

Drawing DrawingLibrary::get(const std::string& reference, const std::string& recolor) {
    return Composer(*this).compose(reference, recolor);
}

const DrawingLibrary::File& DrawingLibrary::_file(const Path& path) {
    // Different spellings of a path, such as "a/../b.svg" and "b.svg", share one entry.
    const Path normal = path.lexically_normal();
    if (_files.contains(normal)) return *_files[normal];

    auto file = std::make_unique<File>();
    file->path = normal;
    const std::string text = readText(_root / normal);
    if (const auto result = file->document.load_string(text.c_str()); !result) {
        // Counts the line breaks before the parser's offset to give a line number that starts at
        // 1.
        throw Error("art/{}:{}: {}", normal.string(), std::count(text.begin(), text.begin() + result.offset, '\n') + 1,
                    result.description());
    }
    file->index(file->document.document_element());
    // Kept after parsing and indexing have succeeded, so a file that fails is not remembered. The
    // map holds pointers, so references given out earlier survive later additions.
    return *(_files[normal] = std::move(file));
}

}  // namespace bake
