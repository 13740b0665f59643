#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/core/picture.h"

namespace framework::StringUtils {

/// Every occurrence; what a replacement brings in is not searched again. An empty `find` changes nothing.
std::string replace(std::string text, std::string_view find, std::string_view with);
/// Reads "#rrggbb"; 0 for what is not a number.
Color getColorFromHash(const std::string& text);
std::string stripEndChars(std::string text, char character);
/// `position` counts characters.
std::string addStringInString(std::string_view insertion, std::string_view text, int position);
std::string capitalise(std::string_view text);

}  // namespace framework::StringUtils
