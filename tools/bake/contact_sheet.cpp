/*
 * Lays drawings out as labelled tiles on one page, so that they can be judged side by side. The
 * words of the request are turned into cells, a zoom is settled, and the cells are flowed into
 * rows. The search for a zoom and the final placing share the same flow, so the page that was
 * measured is the page that is drawn. Labels and background are rendered first as one picture, and
 * the drawings are then rendered one at a time and pasted over it.
 */
#include "tools/bake/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/raster.h"

namespace bake {
namespace {

constexpr double PAGE_WIDTH = 1600;
constexpr double PAGE_HEIGHT = 1400;
constexpr double GAP = 6;
constexpr double LABEL_SIZE = 16;

struct Cell {
    std::string label;
    Drawing drawing;
    Rect box;
};

Cell cellOf(std::string label, Drawing drawing) {
    // A drawing without a fixed box has to be rasterised to learn how far it reaches. The box is
    // read before the drawing is moved into the cell.
    const Rect box = drawing.box ? *drawing.box : rasterise(drawing).box;
    return {std::move(label), std::move(drawing), box};
}

/// Poses through a movement, all in one box so that the motion shows.
void addPoses(std::vector<Cell>& cells, Catalogue& catalogue, const Figure& figure, const Movement& movement,
              const std::string& frames) {
    const auto range = split(frames, ".");
    // Without a range the poses run to the movement's last frame, from 1 for a figure that has no
    // file and from 0 for one that has.
    const double first = range.size() == 2 ? std::stod(range[0]) : (figure.file.empty() ? 1 : 0);
    const double last = range.size() == 2 ? std::stod(range[1]) : movement.frames;
    // A range shows at most 12 poses, and no more than it has whole frames: "3..6" gives 4.
    const int count = std::min(range.size() == 2 ? 12 : std::stoi(frames), static_cast<int>(last - first) + 1);
    const std::string name = figure.rig.name.substr(figure.rig.name.rfind('.') + 1) + " " + movement.name;

    const size_t start = cells.size();
    Rect all;
    for (int i = 0; i < count; ++i) {
        // Spreads the poses evenly and rounds to whole frames: 4 poses from 0 to 10 show 0, 3, 7
        // and 10. A single pose is handled apart, as it would divide by zero.
        const double frame = count == 1 ? first : std::round(std::lerp(first, last, i / (count - 1.0)));
        cells.push_back(cellOf(i == 0 ? name : fmt::format("{}", frame), catalogue.pose(figure, &movement, frame)));
        all = all.united(cells.back().box);
    }
    for (size_t i = start; i < cells.size(); ++i) cells[i].box = all;
}

std::vector<Cell> cellsOf(Catalogue& catalogue, std::vector<std::string> words, const std::string& frames) {
    // Pads the request so that words[1] to words[3] can be read below; an empty word there matches
    // anything.
    words.resize(4);
    const auto& name = words[1];
    std::vector<Cell> cells;
    if (words[0] == "drawing")
        cells.push_back(cellOf("", catalogue.drawings().get(name.starts_with("art/") ? name.substr(4) : name)));
    // The conditional makes a temporary list that the loop owns, so the drawings can be moved out
    // of it.
    for (Region& region : words[0] == "atlas" ? catalogue.atlas(name) : std::vector<Region>())
        cells.push_back(cellOf(region.name, std::move(region.drawing)));
    for (const Figure* figure : words[0] == "movement" ? catalogue.skeletons(name) : std::vector<const Figure*>()) {
        for (const Movement& movement : figure->rig.movements) {
            if ((words[2].empty() || words[2] == figure->rig.name) && (words[3].empty() || words[3] == movement.name))
                addPoses(cells, catalogue, *figure, movement, frames);
        }
    }
    if (words[0] != "symbol") return cells;
    for (const auto& [each, statement] : catalogue.entries("symbol")) {
        const auto matches = [&](std::string_view full) {
            return name.ends_with('*') ? full.starts_with(name.substr(0, name.size() - 1)) : full == name;
        };
        // A name matches in full or by what follows its last dot. Without a dot, rfind gives npos,
        // and adding 1 wraps to 0, which leaves the whole name.
        if (matches(each) || matches(each.substr(each.rfind('.') + 1)))
            addPoses(cells, catalogue, catalogue.symbol(each), catalogue.symbol(each).rig.movements[0], frames);
    }
    return cells;
}

/// Sets the cells in rows, and gives each one's corner and then the page's far corner.
std::vector<Point> flow(const std::vector<Cell>& cells, double zoom) {
    std::vector<Point> corners;
    Point pen{GAP, GAP};
    Point extent;
    for (const Cell& cell : cells) {
        const Rect size = cell.box * zoom;
        // The first test keeps a cell that is wider than the page in its row, where a break would
        // gain nothing. A new row starts below the lowest cell so far.
        if (pen.x > GAP && pen.x + size.width > PAGE_WIDTH) pen = {GAP, extent.y};
        corners.push_back(pen);
        pen.x += size.width + GAP;
        extent = {std::max(extent.x, pen.x),
                  std::max(extent.y, pen.y + size.height + GAP + (cell.label.empty() ? 0 : LABEL_SIZE))};
    }
    corners.push_back(extent);
    return corners;
}

double fittingZoom(const std::vector<Cell>& cells) {
    double zoom = 6;
    // Another zoom breaks the rows elsewhere, so the cells are flowed again at each step. The
    // width may exceed the page by GAP because the extent includes the gap after the last cell. At
    // about 0.1 the search gives up, even if the page is still too large.
    for (Point size;
         size = flow(cells, zoom).back(), zoom > 0.1 && (size.x > PAGE_WIDTH + GAP || size.y > PAGE_HEIGHT);)
        zoom *= 0.95;
    return zoom;
}

}  // namespace

Picture contactSheet(Catalogue& catalogue, const std::vector<std::string>& words, const SheetOptions& options) {
    const auto cells = cellsOf(catalogue, words, options.frames);
    if (cells.empty()) throw Error("there is nothing of that name to show");
    const double zoom = options.zoom > 0 ? options.zoom : fittingZoom(cells);
    const auto corners = flow(cells, zoom);
    const Rect page{0, 0, corners.back().x, corners.back().y};
    const auto backdrop = [&](const Rect& area) {
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", area.x, area.y, area.width,
                           area.height, options.background);
    };

    std::string labels = backdrop(page);
    for (size_t i = 0; i < cells.size(); ++i) {
        // SVG places text by its baseline, hence the extra LABEL_SIZE below the cell.
        labels += fmt::format(
            R"(<text x="{}" y="{}" font-size="{}" font-family="Yanone Kaffeesatz" font-weight="bold" fill="#775e49">{}</text>)",
            corners[i].x, corners[i].y + cells[i].box.height * zoom + LABEL_SIZE, LABEL_SIZE, cells[i].label);
    }
    // Corners are already in pixels, so this layer has a zoom of 1, while the drawings below take
    // the sheet's zoom.
    Picture sheet = render({labels}, page, 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Drawing backed{backdrop(cells[i].box.inflated(GAP, GAP)) + cells[i].drawing.markup};
        sheet.paste(render(backed, cells[i].box, zoom), static_cast<int>(corners[i].x), static_cast<int>(corners[i].y));
    }
    return sheet;
}

}  // namespace bake
