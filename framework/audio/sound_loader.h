#pragma once

#include <functional>

#include "framework/prelude.h"
#include "platform/audio/sound.h"
#include "platform/core/event.h"

namespace framework {

/// Loads one sound beside the frame thread. It always ends with `COMPLETE`, also after a failure, which it logs.
/// Paths start at the application's root.
class SoundLoader : public EventDispatcher {
public:
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr int MONO = 1, STEREO = 2, BIT8 = 8, BIT16 = 16;
    static constexpr int RATE44100 = 44100, RATE22050 = 22050, RATE11025 = 11025, RATE5512 = 5512;

    /// The layout is that of raw files.
    explicit SoundLoader(int rawChannels = STEREO, int rawRate = RATE44100, int rawBits = BIT16)
        : channels(rawChannels), rate(rawRate), bits(rawBits) {}

    /// After a failure the sound is empty.
    void fLoadCompressed(const std::string& path);
    /// After a failure there is no sound. Throws an `Error` for a layout that is not supported.
    void fLoadUncompressed(const std::string& path);
    void fromByteArray(std::vector<uint8_t> bytes, int byteChannels = STEREO, int byteRate = RATE44100,
                       int byteBits = BIT16);
    /// Takes the named sound from a shipped library. Throws an `Error` when there is no name.
    void fLoadLibrary(const std::string& path, const std::string& className);
    void fDispose();

    bool loaded() const { return _loaded; }
    const std::shared_ptr<const Sound>& sound() const { return _sound; }

    // Each throws an `Error` for what is not supported.
    static void checkAll(int channels, int bits, int rate);
    static void checkChannels(int channels);
    static void checkBits(int bits);
    static void checkRate(int rate);

    std::string id;
    int channels;
    int rate;
    int bits;

private:
    void _load(const std::string& path, std::function<Sound()> decode, std::shared_ptr<const Sound> afterFailure);

    std::shared_ptr<const Sound> _sound;
    bool _loaded = false;
};

}  // namespace framework
