#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A stretch of text that is a link, or else underlined.
struct TextSpan {
    size_t begin = 0;  ///< in characters
    size_t end = 0;
    std::string href;  ///< empty for an underline
};

struct RichText {
    std::string text;
    std::vector<TextSpan> spans;
};

/// Knows <a href>, <u>, <br> and the five entities of XML; other tags are dropped.
RichText parseRichText(std::string_view html);

}  // namespace platform
