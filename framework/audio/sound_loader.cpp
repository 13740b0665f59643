/*
 * Turns files or raw bytes into a `Sound` on a background task. Each entry point checks its
 * arguments, packs reading and decoding into a function and passes it to `_load`, together with
 * the sound to show if that fails. The result is stored before `COMPLETE` is sent.
 */
#include "framework/audio/sound_loader.h"

#include <variant>

#include "framework/app/assets.h"
#include "platform/core/background.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace framework {

void SoundLoader::fLoadCompressed(const std::string& path) {
    // The file is looked up now, in the calling thread; only reading and decoding are left to the
    // task.
    _load(
        path, [file = Assets::getRootFile(path)] { return readMp3(readFile(file), file.string()); },
        std::make_shared<Sound>());
}

void SoundLoader::fLoadUncompressed(const std::string& path) {
    // Checked before `_load`, so a bad layout throws to the caller and leaves the previous sound
    // in place.
    checkAll(channels, bits, rate);
    _load(
        path,
        [file = Assets::getRootFile(path), layout = std::array{channels, rate, bits}] {
            return decodePcm(readFile(file), layout[0], layout[1], layout[2]);
        },
        nullptr);
}

void SoundLoader::fromByteArray(std::vector<uint8_t> bytes, int byteChannels, int byteRate, int byteBits) {
    checkAll(byteChannels, byteBits, byteRate);
    _load(
        "", [=, bytes = std::move(bytes)] { return decodePcm(bytes, byteChannels, byteRate, byteBits); }, nullptr);
}

void SoundLoader::fLoadLibrary(const std::string& path, const std::string& className) {
    if (className.empty()) throw Error("SoundLoader - no class was specified!");
    const Path file = Directories::inst().application / path;
    _load(
        path, [=] { return decodeFromLibrary(readFile(file), className, file.string()); }, std::make_shared<Sound>());
}

void SoundLoader::fDispose() {
    _sound.reset();
    dispose();
}

void SoundLoader::checkAll(int channels, int bits, int rate) {
    checkChannels(channels);
    checkBits(bits);
    checkRate(rate);
}

void SoundLoader::checkChannels(int channels) {
    if (channels != MONO && channels != STEREO) throw Error("Only mono or stereo is supported.");
}

void SoundLoader::checkBits(int bits) {
    if (bits != BIT8 && bits != BIT16) throw Error("Only 8 and 16 bit is supported.");
}

void SoundLoader::checkRate(int rate) {
    if (rate != RATE44100 && rate != RATE22050 && rate != RATE11025 && rate != RATE5512)
        throw Error("{}is not supported.", rate);
}

void SoundLoader::_load(const std::string& path, std::function<Sound()> decode,
                        std::shared_ptr<const Sound> afterFailure) {
    using Outcome = std::variant<Sound, std::string>;
    _loaded = false;
    // The fallback is installed at once and replaced only on success, so `sound()` already returns
    // it while the load runs.
    _sound = std::move(afterFailure);
    const auto work = [decode = std::move(decode)]() -> Outcome {
        try {
            return decode();
        } catch (const Error& error) {
            // An `Error` travels back as text, to be logged by the completion handler instead of
            // escaping from the task.
            return error.what();
        }
    };
    Background::inst().run(this, work, [this, path](Outcome outcome) {
        if (auto* decoded = std::get_if<Sound>(&outcome)) {
            _sound = std::make_shared<const Sound>(std::move(*decoded));
        } else {
            log::error("SoundLoader - error loading file: {} :: {}", path, std::get<std::string>(outcome));
        }
        _loaded = true;
        dispatch(COMPLETE);
    });
}

}  // namespace framework
