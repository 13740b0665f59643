#pragma once

#include <set>

#include "platform/storage/xml.h"
#include "tools/bake/figure_reader.h"

namespace bake {

struct Region {
    std::string name;
    Drawing drawing;
    bool tile = false;
};

/// All that the .art files of a project describe. Each thing is worked out when it is first asked for.
class Catalogue final : public FigureSource {
public:
    using Entries = std::map<std::string, Statement>;

    explicit Catalogue(Path project) : _project(std::move(project)), _drawings(_project / "art") {}

    /// By name, for "atlas", "skeletons" or "symbol".
    const Entries& entries(const std::string& kind);
    DrawingLibrary& drawings() { return _drawings; }

    std::vector<Region> atlas(const std::string& name);
    std::vector<const Figure*> skeletons(const std::string& file);
    const Figure& armature(const std::string& file, const std::string& name) override;
    const Figure& symbol(const std::string& name) override;

    /// The figure as it stands at that frame, in logical units.
    Drawing pose(const Figure& figure, const Movement* movement, double frame);
    std::optional<Drawing> drawingOf(const Statement& statement, double zoom, double unitsPerDrawingUnit = 1) override;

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
