#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// By Unicode's rules, which know no language.
std::string toUpper(std::string_view text);

}  // namespace platform
