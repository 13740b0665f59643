#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace bake::sound {

/// Values spread evenly over some time, joined by straight lines.
struct Curve {
    std::vector<double> points;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
    explicit operator bool() const { return !points.empty(); }
};

/// One line of a sound source, with the lines indented beneath it.
class Line {
public:
    Line(std::string place, const std::string& text);

    std::vector<std::string> words;  ///< all that is not a key=value option
    std::vector<Line> children;

    std::string text(const std::string& key) const;
    double number(const std::string& key, double otherwise) const;
    Curve curve(const std::string& key, Curve otherwise = {}) const;

    /// Throws an `Error` that names the file and the line.
    [[noreturn]] void fail(std::string_view reason) const;
    /// Fails on an option, here or beneath, that nothing has asked for: it is most likely misspelt.
    void checkAllRead() const;

private:
    std::string _place;
    std::map<std::string, std::string> _options;
    mutable std::set<std::string> _read;
};

/// The outermost lines of a file.
std::vector<Line> readSource(const platform::Path& file);
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace bake::sound
