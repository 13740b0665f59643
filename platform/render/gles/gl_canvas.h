#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/canvas.h"
#include "platform/display/texture.h"

namespace platform {

/// The canvas over OpenGL ES 2. It gathers rectangles for as long as they share a picture and a shader, and draws them
/// in one call. It needs a current context.
class GlCanvas : public Canvas {
public:
    GlCanvas();
    ~GlCanvas() override;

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

    void clear(Color color);
    /// An upright mask, in pixels, until the matching `popMask`.
    void pushClip(const Rect& area);
    /// Covers the whole target with the whole sheet as it is, blending nothing.
    void cover(Sheet& sheet);
    void flush();
    void finish();
    int drawCalls() const { return _drawCalls; }

    Rect visibleArea() const override { return _masks.empty() ? _targetArea : _masks.back().clip; }
    void fill(const DrawState& state, const Rect& area, Color color) override;
    void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint) override;
    void pushMask(const Node& mask, const DrawState& state) override;
    void popMask() override;

private:
    struct GlSheet;
    enum Shader { Solid, Textured, Flat, Cutout, SHADER_COUNT };
    struct Vertex {
        float x, y, u, v;
        std::array<uint8_t, 4> color;
    };
    struct Material {
        Shader shader = Solid;
        std::shared_ptr<Sheet> sheet;
        bool minified = false;
        bool blended = true;

        bool operator==(const Material&) const = default;
    };
    struct Mask {
        Rect clip;
        const Node* shape = nullptr;  ///< when the clip alone does not do
        DrawState state;
    };

    GlSheet& _resident(Sheet& sheet);
    void _bindSheet(Sheet& sheet, bool minified);
    void _bindTarget();
    void _generateMipmaps();
    void _giveTargetAStencil();
    void _add(const Material& material, const DrawState& state, const Rect& area, const Rect& uv, Color color);
    void _stampMask(const Mask& mask, bool adding);
    void _applyMasks() const;

    std::shared_ptr<bool> _context =
        std::make_shared<bool>();  ///< sheets watch it, to know that their copies are valid
    std::array<unsigned, SHADER_COUNT> _programs{};
    bool _mipmapsAnySize = false;

    std::shared_ptr<Sheet> _target;  ///< null for the window
    Rect _targetArea;
    std::vector<std::weak_ptr<Sheet>> _unread;
    std::vector<Mask> _masks;
    int _stencilDepth = 0;
    bool _stamping = false;

    Material _material;
    std::vector<Vertex> _vertices;
    int _drawCalls = 0;
};

}  // namespace platform
