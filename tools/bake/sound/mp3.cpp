/*
 * Encodes two channels of samples to a variable-rate MP3 in memory with LAME. The buffer is sized
 * generously up front and cut to the bytes written.
 */
#include "tools/bake/sound/mp3.h"

#include <lame/lame.h>

#include <memory>

#include "platform/core/error.h"

namespace bake::sound {

platform::Bytes encodeMp3(const Stereo& sound, int channels) {
    constexpr size_t SPARE_BYTES = 16384;
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), RATE);
    lame_set_out_samplerate(lame.get(), RATE);
    // The input has two channels either way; `channels` only decides how they are stored.
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_quality(lame.get(), 3);
    if (lame_init_params(lame.get()) < 0) throw platform::Error("The MP3 encoder does not start");

    platform::Bytes bytes(sound.left.size() * 2 + SPARE_BYTES);
    const auto room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_double(lame.get(), sound.left.data(), sound.right.data(),
                                                    static_cast<int>(sound.left.size()), bytes.data(), room);
    // A failure in the first call is passed on as `tail`, so that one test covers both and `body`
    // is never used as a negative offset.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) throw platform::Error("The MP3 encoder failed with code {}", tail);
    bytes.resize(body + tail);
    // Comes after the flush, because the tag describes the complete stream.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());  // over the first frame, which was kept free for it
    return bytes;
}

}  // namespace bake::sound
