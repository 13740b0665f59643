// A sound as a screen loads it: an MP3 file, one sound of a sound library, or a raw file in the layout that the
// descriptor gives.
//
// The first byte chooses which. For a library, the first line after it is the name asked for. For a raw file, the
// next two bytes give the layout, among the supported ones and a few that are not.

#include "framework/audio/sound_loader.h"
#include "platform/core/background.h"
#include "platform/core/error.h"
#include "tests/fuzz/support.h"

using namespace platform;
using framework::SoundLoader;

namespace {

constexpr int CHANNELS[]{1, 2, 0, 6};
constexpr int BITS[]{16, 8, 24, 0};
constexpr int RATES[]{44100, 22050, 11025, 5512, 48000, 0, -1, 1 << 30};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::readAfterChoices(data, size, 3, [&](auto choices, std::string_view rest, fuzz::Sandbox& sandbox) {
        int channels = SoundLoader::STEREO;
        const auto loader = make<SoundLoader>();
        try {
            switch (choices[0] % 3) {
                case 0:
                    sandbox.store("assets/audio/fuzz.mp3", rest);
                    loader->fLoadCompressed("assets/audio/fuzz.mp3");
                    break;
                case 1: {
                    const auto [name, library] = fuzz::splitAt(rest, "\n");
                    sandbox.ship("audio/fuzz.pak", library);
                    loader->fLoadLibrary("assets/audio/fuzz.pak", std::string(name));
                    break;
                }
                default:
                    channels = CHANNELS[choices[1] % 4];
                    loader->channels = channels;
                    loader->bits = BITS[choices[1] / 4 % 4];
                    loader->rate = RATES[choices[2] % 8];
                    sandbox.store("assets/audio/fuzz.raw", rest);
                    loader->fLoadUncompressed("assets/audio/fuzz.raw");
            }
            Background::inst().deliver(true);
        } catch (const Error&) {
            return;  // a layout that is not supported, or no name to look for: the loader refuses it before it starts
        }
        fuzz::check(loader->loaded(), "a sound never finished loading");
        if (const auto& sound = loader->sound(); sound && !sound->samples.empty()) {
            fuzz::check(sound->channels == 1 || sound->channels == 2, "a sound has neither one channel nor two");
            fuzz::check(sound->rate > 0, "a sound has no rate");
            fuzz::check(sound->samples.size() % sound->channels == 0, "a sound ends in the middle of a frame");
        }
    });
}
