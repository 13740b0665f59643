#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/picture.h"
#include "platform/display/canvas.h"
#include "platform/display/ink_map.h"

namespace platform {

/// A picture that can be drawn. It goes to the GPU when it is first drawn, again after a lost context, and leaves with
/// its last owner. A sheet with a source holds its pixels only until the renderer has its copy, and asks the source
/// for them again after a lost context; one without keeps them, since it is drawn into or read back.
class Sheet : public std::enable_shared_from_this<Sheet> {
public:
    /// The renderer's side of a sheet.
    struct GpuCopy {
        virtual ~GpuCopy() = default;
    };
    /// Gives the same pixels again, decoded from the file or the data that they first came from. It may throw.
    using Source = std::function<Picture()>;

    explicit Sheet(std::shared_ptr<const Picture> picture);
    explicit Sheet(Picture picture) : Sheet(std::make_shared<const Picture>(std::move(picture))) {}
    /// `picture` is what `source` gives, already decoded.
    Sheet(std::shared_ptr<const Picture> picture, Source source);
    Sheet(Picture picture, Source source)
        : Sheet(std::make_shared<const Picture>(std::move(picture)), std::move(source)) {}
    /// The same, for a picture that holds less detail than it was made with: it measures `size`, in the pixels that it
    /// was made with, and `picture`, like what `source` gives, has fewer.
    Sheet(Picture picture, Source source, Size size);
    ~Sheet();

    /// In pixels, whether or not the pixels are held.
    int width() const { return _width; }
    int height() const { return _height; }
    /// The share of the pixels that it was made with that its picture holds, across and down.
    double detail() const { return static_cast<double>(_held.width) / _width; }
    /// The pixels as they were last given or read back, fetched again from the source if they were let go.
    const Picture& picture();
    /// Whether the pixels are in memory.
    bool holdsPixels() const { return _picture != nullptr; }
    /// Whether it can have its pixels again without them being held.
    bool hasSource() const { return _source != nullptr; }
    /// How many sheets exist.
    static int liveCount();
    /// A number that no other sheet has, and that changes whenever something is drawn into this one: while it stays,
    /// so do the sheet's pixels.
    uint64_t version() const { return _version; }
    /// Something has been drawn into it.
    void changed();
    /// Where the picture, in the pixels that it holds, is opaque and where clear: only for a sheet that was given one,
    /// and that nothing has been drawn into since.
    const InkMap* ink() const { return _ink.get(); }
    /// Finds where the picture is opaque and where clear, for a sheet that will not be drawn into.
    void mapInk() { _ink = std::make_unique<const InkMap>(*_picture); }
    /// Something will be drawn into it.
    void forgetInk() { _ink.reset(); }

    // For the renderer.
    std::unique_ptr<GpuCopy> gpuCopy;
    void setPicture(std::shared_ptr<const Picture> picture);
    /// The renderer has its copy: a sheet with a source lets its pixels go.
    void uploaded();

private:
    /// Nothing when it cannot be had as it was.
    std::optional<Picture> _fetchAgain() const;

    std::shared_ptr<const Picture> _picture;
    uint64_t _version;
    Source _source;
    std::unique_ptr<const InkMap> _ink;
    int _width = 0;
    int _height = 0;
    Size _held;  ///< the picture's pixels
};

/// The share of a picture's pixels, across and down, that a display of `shownPerUnit` pixels to a unit can show of one
/// made with `madePerUnit`: 1 where it shows as many or more; otherwise its share, rounded up to an eighth, so that a
/// picture drawn a little larger than its size stays as sharp. A display of less than a pixel to a unit shows it whole.
double detailShown(double shownPerUnit, double madePerUnit);

/// A sheet of `picture` that holds `detail` of its pixels across and down, and has them again from `decodeAgain`,
/// likewise. It may be made beside the frame thread. A picture that comes back at another size shows blank.
std::shared_ptr<Sheet> decodedSheet(Picture picture, Sheet::Source decodeAgain, double detail);

/// A sheet of the PNG `bytes`, made with `madePerUnit` pixels to a unit, for a display of `shownPerUnit`: it holds no
/// more detail than the display shows, and after a lost context decodes what `readAgain` gives, likewise. Errors name
/// `fileName`. It may be made beside the frame thread; once it is, the renderer may take its copy and so let the
/// pixels go.
std::shared_ptr<Sheet> decodedForDisplay(std::span<const uint8_t> bytes, const std::string& fileName,
                                         std::function<std::vector<uint8_t>()> readAgain, double shownPerUnit,
                                         double madePerUnit);

/// A rectangle of a sheet, and the size at which it shows. Cheap to copy; a default one is empty and tests false.
class Texture {
public:
    Texture() = default;
    /// The whole sheet, shown at `scale` pixels to a unit.
    explicit Texture(std::shared_ptr<Sheet> sheet, double scale = 1);
    explicit Texture(Picture picture, double scale = 1) : Texture(std::make_shared<Sheet>(std::move(picture)), scale) {}

    /// The pixels `region` of the same sheet. `frame` is the untrimmed picture, measured in pixels from the region's
    /// corner.
    Texture sub(const Rect& region, const Rect& frame) const;
    Texture sub(const Rect& region) const { return sub(region, {0, 0, region.width, region.height}); }

    explicit operator bool() const { return _sheet != nullptr; }
    /// In units, with any margin that was trimmed off.
    double width() const { return _frame.width / _scale; }
    double height() const { return _frame.height / _scale; }
    double scale() const { return _scale; }
    const std::shared_ptr<Sheet>& sheet() const { return _sheet; }
    const Rect& region() const { return _region; }
    const Rect& frame() const { return _frame; }

    /// Stretches the texture over `area`.
    void draw(Canvas& canvas, const DrawState& state, const Rect& area, Color tint = WHITE) const;
    /// Stretches only `part` of it, given in units from its top left.
    void drawPart(Canvas& canvas, const DrawState& state, const Rect& part, const Rect& area, Color tint = WHITE) const;

    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<Sheet> _sheet;
    Rect _region;
    Rect _frame;
    double _scale = 1;
};

}  // namespace platform
