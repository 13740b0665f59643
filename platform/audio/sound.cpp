#include "platform/audio/sound.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr size_t MAX_SAMPLES = size_t{48000} * 2 * 600;  // ten minutes
/// The most that a byte of MP3 can give: 24,000 stereo samples a second from 8 kilobits, the least it codes.
constexpr size_t MOST_SAMPLES_A_BYTE = 48;

}  // namespace

Sound decodeMp3(std::span<const uint8_t> bytes, std::string_view fileName) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(decoder.get());
    mpg123_format2(decoder.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), bytes.data(), bytes.size());

    long rate = 0;
    int encoding = 0;
    Sound sound;
    int status = mpg123_getformat(decoder.get(), &rate, &sound.channels, &encoding);
    sound.rate = static_cast<int>(rate);
    // Grown as it goes, a long sound would hold up to three times its size at once while it is copied; the length
    // that the encoder wrote in the first frame gives the room it needs. A false one costs no more than growing.
    if (const off_t frames = mpg123_length(decoder.get()); status == MPG123_OK && frames > 0)
        sound.samples.reserve(
            std::min({static_cast<size_t>(frames) * sound.channels, bytes.size() * MOST_SAMPLES_A_BYTE, MAX_SAMPLES}));
    for (std::array<int16_t, 8192> block{}; status == MPG123_OK && sound.samples.size() <= MAX_SAMPLES;) {
        size_t size = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &size);
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + size / sizeof(int16_t));
    }
    if (sound.samples.empty() || (status != MPG123_NEED_MORE && status != MPG123_DONE))
        throw Error("{}: not a readable MP3 sound", fileName);
    if (sound.samples.capacity() - sound.samples.size() > sound.samples.size() / 16) sound.samples.shrink_to_fit();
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
