/*
 * Makes workshop parts from a kind and an index, and ties each to its catalogue row. Indexes count
 * from 0 while symbol names count from 1, so `makePart` adds one and `indexInName` takes it off
 * again.
 */
#include "game/screens/common/part.h"

#include <fmt/core.h>

#include "framework/utils/numbers.h"
#include "platform/clips/symbols.h"
#include "platform/display/container.h"

namespace game::workshop {

using App = ApplicationStatics;

std::vector<std::string_view> Part::characters() const {
    std::vector<std::string_view> named(_data.characters.begin(), _data.characters.end());
    // Blank entries are dropped, so a row with nothing but blanks gives an empty list.
    std::erase(named, "");
    return named;
}

void Part::tintMe(int color) {
    constexpr double SILHOUETTE_ALPHA = 0.1;
    setFlatColor(color == UNTINTED ? std::nullopt : std::optional<Color>(color));
    setAlpha(color == UNTINTED ? 1 : SILHOUETTE_ALPHA);
}

std::optional<Point> Part::trueGlobalPoint() const {
    if (!parent()) return std::nullopt;
    return parent()->localToGlobal(position());
}

void Part::fitInto(double side) {
    const Rect drawn = localBounds();
    // A part drawn 200 by 100 and fitted into 50 gets scale 0.25 and measures 50 by 25.
    setScale(side / std::max(drawn.width, drawn.height));
}

void Part::_init() { _index = indexInName(symbolName(), _className); }

const char* partClassName(std::string_view kind) {
    if (kind == App::CAR_PART_BODIES) return "BodySelection";
    if (kind == App::CAR_PART_WHEELS) return "Wheel";
    if (kind == App::CAR_PART_PAINT_CANS) return "PaintCan";
    return kind == App::CAR_PART_STICKERS ? "Sticker" : "Accessory";
}

std::shared_ptr<Part> makePart(std::string_view kind, int index) {
    const Catalogue rows = App::catalogue(kind);
    // The range is checked only for a kind that has rows; otherwise the symbol alone decides
    // whether the part exists.
    if (!rows.empty() && (index < 0 || index >= std::ssize(rows))) return nullptr;
    auto part = Symbols::inst().create<Part>(
        fmt::format("com.tobbler.screens.make.nativelayer.parts.{}{}", partClassName(kind), index + 1));
    if (!part) return nullptr;
    part->setName(fmt::format("{}{}", partClassName(kind), index + 1));
    if (!rows.empty()) part->parseData(rows[index]);
    return part;
}

int indexInName(std::string_view symbolName, std::string_view stem) {
    // Searches from the end, since the stem may also occur earlier in the name. "Wheel12" with the
    // stem "Wheel" gives 11.
    const size_t at = symbolName.rfind(stem);
    return at == std::string_view::npos ? -1 : leadingInteger(symbolName.substr(at + stem.size())) - 1;
}

}  // namespace game::workshop
