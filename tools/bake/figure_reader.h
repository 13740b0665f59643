#pragma once

#include <optional>

#include "platform/rig/rig.h"
#include "tools/bake/drawing.h"
#include "tools/bake/script.h"

namespace bake {

/// Art units to a logical unit.
inline constexpr double ART_UNITS = 4;

/// A rig, and the drawing of each of its looks.
struct Figure {
    Rig rig;
    std::string file;  ///< of an armature; empty for a symbol
    std::vector<std::vector<Drawing>> drawings;

    double unitsPerDrawingUnit() const { return file.empty() ? ART_UNITS : 1; }
};

/// What reading a figure asks of the catalogue that holds it: the drawings that its statements name, and the figures
/// that it nests, each worked out when it is first asked for.
class FigureSource {
public:
    /// The drawing, the pose or the Arabic text that a statement names, if it names one.
    virtual std::optional<Drawing> drawingOf(const Statement& statement, double zoom, double unitsPerDrawingUnit) = 0;
    virtual const Figure& armature(const std::string& file, const std::string& name) = 0;
    virtual const Figure& symbol(const std::string& name) = 0;

protected:
    ~FigureSource() = default;
};

/// Reads an `armature` of the skeletons `file`, or a `symbol` when `file` is empty. The looks' boxes are left for
/// baking.
Figure readFigure(FigureSource& source, const Statement& statement, const std::string& file);

}  // namespace bake
