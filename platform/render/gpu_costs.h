#pragma once

namespace platform {

/// What a software driver spends on what it is handed, in what it spends on a blended pixel: by these a frame is cut
/// into pieces, and its pieces into calls.
class GpuCosts {
public:
    /// A pixel drawn without blending, which need not read what lies there.
    static constexpr double UNBLENDED_PIXEL = 0.8;
    /// Each pixel across and down a rectangle: it is two triangles, and the blocks of pixels along the diagonal
    /// between them are shaded twice.
    static constexpr double RECTANGLE_SIDE = 4;
    /// Setting up a rectangle's triangles and sorting them to the driver's tiles takes the frame thread about as long
    /// as each of the driver's threads takes to draw this many pixels.
    static constexpr double SETUP_PER_THREAD = 34;
    /// A call of its own costs about as much as sparing blending on this many pixels.
    static constexpr double CALL = 32 * 1024;

    /// For a driver that draws on as many threads as `cores`: the more there are, the less a pixel costs beside what
    /// the frame thread spends alone on a rectangle.
    explicit constexpr GpuCosts(int cores) : _setup(SETUP_PER_THREAD * cores) {}
    /// For the cores that this process may run on, as a software driver takes them, up to 16.
    static const GpuCosts& here();

    /// What drawing a rectangle of those pixels costs.
    constexpr double rectangle(double width, double height, bool blended) const {
        return width * height * (blended ? 1 : UNBLENDED_PIXEL) + RECTANGLE_SIDE * (width + height) + _setup;
    }
    /// Whether pixels that need no blending are enough to be drawn without it, in a call of their own.
    static constexpr bool worthUnblending(double pixels) { return pixels >= CALL; }

private:
    double _setup;
};

}  // namespace platform
