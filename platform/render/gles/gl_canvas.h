#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/texture.h"
#include "platform/render/frame_canvas.h"

namespace platform {

/// The canvas over OpenGL ES 2. It gathers rectangles by picture and shader, and draws each batch in a call for its
/// triangles and one for its lines. A drawing joins an earlier batch of its kind when no batch after that one touches a
/// pixel that it may touch, so that the order of what overlaps is kept; every change of picture costs a software driver
/// dearly. It needs a current context.
class GlCanvas : public FrameCanvas {
public:
    /// Whether a renderer of that name, as the driver gives it, is a software rasterizer: one that draws on the
    /// processor's own cores.
    static bool softwareRasterizer(std::string_view renderer);

    GlCanvas();
    ~GlCanvas() override;

    /// The driver's name for what draws.
    const std::string& renderer() const { return _renderer; }
    /// Whether what draws is a software rasterizer.
    bool software() const { return _software; }
    /// Whether a drawing may be cut into pieces. Then each pixel finds where it reads the picture from its own
    /// position, so that a piece reads just what the whole drawing would, and pieces in whole bands are drawn as wide
    /// lines where the driver has them: what pays on a software driver. Otherwise every drawing is drawn whole, with
    /// texture coordinates at its corners. At first, on a software rasterizer only.
    void setDrawingInPieces(bool on);

    /// Unless `kept`, what is drawn into the sheet may be lost with the context.
    void drawTo(const std::shared_ptr<Sheet>& sheet, bool kept = true);
    void drawToWindow(Size size);
    /// Brings a sheet's picture up to date with what was drawn into it.
    void readBack(Sheet& sheet);
    /// Reads back whatever has not been drawn into since the previous call, so that it would outlive a lost context.
    void keepSettledDrawings();
    /// Makes the copy of a sheet that has none.
    void upload(Sheet& sheet);
    /// Drops the copy of a sheet that has a source and nothing drawn into it. It comes back if the sheet is drawn
    /// again.
    void letGo(Sheet& sheet);
    /// The context is gone, and with it everything that was made in it.
    void abandonContext();

    void clear(Color color) override;
    /// Covers the whole target with the whole sheet as it is, blending nothing.
    void cover(Sheet& sheet);
    void flush();
    void finish();
    int drawCalls() const { return _drawCalls; }

    using FrameCanvas::drawSheet;
    using FrameCanvas::fill;
    /// An upright drawing is cut to the crop's pieces, and those from its `opaqueFrom` on are not blended; any other
    /// is drawn whole. A fill is blended just where it is faded.
    void fill(const DrawState& state, const Rect& area, Color color, const Crop& crop) override;
    void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint,
                   const Crop& crop) override;

private:
    struct GlSheet;
    /// Textured draws a picture tinted or faded, Untinted one at full alpha and without a tint, and Upright one that is
    /// upright too. Each draws what the ones after it draw to the same bit.
    enum Shader { Solid, Textured, Flat, Cutout, Untinted, Upright, SHADER_COUNT };
    struct Vertex {
        float x = 0, y = 0;
        std::array<float, 4> toSheet;  ///< from the pixel's position to the sheet, across and down
        std::array<float, 2> sheetOrigin;
        std::array<float, 2> texel;  ///< at this corner, for a drawing drawn whole from its corners
        std::array<uint8_t, 4> color;
    };
    struct Material {
        Shader shader = Solid;
        std::shared_ptr<Sheet> sheet;
        bool minified = false;
        bool blended = true;

        /// Whether a batch of this material can take a drawing of the other.
        bool drawsAs(const Material& other) const {
            const auto kind = [](Shader shader) { return shader == Upright || shader == Untinted ? Textured : shader; };
            return kind(shader) == kind(other.shader) && sheet == other.sheet && minified == other.minified &&
                   blended == other.blended;
        }
        /// Of two shaders for pictures, the one that draws what both draw.
        static Shader covering(Shader one, Shader other) {
            for (const Shader wider : {Textured, Untinted}) {
                if (one == wider || other == wider) return wider;
            }
            return one;
        }
    };

    GlSheet& _resident(Sheet& sheet);
    void _bindSheet(Sheet& sheet, bool minified);
    void _bindTarget();
    void _generateMipmaps();
    void _giveTargetAStencil();
    void _add(const Material& material, const DrawState& state, const Rect& area, const Rect& uv, Color color,
              const Crop& crop = {});
    void _clipChanging() override { flush(); }
    void _clipPushed() override { _applyMasks(); }
    void _clipPopped() override { _applyMasks(); }
    void _stamp(const Node& mask, const DrawState& state, bool adding) override;
    void _applyMasks() const;

    std::shared_ptr<bool> _context =
        std::make_shared<bool>();  ///< sheets watch it, to know that their copies are valid
    /// Links the programs of the way drawn now, and for drawing in pieces learns how the driver draws lines, the
    /// first time a target is bound in that way: a way never drawn costs nothing.
    void _prepareWay();
    /// Finds whether the driver draws lines as wide as a band just over the rectangles around them.
    void _tryLines();
    /// Whether they cover just their rectangles in a target of that width.
    bool _linesCoverJust(int width);

    std::string _renderer;
    bool _software = false;
    bool _inPieces = false;
    std::array<std::array<unsigned, SHADER_COUNT>, 2> _programs{};  ///< drawn from the corners, and in pieces
    bool _mipmapsAnySize = false;
    Size _largestViewport;
    Size _margin;  ///< of the viewport around the target
    bool _linesTried = false;
    bool _linesOfRows = false;  ///< whether the driver draws lines as wide as a band, just over their rectangles

    std::shared_ptr<Sheet> _target;  ///< null for the window
    std::vector<std::weak_ptr<Sheet>> _unread;
    int _stencilDepth = 0;

    /// The pixels that some drawings may touch.
    struct Reach {
        std::vector<PixelRect> rectangles;
        PixelRect bounds;

        void add(std::span<const PixelRect> pixels);
        /// Whether they meet those pixels, which lie `around`.
        bool meets(std::span<const PixelRect> pixels, const PixelRect& around) const;
        void clear();
    };
    /// Drawings gathered to be drawn with one material: the triangles in one call, then the lines in another.
    struct Batch {
        Material material;
        std::vector<Vertex> triangles;
        std::vector<Vertex> lines;  ///< rectangles of whole pixels, as wide lines
        Reach reach;
        Reach linesReach;
    };

    /// Where the vertices of a drawing of that material go, that may touch those pixels. A drawing joins the latest
    /// batch of its material when no batch after that one touches a pixel that it may touch, and for its triangles, no
    /// line of that batch either.
    std::vector<Vertex>& _gather(const Material& material, std::span<const PixelRect> reach, bool lines = false);
    void _draw(Batch& batch);

    std::vector<Batch> _batches;  ///< the first `_open` hold drawings, in the order to draw them
    size_t _open = 0;
    std::vector<PixelRect> _reach;  ///< of the drawing being added
    std::vector<Rect> _shapes;      ///< of its pieces, within its own edges
    int _drawCalls = 0;
};

}  // namespace platform
