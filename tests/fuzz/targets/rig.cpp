// The baked rigs as the game reads them: a symbol file, made into a clip and taken through every frame of its
// timeline, or a skeletal picture, whose armatures are built and played through every movement.
//
// The first byte chooses which; the rest is the file.

#include <algorithm>

#include "platform/clips/clip.h"
#include "platform/clips/symbols.h"
#include "platform/core/background.h"
#include "platform/core/error.h"
#include "platform/rig/rig_file.h"
#include "platform/skeleton/armature_factory.h"
#include "platform/storage/png.h"
#include "tests/fuzz/support.h"

using namespace platform;

namespace {

/// Enough to pass every frame of any baked timeline, and to stop there for one that claims to go on for ever.
constexpr int MAX_FRAMES = 400;
constexpr double STEP = 1.0 / 60;

void playSymbol(fuzz::Sandbox& sandbox, std::string_view file) {
    sandbox.ship(std::string(SYMBOL_FOLDER) + "fuzz_symbol.xml", file);
    const auto clip = Symbols::inst().create("fuzz_symbol");
    if (!clip) return;
    const int frames = clip->totalFrames();
    fuzz::check(frames >= 1, "a clip has no frame");
    for (int frame = 1; frame <= std::min(frames, MAX_FRAMES); ++frame) {
        clip->gotoAndStop(frame);
        fuzz::check(clip->currentFrame() == frame, "a clip did not reach a frame of its own");
    }
    clip->gotoAndPlay(frames + 1);
    fuzz::check(clip->currentFrame() == frames, "a clip went past its last frame");
    clip->dispose();
}

void playSkeletons(std::string_view file) {
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    const auto factory = make<ArmatureFactory>();
    factory->parsePicture(bytes, "fuzz_skeleton.png");
    Background::inst().deliver(true);
    const RigFile rigs = readRigFile(*findPngChunk(bytes, SKELETON_CHUNK), "fuzz_skeleton.png");
    for (const Rig& rig : rigs.rigs) {
        const auto armature = factory->buildArmature(rig.name);
        fuzz::check(armature != nullptr, "an armature of the file cannot be built");
        for (const Movement& movement : rig.movements) {
            armature->gotoAndPlay(movement.name);
            const int frames = std::min(movement.frames + movement.blendFrames + 2, MAX_FRAMES);
            for (int frame = 0; frame < frames; ++frame) armature->advanceTime(STEP);
        }
        armature->dispose();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::readAfterChoices(data, size, 1, [&](auto choice, std::string_view file, fuzz::Sandbox& sandbox) {
        try {
            if (choice[0] % 2 == 0) {
                playSymbol(sandbox, file);
            } else {
                playSkeletons(file);
            }
        } catch (const Error&) {
            // refused as malformed, which the screens take as a missing piece
        }
    });
}
