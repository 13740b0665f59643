/*
 * Turns two shorthand attributes into plain SVG, working from the innermost elements outwards. A
 * shade is handed down to the single shapes and built there from copies and a clip, while an
 * outline goes round an element as a whole. Shading comes before the outline on the same element,
 * so the ink lies behind the shaded result. The helpers for boxes, attributes and lists of numbers
 * also serve the code that copies drawings.
 */
#include "tools/bake/effects.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <sstream>

#include "tools/bake/script.h"

namespace bake {
namespace {

constexpr const char* INK = "#3b2a3a";
// As a share of the shape's smaller side; used when a shade gives no shift.
constexpr double USUAL_SHADE = 0.07;

// Climbs until an element has the attribute. Past the top the handle is empty, and pugixml then
// answers with `otherwise`.
std::string inherited(pugi::xml_node element, const char* name, const char* otherwise) {
    while (element && !element.attribute(name)) element = element.parent();
    return element.attribute(name).as_string(otherwise);
}

bool isGroup(const pugi::xml_node& element) { return std::string_view(element.name()) == "g"; }

/// Roughly: curves are measured by their ends and handles, and arcs by their radii.
Rect extentOfPath(const std::string& data) {
    // Starts empty rather than as a zero Rect, which would draw the origin into the extent.
    std::optional<Rect> extent;
    const auto reach = [&](const Rect& area) { extent = extent ? extent->united(area) : area; };
    constexpr const char* COMMANDS = "MmLlHhVvCcSsQqTtAa";
    Point pen;
    for (size_t at = data.find_first_of(COMMANDS); at != std::string::npos;) {
        const size_t next = data.find_first_of(COMMANDS, at + 1);
        const auto numbers = numbersIn(data.substr(at + 1, next - at - 1));
        const char command = static_cast<char>(std::toupper(data[at]));
        // How many numbers one segment takes. A command can be followed by several segments: "L1 2
        // 3 4" draws two lines.
        const size_t step = std::map<char, size_t>{{'M', 2}, {'L', 2}, {'T', 2}, {'H', 1}, {'V', 1},
                                                   {'C', 6}, {'S', 4}, {'Q', 4}, {'A', 7}}[command];
        for (size_t i = 0; i + step <= numbers.size(); i += step) {
            // A capital letter equals its upper case and counts from zero; a small one counts from
            // the pen. It is fixed before the pen moves, so both handles and the end of a relative
            // curve count from the segment's start.
            const Point origin = command == data[at] ? Point{} : pen;
            const Point from = pen;
            if (command == 'H') pen.x = origin.x + numbers[i];
            if (command == 'V') pen.y = origin.y + numbers[i];
            // The first five numbers of an arc are radii and flags, so its end is the one pair
            // read. H and V have no pair, and the last reach below covers them.
            for (size_t k = command == 'A' ? 5 : 0; k + 2 <= step; k += 2) {
                pen = origin + Point{numbers[i + k], numbers[i + k + 1]};
                reach({pen.x, pen.y});
            }
            const Point middle = (from + pen) / 2;
            // An arc is taken as a box round the middle of its chord: radius 10 from 0,0 to 20,0
            // reaches from -7.5 to 7.5 in y.
            reach(command == 'A' ? Rect{middle.x, middle.y}.inflated(numbers[i] * 0.75, numbers[i + 1] * 0.75)
                                 : Rect{pen.x, pen.y});
        }
        at = next;
    }
    return extent.value_or(Rect{});
}

double smallerSide(const pugi::xml_node& shape) {
    const auto number = [&](const char* name) { return shape.attribute(name).as_double(); };
    const std::string_view name = shape.name();
    if (name == "circle") return 2 * number("r");
    if (name == "ellipse") return 2 * std::min(number("rx"), number("ry"));
    if (name == "rect") return std::min(number("width"), number("height"));
    // The points of a polygon read like a single M command with many pairs.
    const Rect extent = extentOfPath(name == "path" ? shape.attribute("d").value()
                                                    : std::string("M") + shape.attribute("points").value());
    return std::min(extent.width, extent.height);
}

/// Gives the `clipPath` an id that follows from what is in it, and a group that it clips.
pugi::xml_node groupClippedBy(pugi::xml_node clip) {
    // The id follows from the content, so the same clip gets the same id on each run. The clip
    // must therefore be complete before this is called.
    std::ostringstream content;
    clip.print(content);
    const std::string id = "c" + digest(content.str()).substr(0, 12);
    setAttribute(clip, "id", id);
    pugi::xml_node group = clip.parent().insert_child_after("g", clip);
    setAttribute(group, "clip-path", "url(#" + id + ")");
    return group;
}

/// Puts a group in the element's place, with the element inside it; the group takes over what applies to the whole.
pugi::xml_node wrap(pugi::xml_node element) {
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    // These are moved and not copied, because a transform or opacity on both would apply twice.
    // Moving data-outline lets applyEffects find it on the group after shading.
    for (const char* name : {"transform", "opacity", "clip-path", "mask", "data-outline"}) {
        if (element.attribute(name)) group.append_copy(element.attribute(name));
        element.remove_attribute(name);
    }
    group.append_move(element);
    return group;
}

pugi::xml_node shade(pugi::xml_node shape, const std::string& recipe) {
    const size_t colorEnd = std::min(recipe.find(' '), recipe.size());
    auto shift = numbersIn(recipe.substr(colorEnd));
    // One number serves for both directions. With none, a circle of radius 50 gets a shift of 7
    // each way.
    shift.resize(2, shift.empty() ? smallerSide(shape) * USUAL_SHADE : shift[0]);

    pugi::xml_node group = wrap(shape);
    // The layers from the back are the dark copy, the lit copy clipped to the shape, and the shape
    // itself. The copies are made before the shape loses its fill below.
    pugi::xml_node dark = group.insert_copy_before(shape, shape);
    pugi::xml_node clip = group.insert_child_before("clipPath", shape);
    clip.append_copy(shape);
    pugi::xml_node lit = groupClippedBy(clip).append_copy(shape);
    setAttribute(dark, "fill", recipe.substr(0, colorEnd));
    setAttribute(dark, "stroke", "none");
    setAttribute(lit, "stroke", "none");
    // Moved against the shift, so a positive one leaves the dark copy showing at the right and
    // bottom.
    setAttribute(lit, "transform", fmt::format("translate({} {})", -shift[0], -shift[1]));
    // What remains of the shape is its stroke, drawn over both copies.
    setAttribute(shape, "fill", "none");
    return group;
}

/// Makes `copy`, which mirrors `original`, all ink and `width` fatter.
void inkIn(pugi::xml_node copy, const pugi::xml_node& original, double width, const std::string& ink) {
    if (isGroup(original)) {
        auto twin = copy.first_child();
        // The copy has the same children in the same order, so the two are walked in step.
        for (const auto& child : original) inkIn(std::exchange(twin, twin.next_sibling()), child, width, ink);
    } else if (std::string_view(original.name()) != "clipPath") {
        const double stroke =
            inherited(original, "stroke", "none") == "none" ? 0 : std::stod(inherited(original, "stroke-width", "1"));
        // A shape without a fill stays hollow, so the ink does not show through it.
        setAttribute(copy, "fill", inherited(original, "fill", "") == "none" ? "none" : ink);
        setAttribute(copy, "stroke", ink);
        // Half of a stroke lies outside the edge. A stroke of 2 with an outline of 3 becomes 8,
        // which reaches 4 out where the original reaches 1.
        setAttribute(copy, "stroke-width", fmt::format("{}", stroke + 2 * width));
        setAttribute(copy, "stroke-linejoin", "round");
    }
}

void outline(pugi::xml_node element, const std::string& recipe) {
    const auto words = split(recipe, " ");
    const auto width = numbersIn(words.empty() ? "" : words[0]);
    if (width.empty()) throw Error("data-outline=\"{}\" does not begin with a width", recipe);
    // Wrapping comes first, so the transform is on the group and moves ink and element together.
    // Prepending puts the ink behind.
    inkIn(wrap(element).prepend_copy(element), element, width[0], words.size() > 1 ? words[1] : INK);
}

std::optional<std::string> take(pugi::xml_node element, const char* name) {
    // The value is copied before the attribute goes. An empty attribute still counts as present,
    // which lets a bare data-shade hide an inherited one.
    const std::string value = element.attribute(name).value();
    return element.remove_attribute(name) ? std::optional(value) : std::nullopt;
}

}  // namespace

void applyEffects(pugi::xml_node element) {
    const auto shading = take(element, "data-shade");
    // The children are listed beforehand, because effects put new siblings in among them during
    // the walk.
    for (pugi::xml_node child : std::vector<pugi::xml_node>(element.begin(), element.end())) {
        if (shading && !child.attribute("data-shade")) setAttribute(child, "data-shade", *shading);  // as from a `use`
        if (std::string_view(element.name()) != "clipPath") applyEffects(child);
    }
    if (shading && !isGroup(element) && std::string_view(element.name()) != "clipPath" &&
        element.type() == pugi::node_element)
        element = shade(element, *shading);
    // After shading, `element` is the new group, which has taken over any data-outline.
    if (const auto recipe = take(element, "data-outline")) outline(element, *recipe);
}

pugi::xml_node clippedGroup(pugi::xml_node parent, const Rect& box) {
    pugi::xml_node clip = parent.append_child("clipPath");
    setAttribute(clip.append_child("path"), "d",
                 fmt::format("M{} {}H{}V{}H{}z", box.x, box.y, box.right(), box.bottom(), box.x));
    return groupClippedBy(clip);
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)) = value.c_str();
}

// Whatever does not begin a number is skipped, so commas, spaces and letters all separate:
// "1.5-2,x3" gives 1.5, -2 and 3.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    for (const char* at = text.c_str(); *at != '\0';) {
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        if (end != at) numbers.push_back(number);
        at = end == at ? at + 1 : end;
    }
    return numbers;
}

}  // namespace bake
