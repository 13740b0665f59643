#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct mpg123_handle_struct;

namespace platform {

/// Decodes an MP3 a piece at a time, into signed 16-bit samples with the encoder's delay and padding taken off.
class Mp3Decoder {
public:
    /// Throws an `Error` that names `fileName` when the bytes do not begin an MP3 sound. They must outlive it.
    Mp3Decoder(std::span<const uint8_t> bytes, std::string_view fileName);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int channels() const { return _channels; }
    int rate() const { return _rate; }
    /// The frames that the sound says that it holds, or 0 if it does not say. It may be wrong.
    size_t promisedFrames() const;
    /// Fills `samples`, left and right in turn for a stereo sound, and answers how many it filled: fewer only at the
    /// end. Throws an `Error` that names the file where the bytes are damaged.
    size_t read(std::span<int16_t> samples);

private:
    bool _feed();

    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _handle;
    std::span<const uint8_t> _bytes;
    size_t _fed = 0;
    std::string _fileName;
    int _channels = 1;
    int _rate = 0;
    bool _ended = false;
};

}  // namespace platform
