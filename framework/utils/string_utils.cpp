/*
 * Edits UTF-8 text and reads colours from it, decoding to whole characters wherever a position or
 * a first letter counts.
 */
#include "framework/utils/string_utils.h"

#include <algorithm>

#include "framework/utils/numbers.h"
#include "platform/text/unicode.h"

namespace framework::StringUtils {

std::string replace(std::string text, std::string_view find, std::string_view with) {
    if (find.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" comes to an end.
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
        text.replace(at, find.size(), with);
    return text;
}

// "#ff8000" is read as "0xff8000".
Color getColorFromHash(const std::string& text) { return wrapTo32Bits(wholeTextNumber(replace(text, "#", "0x"))); }

std::string stripEndChars(std::string text, char character) {
    if (text.starts_with(character)) text.erase(0, 1);
    // Tests the text as already shortened, so a lone "-" becomes empty and is not popped again.
    // One character goes from each end: "--a--" gives "-a-".
    if (text.ends_with(character)) text.pop_back();
    return text;
}

std::string addStringInString(std::string_view insertion, std::string_view text, int position) {
    std::u32string characters = decodeUtf8(text);
    return encodeUtf8(
        characters.insert(std::clamp(position, 0, static_cast<int>(characters.size())), decodeUtf8(insertion)));
}

std::string capitalise(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    return characters.empty() ? "" : toUpper(encodeUtf8(characters.substr(0, 1))) + encodeUtf8(characters.substr(1));
}

}  // namespace framework::StringUtils
