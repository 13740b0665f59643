#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/picture.h"
#include "platform/services/url.h"
#include "platform/text/font.h"

namespace platform {

/// A web page once it has been laid out: plain data, one unit to a CSS pixel, from its top left corner.
struct Page {
    /// Painted in order, beneath the text.
    struct Box {
        Rect area;
        Color color = WHITE;
        double alpha = 1;
        std::shared_ptr<const Picture> picture;  ///< in place of the colour
    };
    /// A stretch of one line, in one style.
    struct Run {
        Rect area;
        std::string text;
        TextFormat format;
    };
    struct Link {
        Rect area;
        std::string href;
    };

    double height = 0;
    Color background = WHITE;
    std::vector<Box> boxes;
    std::vector<Run> runs;
    std::vector<Link> links;
    std::map<std::string, double> anchors;  ///< how far down each is
    std::set<std::string> missing;          ///< the addresses of style sheets and pictures that it had to do without
    std::string refused;                    ///< why it was not laid out at all; empty when it was
};

/// A page's HTML, and the files that it refers to by their addresses.
struct PageSource {
    Url url;
    std::string html;
    std::map<std::string, std::string> files;
};

/// The face in which pages are set. One thread at a time may use it.
std::shared_ptr<Font> makePageFont();

/// Elements nested deeper than the first, or tables in tables deeper than the second, make a page too costly to lay
/// out: it is refused.
inline constexpr int MAX_PAGE_NESTING = 256;
inline constexpr int MAX_TABLE_NESTING = 6;

/// Reads no file, runs no script and touches nothing else, so any thread may call it. Pictures have to be PNG.
Page layOutPage(const PageSource& source, Size viewport, const Font& font);

}  // namespace platform
