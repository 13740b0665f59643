/*
 * Converts between UTF-8 bytes and whole code points with utf8proc. toUpper decodes, maps each
 * code point and encodes again, so bad bytes come out of it as U+FFFD.
 */
#include "platform/text/unicode.h"

#include <utf8proc.h>

#include <array>

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : REPLACEMENT;
        // A bad byte is skipped alone, so reading resumes at the very next one and the loop always
        // advances.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        // Only the bytes that were written are taken: 2 of the 4 for "é".
        encoded.append(bytes.begin(), bytes.begin() + length);
    }
    return encoded;
}

std::string toUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t character : decodeUtf8(text)) {
        // utf8proc maps one code point to one, but this letter becomes two: "straße" gives
        // "STRASSE".
        if (character == U'ß') {
            upper += U"SS";
        } else {
            upper += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
        }
    }
    return encodeUtf8(upper);
}

}  // namespace platform
