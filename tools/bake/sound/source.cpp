/*
 * Parses an indented text into a tree of Lines, each with its words and its key=value options.
 * readSource builds the tree, and the getters convert options when they are asked for. Every
 * getter goes through text(), which notes the key as read even though the Line is const.
 * checkAllRead compares these notes with the options present, so it belongs after all other use of
 * the tree.
 */
#include "tools/bake/sound/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/error.h"

namespace bake::sound {

double Curve::at(double progress) const {
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto before = static_cast<size_t>(place);
    // With two points 4 and 8, progress 0.25 gives 5. A single point is its own neighbour, so the
    // curve is constant.
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - std::floor(place));
}

Line::Line(std::string place, const std::string& text) : _place(std::move(place)) {
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        // Splits at the first equals sign, so a value may contain more of them. A key given twice
        // keeps its last value.
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            _options[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            words.push_back(word);
        }
    }
    if (words.empty()) fail("a line starts with a word");
}

std::string Line::text(const std::string& key) const {
    // Noted even when the option is absent: asking is what makes a key known.
    _read.insert(key);
    return _options.contains(key) ? _options.at(key) : "";
}

double Line::number(const std::string& key, double otherwise) const {
    // The default passes through as a curve of one point, so there is always a first value to
    // return.
    const Curve values = curve(key, {{otherwise}});
    if (values.points.size() > 1) fail(fmt::format("{} takes one number", key));
    return values.points.front();
}

Curve Line::curve(const std::string& key, Curve otherwise) const {
    Curve result;
    for (const std::string& item : split(text(key), ',')) {
        const char* end = item.data() + item.size();
        double& value = result.points.emplace_back();
        // The number has to use up the whole item, so `3x` fails. Infinity and NaN would parse,
        // and are refused separately.
        if (item.empty() || std::from_chars(item.data(), end, value).ptr != end || !std::isfinite(value))
            fail(fmt::format("{}: '{}' is not a number", key, item));
    }
    // An option that is missing or has nothing after its equals sign yields no items, and so the
    // default.
    return result ? result : otherwise;
}

void Line::fail(std::string_view reason) const { throw platform::Error("{}: {}", _place, reason); }

void Line::checkAllRead() const {
    for (const auto& [key, value] : _options) {
        if (!_read.contains(key)) fail(fmt::format("{} has no option '{}'", words.front(), key));
    }
    for (const Line& child : children) child.checkAllRead();
}

std::vector<Line> readSource(const platform::Path& file) {
    struct Level {
        size_t indent;  ///< the least that a line needs to belong here
        std::vector<Line>* lines;
    };
    std::vector<Line> outermost;
    // The outermost level needs an indent of 0, so the loop that closes levels never removes it.
    std::vector<Level> open{{0, &outermost}};
    int number = 0;
    for (std::string text : split(platform::readText(file), '\n')) {
        ++number;
        text = text.substr(0, text.find("//"));
        // Counting the carriage return as blank lets empty lines with Windows endings be skipped.
        const size_t indent = text.find_first_not_of(" \r");
        if (indent == std::string::npos) continue;
        while (indent < open.back().indent) open.pop_back();
        // Adding a Line may move its siblings, but the levels that pointed into them have been
        // closed by now.
        Line& line = open.back().lines->emplace_back(fmt::format("{}:{}", file.string(), number), text);
        // After a line at indent 2, one at 4 becomes its child, while one at 2 closes this level
        // and becomes its sibling.
        open.push_back({indent + 1, &line.children});
    }
    return outermost;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    // Empty text gives no items and a separator at the end adds none, but two in a row give an
    // empty item.
    for (std::string item; std::getline(stream, item, separator);) items.push_back(item);
    return items;
}

}  // namespace bake::sound
