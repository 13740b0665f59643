/*
 * Runs libmpg123 in feed mode over bytes that are already in memory. The constructor feeds pieces
 * until the decoder knows the format, and `read` carries on from there, feeding more whenever the
 * decoder runs dry. `_fed` marks how far both have got.
 */
#include "platform/audio/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>

#include "platform/core/error.h"

namespace platform {
namespace {

/// What the decoder is given at a time: it keeps a copy of what it has not yet decoded.
constexpr size_t FEED_BYTES = 16 << 10;

}  // namespace

Mp3Decoder::Mp3Decoder(std::span<const uint8_t> bytes, std::string_view fileName)
    : _handle(mpg123_new(nullptr, nullptr), mpg123_delete), _bytes(bytes), _fileName(fileName) {
    mpg123_handle* decoder = _handle.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the formats allowed by default, so that the next line leaves only 16-bit samples, at
    // any rate. `read` counts on that when it turns bytes into samples.
    mpg123_format_none(decoder);
    mpg123_format2(decoder, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    long rate = 0;
    int encoding = 0;
    int status = MPG123_NEED_MORE;
    while (status == MPG123_NEED_MORE && _feed()) status = mpg123_getformat(decoder, &rate, &_channels, &encoding);
    if (status != MPG123_OK) throw Error("{}: not a readable MP3 sound", _fileName);
    _rate = static_cast<int>(rate);
}

Mp3Decoder::~Mp3Decoder() = default;

// The library answers with a negative number when it fails, which becomes 0 here.
size_t Mp3Decoder::promisedFrames() const { return std::max<off_t>(mpg123_length(_handle.get()), 0); }

size_t Mp3Decoder::read(std::span<int16_t> samples) {
    size_t filled = 0;
    while (filled < samples.size() && !_ended) {
        size_t bytes = 0;
        const int status =
            mpg123_read(_handle.get(), samples.data() + filled, (samples.size() - filled) * sizeof(int16_t), &bytes);
        // Counted before the status is looked at, since a call that asks for more input or reports
        // the end may still have delivered samples.
        filled += bytes / sizeof(int16_t);
        if (status == MPG123_NEED_MORE) {
            // Running out of bytes here is a normal end, so a sound that is cut short gives what
            // it has and does not throw.
            _ended = !_feed();
        } else if (status == MPG123_DONE) {
            _ended = true;
        } else if (status != MPG123_OK) {
            throw Error("{}: not a readable MP3 sound", _fileName);
        }
    }
    return filled;
}

bool Mp3Decoder::_feed() {
    if (_fed == _bytes.size()) return false;
    // 40,000 bytes go in as 16,384, 16,384 and 7,232; the call after that answers false.
    const size_t size = std::min(FEED_BYTES, _bytes.size() - _fed);
    mpg123_feed(_handle.get(), _bytes.data() + _fed, size);
    _fed += size;
    return true;
}

}  // namespace platform
