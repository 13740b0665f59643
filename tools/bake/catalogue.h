#pragma once

#include <set>

#include "platform/rig/rig.h"
#include "platform/storage/xml.h"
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

struct Region {
    std::string name;
    Drawing drawing;
    bool tile = false;
};

/// All that the .art files of a project describe. Each thing is worked out when it is first asked for.
class Catalogue {
public:
    using Entries = std::map<std::string, Statement>;

    explicit Catalogue(Path project) : _project(std::move(project)), _drawings(_project / "art") {}

    /// By name, for "atlas", "skeletons" or "symbol".
    const Entries& entries(const std::string& kind);
    DrawingLibrary& drawings() { return _drawings; }

    std::vector<Region> atlas(const std::string& name);
    std::vector<const Figure*> skeletons(const std::string& file);
    const Figure& armature(const std::string& file, const std::string& name);
    const Figure& symbol(const std::string& name);

    /// The figure as it stands at that frame, in logical units.
    Drawing pose(const Figure& figure, const Movement* movement, double frame);
    /// The drawing, the pose or the Arabic text that a statement names, if it names one.
    std::optional<Drawing> drawingOf(const Statement& statement, double zoom, double unitsPerDrawingUnit = 1);

private:
    const Statement& _entry(const std::string& kind, const std::string& name);
    const Figure& _figure(const Statement& statement, const std::string& file);
    std::optional<Drawing> _plainDrawingOf(const Statement& statement, double unitsPerDrawingUnit);
    Drawing _contentOf(const Figure& figure, size_t part, const Pose& pose, const Movement* movement, double frame);
    std::string _arabicText(const Statement& statement);

    Path _project;
    DrawingLibrary _drawings;
    std::map<std::string, Entries> _entries;
    std::map<const Statement*, Figure> _figures;
    std::set<const Statement*> _underWay;
    std::optional<XmlNode> _translations;
};

}  // namespace bake
