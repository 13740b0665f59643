// A web page with its style sheet and a picture, laid out as the web view lays out the pages that it is sent, at the
// width of the narrowest, the usual or the widest stage, by the input's length.
//
// The input is the page, then "\n--style--\n" and the style sheet that it links as "style.css", then "\n--picture--\n"
// and the picture that it may show as "picture.png".

#include <cmath>

#include "platform/web/page.h"
#include "tests/fuzz/support.h"

using namespace platform;

namespace {

constexpr std::string_view STYLE_MARK = "\n--style--\n";
constexpr std::string_view PICTURE_MARK = "\n--picture--\n";
constexpr int HEIGHT = 330;
constexpr int WIDTHS[]{512, 683, 853};

bool finite(const Rect& area) {
    return std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Budget budget;
    const fuzz::Sandbox sandbox;
    const std::shared_ptr<Font> font = makePageFont();  // a page loader makes its own for every page
    const auto [html, rest] = fuzz::splitAt(fuzz::asText(data, size), STYLE_MARK);
    const auto [style, picture] = fuzz::splitAt(rest, PICTURE_MARK);

    PageSource source{.url = *Url::parse("https://pages.invalid/legal/page.html"), .html = std::string(html)};
    source.files["https://pages.invalid/legal/style.css"] = style;
    source.files["https://pages.invalid/legal/picture.png"] = picture;
    const Page page = layOutPage(source, {WIDTHS[size % std::size(WIDTHS)], HEIGHT}, *font);
    if (!page.refused.empty()) return 0;
    fuzz::check(std::isfinite(page.height) && page.height >= 0, "the page has no sound height");
    for (const auto& box : page.boxes) fuzz::check(finite(box.area), "a box lies nowhere");
    for (const auto& run : page.runs) fuzz::check(finite(run.area), "a run of text lies nowhere");
    return 0;
}
