#include "platform/storage/png.h"

#include <png.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr unsigned OPAQUE = 0xFF;
constexpr int COMPRESSION_LEVEL = 2;
constexpr size_t SIGNATURE_SIZE = 8;
constexpr size_t WORD = 4;  // a chunk is a length, a name, its data and a checksum

/// Replaces each colour channel of the pixels that are not opaque by `convert(channel, alpha)`.
template <class Convert>
void convertChannels(std::span<uint8_t> rgba, Convert convert) {
    for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += Picture::CHANNELS) {
        if (pixel[3] == OPAQUE) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(pixel[3] == 0 ? 0 : convert(pixel[i], pixel[3]));
    }
}

unsigned multiplied(unsigned channel, unsigned alpha) { return (channel * alpha + OPAQUE / 2) / OPAQUE; }
unsigned divided(unsigned channel, unsigned alpha) { return std::min((channel * OPAQUE + alpha / 2) / alpha, OPAQUE); }

/// The chunks that the pixels need, and the critical ones, which libpng refuses when it does not know them.
bool isNeeded(std::string_view chunk) {
    constexpr std::string_view NEEDED[]{"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "gAMA", "cHRM", "sRGB", "sBIT"};
    constexpr char ANCILLARY = 0x20;  // a lower-case first letter
    return std::ranges::count(NEEDED, chunk) > 0 || (chunk[0] & ANCILLARY) == 0;
}

/// The file with only the chunks that its pixels need, up to its end; empty when a chunk runs past the end of the
/// bytes. libpng allocates what a chunk's length claims before it reads the chunk, and inflates texts and profiles
/// without limit, so a few damaged bytes could otherwise cost gigabytes.
Bytes pixelChunks(std::span<const uint8_t> bytes) {
    Bytes kept(bytes.begin(), bytes.begin() + std::min(bytes.size(), SIGNATURE_SIZE));
    for (auto rest = bytes.subspan(kept.size()); !rest.empty();) {
        if (rest.size() < 3 * WORD) return {};
        const size_t length = png_get_uint_32(rest.data());
        if (length > rest.size() - 3 * WORD) return {};
        const auto chunk = rest.first(3 * WORD + length);
        const std::string_view name = asText(chunk.subspan(WORD, WORD));
        if (isNeeded(name)) kept.insert(kept.end(), chunk.begin(), chunk.end());
        if (name == "IEND") break;
        rest = rest.subspan(chunk.size());
    }
    return kept;
}

void append(png_structp png, png_bytep data, size_t size) {
    auto& bytes = *static_cast<Bytes*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), data, data + size);
}

}  // namespace

Picture decodePng(std::span<const uint8_t> bytes, std::string_view fileName) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const auto unreadable = [&] { return Error("{}: not a readable PNG: {}", fileName, image.message); };
    const Bytes kept = pixelChunks(bytes);
    if (kept.empty()) throw Error("{}: not a readable PNG: it is cut short", fileName);
    if (!png_image_begin_read_from_memory(&image, kept.data(), kept.size())) throw unreadable();
    if (std::max(image.width, image.height) > MAX_PICTURE_SIDE) {
        png_image_free(&image);
        throw Error("{}: {} by {} pixels is too large", fileName, image.width, image.height);
    }

    image.format = PNG_FORMAT_RGBA;
    Picture picture = Picture::blank(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) throw unreadable();
    convertChannels(picture.rgba, multiplied);
    return picture;
}

Bytes encodePng(const Picture& picture, const std::map<std::string, std::string>& chunks) {
    if (picture.empty()) throw Error("an empty picture cannot be a PNG");
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_compression_level(png, COMPRESSION_LEVEL);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (const auto& [name, text] : chunks)
        png_write_chunk(png, asBytes(name).data(), asBytes(text).data(), text.size());

    Bytes row;
    for (int y = 0; y < picture.height; ++y) {
        row.assign(picture.at(0, y), picture.at(picture.width - 1, y) + Picture::CHANNELS);
        convertChannels(row, divided);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::optional<std::string_view> findPngChunk(std::span<const uint8_t> bytes, std::string_view name) {
    bytes = bytes.subspan(std::min(bytes.size(), SIGNATURE_SIZE));
    while (bytes.size() >= 3 * WORD) {
        const size_t length = png_get_uint_32(bytes.data());
        if (length > bytes.size() - 3 * WORD) break;
        if (asText(bytes.subspan(WORD, WORD)) == name) return asText(bytes.subspan(2 * WORD, length));
        bytes = bytes.subspan(3 * WORD + length);
    }
    return std::nullopt;
}

}  // namespace platform
