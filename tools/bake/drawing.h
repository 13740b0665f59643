#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "tools/bake/jobs.h"

namespace bake {

/// SVG markup that refers to nothing outside itself, in logical units.
struct Drawing {
    std::string markup;
    std::optional<Rect> box;  ///< when its author has fixed one

    Drawing transformed(const Matrix& matrix, double alpha = 1) const;
    /// Tells it from every other drawing.
    std::string identity() const;
};

/// The SVG files below one folder.
class DrawingLibrary {
public:
    explicit DrawingLibrary(Path root);
    ~DrawingLibrary();

    /// `reference` is "file.svg" or "file.svg#id"; `recolor` is any number of "#from:#to".
    Drawing get(const std::string& reference, const std::string& recolor = "");

private:
    class Composer;
    struct File;

    const File& _file(const Path& path);

    Path _root;
    std::map<Path, std::unique_ptr<File>> _files;
};

}  // namespace bake
