#pragma once

#include "platform/storage/xml.h"
#include "tools/bake/raster.h"

namespace bake {

/// Rasters packed into one picture. The layout is in whole units, and so the same at every factor.
class AtlasSheet {
public:
    /// A `tile` keeps its transparent margin.
    void add(const std::string& name, const Raster& raster, bool tile = false);
    /// Throws an `Error` when they do not fit into the largest picture that the game reads.
    void pack();

    Picture picture(int factor) const { return atFactor(_picture, factor); }
    XmlNode xml(const std::string& imagePath, int factor) const;

private:
    struct Entry {
        std::string name;
        Rect box;
        Raster ink;
        Point place;
    };

    std::optional<Size> _tryPacking(int height);

    std::vector<Entry> _entries;
    Picture _picture;
};

}  // namespace bake
