/*
 * Turns a PNG that carries an atlas and rigs in chunks of its own, or plain skeleton XML, into the
 * `Skeletons` from which armatures are built. `parsePicture` first looks for data in use under the
 * same file name, and otherwise has `decode` run in the background and a second function fill in
 * the result. Until that has happened `atlas` is null, which `buildArmature` and `picture` take as
 * not ready. Each armature shares ownership of the `Skeletons`, so the factory may go first.
 */
#include "platform/skeleton/armature_factory.h"

#include <algorithm>

#include "platform/core/background.h"
#include "platform/core/error.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "platform/rig/rig_file.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"

namespace platform {
namespace {

struct DecodedPicture {
    std::shared_ptr<Sheet> sheet;
    XmlNode atlas;
    RigFile rigs;
};

// Weak, so that the table itself keeps nothing in memory: the data goes with its last factory or
// armature.
struct SkeletonsInUse {
    std::map<std::string, std::weak_ptr<Skeletons>> byFileName;
};

/// Without `readAgain` the sheet keeps its pixels, all of them.
DecodedPicture decode(const std::vector<uint8_t>& bytes, const std::string& fileName,
                      const std::function<std::vector<uint8_t>()>& readAgain, double shownPerUnit) {
    const auto atlas = findPngChunk(bytes, ATLAS_CHUNK);
    const auto rigs = findPngChunk(bytes, SKELETON_CHUNK);
    if (!atlas || !rigs) throw Error("{}: not a picture with skeleton data", fileName);
    // Read before the pixels, because decoding them for display needs the scale given here.
    RigFile rigFile = readRigFile(*rigs, fileName);
    // Its armatures measure in its pixels, so it was made with as many to a unit as they are larger than drawn.
    auto sheet = readAgain ? decodedForDisplay(bytes, fileName, readAgain, shownPerUnit, rigFile.scale)
                           : std::make_shared<Sheet>(decodePng(bytes, fileName));
    return {std::move(sheet), XmlNode::parse(*atlas, fileName), std::move(rigFile)};
}

std::shared_ptr<Skeletons> startDecoding(std::vector<uint8_t> bytes, const std::string& fileName,
                                         std::function<std::vector<uint8_t>()> readAgain) {
    // Returned while still empty, so that a second factory asking for the same file shares this
    // decoding and does not start another.
    auto skeletons = make<Skeletons>();
    skeletons->fileName = fileName;
    // The stage is asked for its pixels per unit here, before the work is handed over; the
    // background step only gets the number.
    Background::inst().run(
        skeletons.get(),
        [bytes = std::move(bytes), fileName, readAgain = std::move(readAgain),
         shownPerUnit = Stage::inst().pixelsPerUnit()] { return decode(bytes, fileName, readAgain, shownPerUnit); },
        [&target = *skeletons](DecodedPicture decoded) {
            // Has to be set before the texture below, which is made with it.
            target.scale = decoded.rigs.scale;
            const auto& sheet = decoded.sheet;
            if (sheet->hasSource()) Renderer::inst().upload(*sheet);  // and so it leaves memory now
            target.atlas = make<TextureAtlas>(Texture(sheet, target.scale), decoded.atlas, target.fileName);
            target.rigs = std::move(decoded.rigs.rigs);
        });
    return skeletons;
}

}  // namespace

const Rig* Skeletons::find(std::string_view name) const {
    const auto found = std::ranges::find(rigs, name, &Rig::name);
    // The pointer leads into `rigs`, and holds only while that vector stays unchanged. Of several
    // rigs with one name the first is found.
    return found == rigs.end() ? nullptr : &*found;
}

void ArmatureFactory::parsePicture(std::vector<uint8_t> bytes, const std::string& fileName,
                                   std::function<std::vector<uint8_t>()> readAgain) {
    // Only the file name decides: when its data is still in use, the new bytes are not looked at.
    std::weak_ptr<Skeletons>& inUse = singleton<SkeletonsInUse>().byFileName[fileName];
    _skeletons = inUse.lock();
    if (!_skeletons) inUse = _skeletons = startDecoding(std::move(bytes), fileName, std::move(readAgain));
    // Also waits when the data was found in use, since another factory may have begun decoding it
    // only just before.
    Background::inst().afterAll(this, [this] { dispatch(COMPLETE); });
}

void ArmatureFactory::parseSkeleton(std::string_view xml, std::shared_ptr<TextureAtlas> atlas,
                                    const std::string& fileName) {
    // This data is not entered in the shared table, and its scale stays 1.
    _skeletons = make<Skeletons>();
    _skeletons->fileName = fileName;
    _skeletons->rigs = readRigFile(xml, fileName).rigs;
    _skeletons->atlas = std::move(atlas);
    dispatch(COMPLETE);
}

std::shared_ptr<Armature> ArmatureFactory::buildArmature(std::string_view name) const {
    const Rig* rig = _skeletons && _skeletons->atlas ? _skeletons->find(name) : nullptr;
    return rig ? make<Armature>(_skeletons, *rig) : nullptr;
}

std::shared_ptr<Sheet> ArmatureFactory::picture() const {
    return _skeletons && _skeletons->atlas ? _skeletons->atlas->texture().sheet() : nullptr;
}

void ArmatureFactory::_dispose() {
    _skeletons.reset();
    EventDispatcher::_dispose();
}

}  // namespace platform
