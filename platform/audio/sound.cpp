#include "platform/audio/sound.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/audio/mp3_decoder.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr size_t MAX_SAMPLES = size_t{48000} * 2 * 600;  // ten minutes
/// The most that a byte of MP3 can give: 24,000 stereo samples a second from 8 kilobits, the least it codes.
constexpr size_t MOST_SAMPLES_A_BYTE = 48;
constexpr size_t BLOCK_SAMPLES = 8192;
/// About eight seconds at the bit rates of the game's sounds, which would take a megabyte and a half decoded.
constexpr size_t KEPT_CODED_FROM = 128 << 10;

}  // namespace

Sound decodeMp3(std::span<const uint8_t> bytes, std::string_view fileName) {
    Mp3Decoder decoder(bytes, fileName);
    Sound sound{.channels = decoder.channels(), .rate = decoder.rate()};
    // Grown as it goes, a long sound would hold up to three times its size at once while it is copied; the length
    // that the encoder wrote in the first frame gives the room it needs. A false one costs no more than growing.
    if (const size_t frames = decoder.promisedFrames(); frames > 0)
        sound.samples.reserve(std::min({frames * sound.channels, bytes.size() * MOST_SAMPLES_A_BYTE, MAX_SAMPLES}));
    std::array<int16_t, BLOCK_SAMPLES> block{};
    for (size_t filled = block.size(); filled == block.size() && sound.samples.size() <= MAX_SAMPLES;) {
        filled = decoder.read(block);
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(filled));
    }
    if (sound.samples.empty()) throw Error("{}: not a readable MP3 sound", fileName);
    if (sound.samples.capacity() - sound.samples.size() > sound.samples.size() / 16) sound.samples.shrink_to_fit();
    return sound;
}

Sound readMp3(std::vector<uint8_t> bytes, std::string_view fileName) {
    if (bytes.size() < KEPT_CODED_FROM) return decodeMp3(bytes, fileName);
    Sound sound;
    size_t samples = 0;
    {
        Mp3Decoder decoder(bytes, fileName);
        sound.channels = decoder.channels();
        sound.rate = decoder.rate();
        std::array<int16_t, BLOCK_SAMPLES> block{};
        for (size_t filled = block.size(); filled == block.size() && samples <= MAX_SAMPLES; samples += filled)
            filled = decoder.read(block);
    }
    if (samples == 0) throw Error("{}: not a readable MP3 sound", fileName);
    sound.codedFrames = samples / sound.channels;
    sound.coded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return sound;
}

Sound decodePcm(std::span<const uint8_t> bytes, int channels, int rate, int bits) {
    const size_t width = bits / 8;
    Sound sound{channels, rate, std::vector<int16_t>(bytes.size() / width / channels * channels)};
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] =
            static_cast<int16_t>(width == 1 ? (bytes[i] - 0x80) * 0x100 : bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return sound;
}

Sound decodeFromLibrary(std::span<const uint8_t> library, std::string_view name, std::string_view fileName) {
    for (std::string_view rest = asText(library); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        size_t size = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size);
        if (error != std::errc() || size >= rest.size() - line.size()) throw Error("{}: not a sound library", fileName);
        rest.remove_prefix(line.size() + 1);
        if (line.substr(end - line.data()) == fmt::format(" {}", name))
            return decodeMp3(asBytes(rest.substr(0, size)), fileName);
        rest.remove_prefix(size);
    }
    throw Error("{}: it has no sound '{}'", fileName, name);
}

}  // namespace platform
