#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/texture_atlas.h"
#include "platform/skeleton/armature.h"

namespace platform {

/// Rigs with the atlas of their pictures.
struct Skeletons : Object {
    std::vector<Rig> rigs;
    std::shared_ptr<TextureAtlas> atlas;
    double scale = 1;
    std::string fileName;

    const Rig* find(std::string_view name) const;
};

/// Builds armatures by name. They go on working after the factory is gone.
class ArmatureFactory : public EventDispatcher {
public:
    /// The data is ready.
    static constexpr EventType<> COMPLETE{"complete"};

    /// Decodes a skeletal picture beside the frame thread, and sends `COMPLETE` on a later step; that step throws an
    /// `Error` naming `fileName` if it is malformed. Factories that are given the same file share what was decoded.
    /// With `readAgain`, which gives the same bytes, the pixels leave memory once the renderer has them.
    void parsePicture(std::vector<uint8_t> bytes, const std::string& fileName,
                      std::function<std::vector<uint8_t>()> readAgain = {});
    /// Takes skeleton XML and the atlas that holds its pictures, and sends `COMPLETE` at once.
    void parseSkeleton(std::string_view xml, std::shared_ptr<TextureAtlas> atlas, const std::string& fileName);

    /// How many times larger than drawn its armatures show. Those of a skeletal picture measure in that picture's
    /// pixels, so this is the factor that it was made for; from skeleton XML it is 1.
    double pixelScale() const { return _skeletons ? _skeletons->scale : 1; }
    /// Null when the data has no such armature.
    std::shared_ptr<Armature> buildArmature(std::string_view name) const;
    /// What its armatures are drawn from: null until the data is ready.
    std::shared_ptr<Sheet> picture() const;

protected:
    void _dispose() override;

private:
    std::shared_ptr<Skeletons> _skeletons;
};

}  // namespace platform
