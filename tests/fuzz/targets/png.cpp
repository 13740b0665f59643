// A picture as every reader of pictures takes it: the shipped atlases, the car pictures, the skeletal pictures with
// their chunks, and the pictures of web pages.

#include "platform/storage/png.h"
#include "platform/core/error.h"
#include "platform/rig/rig_file.h"
#include "tests/fuzz/support.h"

using namespace platform;

// An input may hold a chunk, a picture, both or neither. The chunk search runs outside the try, so
// an Error thrown there would not count as a refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Budget budget;
    const std::span<const uint8_t> bytes(data, size);
    for (const std::string_view chunk : {SKELETON_CHUNK, ATLAS_CHUNK}) {
        if (const auto text = findPngChunk(bytes, chunk)) {
            // The found text has to be a view into the input itself, so both of its ends are
            // compared with the input's.
            fuzz::check(text->data() >= fuzz::asText(data, size).data() &&
                            text->data() + text->size() <= fuzz::asText(data, size).data() + size,
                        "a chunk reaches past the file");
        }
    }
    try {
        const Picture picture = decodePng(bytes, "fuzz.png");
        fuzz::check(picture.width > 0 && picture.height > 0 && picture.width <= MAX_PICTURE_SIDE &&
                        picture.height <= MAX_PICTURE_SIDE,
                    "a picture of no size, or too large, was taken");
        // The width is widened to size_t first, so the product is not computed in int.
        fuzz::check(picture.rgba.size() == size_t(picture.width) * picture.height * Picture::CHANNELS,
                    "the pixels do not fill the picture");
        // With an alpha of 100, a red of 100 passes and one of 101 fails.
        for (size_t i = 0; i < picture.rgba.size(); i += Picture::CHANNELS) {
            const uint8_t* pixel = &picture.rgba[i];
            fuzz::check(pixel[0] <= pixel[3] && pixel[1] <= pixel[3] && pixel[2] <= pixel[3],
                        "a colour is not multiplied by its alpha");
        }
    } catch (const Error&) {
    }
    return 0;
}
