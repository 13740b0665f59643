/*
 * Renders the frames of a clip into bitmaps, packs them into one sheet and describes them in XML,
 * from which the atlas is made. The stages work in a fixed order on one vector: capture, marking
 * of duplicates, packing, then drawing and describing. A frame's `index` equals its place in that
 * vector, and packer results and duplicate marks rely on this. A duplicate takes no room of its
 * own, as its region points at the pixels of the first equal frame.
 */
#include "framework/spritesheet/spritesheet_maker.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/clips/symbols.h"
#include "platform/core/error.h"
#include "platform/display/bitmap.h"
#include "platform/storage/packer.h"
#include "platform/storage/xml.h"

namespace framework::SpritesheetMaker {
namespace {

struct FrameData {
    static constexpr int NONE = -1;

    int index;
    std::string name;
    Picture bmp;
    Rect bounds;
    int duplicates = NONE;  ///< the earlier frame that looks the same
    int x = 0;
    int y = 0;
};

FrameData capture(const Clip& clip, int index, const std::string& prefix) {
    const Rect bounds = clip.localBounds();
    Bitmap bitmap(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
    // Moves the top left of the bounds to the bitmap's origin; what the clip draws at negative
    // coordinates would otherwise be lost.
    bitmap.draw(clip, Matrix::translation(-bounds.x, -bounds.y));
    // Index 4 with the prefix "frame" gives "frame0005".
    return {index, fmt::format("{}0{:03}", prefix, index + 1), bitmap.picture(), bounds};
}

void markDuplicates(std::vector<FrameData>& frames) {
    for (FrameData& frame : frames) {
        // The search finds the frame itself at the latest, and otherwise the earliest equal one. A
        // mark therefore points at an unmarked frame, never at another duplicate.
        const int first = std::ranges::find(frames, frame.bmp, &FrameData::bmp)->index;
        if (first != frame.index) frame.duplicates = first;
    }
}

bool tryToPack(std::vector<FrameData>& frames, Size sheet) {
    RectanglePacker packer(sheet);
    for (const FrameData& frame : frames) {
        if (frame.duplicates == FrameData::NONE)
            packer.insert(frame.index, {frame.bmp.width + PAD, frame.bmp.height + PAD});
    }
    const auto placed = packer.pack();
    for (const auto& [index, x, y] : placed) {
        frames[index].x = x;
        frames[index].y = y;
    }
    // A partial packing counts as failure; the positions it wrote are overwritten by the next
    // attempt.
    return std::ssize(placed) == std::ranges::count(frames, FrameData::NONE, &FrameData::duplicates);
}

Size pack(std::vector<FrameData>& frames) {
    double area = 0;
    for (const FrameData& frame : frames) {
        if (frame.duplicates == FrameData::NONE) area += (frame.bmp.width + PAD) * (frame.bmp.height + PAD);
    }
    // The area gives the smallest side worth trying: ten frames of 100 by 60 take 61610 with
    // padding, whose root, 248, leads to 256.
    const int side = getNextPowerOfTwo(static_cast<int>(std::sqrt(area)));
    // The width doubles first and then the height: 256 by 256, 512 by 256, 512 by 512. The width
    // is thus never the shorter side, and testing it alone is enough.
    for (Size sheet{side, side}; sheet.width <= MAX_SIZE;
         (sheet.width == sheet.height ? sheet.width : sheet.height) *= 2) {
        if (tryToPack(frames, sheet)) return sheet;
    }
    throw Error("the frames {}... do not fit into one sheet", frames.front().name);
}

}  // namespace

std::shared_ptr<TextureAtlas> makeSpriteSheet(Clip& clip, const std::string& prefix) {
    std::vector<FrameData> frames;
    Rect extent;  // always takes in the clip's origin
    for (int index = 0; index < clip.totalFrames(); ++index) {
        clip.gotoAndStop(index + 1);
        extent = extent.united(frames.emplace_back(capture(clip, index, prefix)).bounds);
    }
    markDuplicates(frames);
    const Size size = pack(frames);

    Picture sheet = Picture::blank(size.width, size.height);
    XmlNode xml("TextureAtlas");
    xml.set("imagePath", "atlas.png");
    for (const FrameData& frame : frames) {
        const FrameData& drawn = frame.duplicates == FrameData::NONE ? frame : frames[frame.duplicates];
        sheet.paste(drawn.bmp, drawn.x, drawn.y);
        // Where the frame lies within the extent common to all frames. It is passed on negated: an
        // extent from -10 and a frame from 5 give 15, hence a frame x of -15, which keeps the
        // frames aligned.
        const Point offset = frame.bounds.topLeft() - extent.topLeft();
        describeRegion(
            xml, frame.name,
            {1.0 * drawn.x, 1.0 * drawn.y, std::ceil(frame.bounds.width), std::ceil(frame.bounds.height)},
            {-std::floor(offset.x), std::floor(-offset.y), std::ceil(extent.width), std::ceil(extent.height)});
    }
    return make<TextureAtlas>(Texture(std::move(sheet)), xml);
}

std::shared_ptr<TextureAtlas> makeSpriteSheetClass(const std::string& symbol, const std::string& prefix) {
    const auto clip = Symbols::inst().create(symbol);
    if (!clip) throw Error("there is no symbol {} to make an atlas of", symbol);
    return makeSpriteSheet(*clip, prefix);
}

int getNextPowerOfTwo(int number) {
    // Zero and negative numbers count as 1; 5 gives 8, and 8 stays 8.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(number, 1))));
}

}  // namespace framework::SpritesheetMaker
