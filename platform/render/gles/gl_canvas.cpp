#include "platform/render/gles/gl_canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/error.h"
#include "platform/display/node.h"

namespace platform {
namespace {

enum Attribute : GLuint { POSITION, TO_SHEET, SHEET_ORIGIN, TEXEL, COLOR };

// Where a pixel reads its picture depends on the pixel alone: the map from the pixel's position to the picture is the
// same at every corner of a drawing, so that a drawing cut into pieces reads each pixel exactly as it would whole.
constexpr const char* VERTEX_SHADER = R"(
    attribute vec2 position; attribute vec4 toSheet; attribute vec2 sheetOrigin; attribute vec4 color;
    varying vec4 across; varying vec2 origin; varying lowp vec4 tint;
    void main() { gl_Position = vec4(position, 0.0, 1.0); across = toSheet; origin = sheetOrigin; tint = color; })";
constexpr const char* FRAGMENT_HEAD = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D sheet;)";
constexpr const char* FRAGMENT_MAP = R"(
    varying vec4 across; varying vec2 origin; varying lowp vec4 tint;
    void main() {
        vec2 uv = origin + across.xy * gl_FragCoord.x + across.zw * gl_FragCoord.y;)";
constexpr std::array FRAGMENT_BODIES{
    "gl_FragColor = tint; }",
    "gl_FragColor = texture2D(sheet, uv) * tint; }",
    "gl_FragColor = texture2D(sheet, uv).a * tint; }",
    "if (texture2D(sheet, uv).a * tint.a < 0.5) discard; gl_FragColor = tint; }",
    "gl_FragColor = texture2D(sheet, uv); }",
};
// A picture drawn upright and as it is, which is most of every frame: a software driver shades each pixel the sooner
// for every value that it need not carry across the drawing, and for the tint that it need not multiply by. The sums
// are those of the shaders above, without the terms that are zero.
constexpr const char* UPRIGHT_VERTEX_SHADER = R"(
    attribute vec2 position; attribute vec4 toSheet; attribute vec2 sheetOrigin;
    varying vec4 map;
    void main() { gl_Position = vec4(position, 0.0, 1.0); map = vec4(sheetOrigin, toSheet.x, toSheet.w); })";
constexpr const char* UPRIGHT_FRAGMENT_BODY = R"(
    varying vec4 map;
    void main() { gl_FragColor = texture2D(sheet, map.xy + map.zw * gl_FragCoord.xy); })";
// Drawn whole, a drawing carries its texture coordinates from its corners, as every GPU takes them: nothing depends
// on where the driver puts a pixel's position, or on how finely it can tell it.
constexpr const char* CORNERS_VERTEX_SHADER = R"(
    attribute vec2 position; attribute vec2 texel; attribute vec4 color;
    varying vec2 uv; varying lowp vec4 tint;
    void main() { gl_Position = vec4(position, 0.0, 1.0); uv = texel; tint = color; })";
constexpr const char* CORNERS_MAP = R"(
    varying vec2 uv; varying lowp vec4 tint;
    void main() {)";

/// What a renderer's name says when it is a software rasterizer, in lower case.
constexpr std::array SOFTWARE_RASTERIZERS{
    "llvmpipe",   "softpipe", "swiftshader", "lavapipe", "swrast", "software rasterizer", "basic render driver",
    "gdi generic"};

/// How many batches of other drawings a drawing may be drawn before, at most, to join one of its kind.
constexpr size_t BATCHES_PASSED = 16;

/// A rectangle of whole pixels is drawn as wide lines of this many rows where the driver has them: a software driver
/// takes a line for one shape, where the two triangles of a rectangle shade the blocks of pixels along their diagonal
/// twice. The pieces of a cut drawing come in bands of as many rows.
constexpr int LINE_ROWS = FrameCanvas::BAND;

bool whole(double value) { return value == std::floor(value); }

/// A driver cuts a triangle that reaches out of the viewport into smaller ones, and one may leave a pixel uncovered on
/// an edge that it adds, even deep inside the drawing. So every target is drawn through a viewport far larger than
/// itself, with the target in its middle, in which nothing that is drawn needs cutting; the scissor keeps the drawing
/// within the target. Past this size, a corner's position in it would come out of `float` too coarse to land on the
/// same pixel as it would in the target alone.
constexpr int LARGEST_VIEWPORT = 16384;

/// How far the viewport reaches past a target of that size on each side.
Size viewportMargin(Size target, Size largest) {
    return {std::max(0, (largest.width - target.width) / 2), std::max(0, (largest.height - target.height) / 2)};
}

/// Sets the viewport around a target of that size.
void setViewport(Size target, Size margin) {
    glViewport(-margin.width, -margin.height, target.width + 2 * margin.width, target.height + 2 * margin.height);
}

/// From the target's pixels, whose origin is the top left, to the viewport's clip coordinates. A sheet's first row is
/// its top; the window's is its bottom.
Matrix toClip(Size target, Size margin, bool window) {
    const double width = target.width + 2.0 * margin.width;
    const double height = target.height + 2.0 * margin.height;
    const double left = 2.0 * margin.width / width - 1;
    return window ? Matrix{2 / width, 0, 0, -2 / height, left, 2 * (target.height + margin.height) / height - 1}
                  : Matrix{2 / width, 0, 0, 2 / height, left, 2.0 * margin.height / height - 1};
}

GLuint link(const char* vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource.c_str()}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TO_SHEET, "toSheet");
    glBindAttribLocation(program, SHEET_ORIGIN, "sheetOrigin");
    glBindAttribLocation(program, TEXEL, "texel");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("the graphics driver cannot build the game's shaders");
    return program;
}

std::array<uint8_t, 4> premultiplied(Color color, double alpha) {
    const auto channel = [&](Color value) { return static_cast<uint8_t>(std::lrint((value & 0xFF) * alpha)); };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

}  // namespace

struct GlCanvas::GlSheet : Sheet::GpuCopy {
    std::weak_ptr<bool> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    bool hasMipmaps = false;
    bool newerThanPicture = false;
    bool drawnLately = false;

    ~GlSheet() override {
        if (context.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
    }
};

bool GlCanvas::softwareRasterizer(std::string_view renderer) {
    std::string name(renderer);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(SOFTWARE_RASTERIZERS,
                               [&](std::string_view software) { return name.find(software) != std::string::npos; });
}

GlCanvas::GlCanvas() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _renderer = renderer ? renderer : "";
    _software = softwareRasterizer(_renderer);
    _inPieces = _software;
    const std::string_view extensions(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
    _mipmapsAnySize = extensions.find("GL_OES_texture_npot") != std::string_view::npos;
    for (const Attribute attribute : {POSITION, TO_SHEET, SHEET_ORIGIN, TEXEL, COLOR})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    std::array<GLint, 2> largest{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest.data());
    _largestViewport = {std::min(largest[0], LARGEST_VIEWPORT), std::min(largest[1], LARGEST_VIEWPORT)};
    GLint subpixelBits = 0;
    glGetIntegerv(GL_SUBPIXEL_BITS, &subpixelBits);
    setSubpixelBits(subpixelBits);
}

GlCanvas::~GlCanvas() = default;  // the programs go with the context

void GlCanvas::setDrawingInPieces(bool on) {
    if (on == _inPieces) return;
    flush();
    _inPieces = on;
    _bindTarget();  // which takes its measure for the pieces
}

void GlCanvas::_prepareWay() {
    std::array<unsigned, SHADER_COUNT>& programs = _programs[_inPieces];
    if (programs[Solid] != 0) return;
    static_assert(FRAGMENT_BODIES.size() == Upright);
    const char* vertexShader = _inPieces ? VERTEX_SHADER : CORNERS_VERTEX_SHADER;
    const std::string head = std::string(FRAGMENT_HEAD) + (_inPieces ? FRAGMENT_MAP : CORNERS_MAP);
    for (size_t i = 0; i < FRAGMENT_BODIES.size(); ++i) programs[i] = link(vertexShader, head + FRAGMENT_BODIES[i]);
    // From its corners, an upright picture carries no less than a turned one.
    programs[Upright] = _inPieces ? link(UPRIGHT_VERTEX_SHADER, std::string(FRAGMENT_HEAD) + UPRIGHT_FRAGMENT_BODY)
                                  : programs[Untinted];
    if (_inPieces) _tryLines();
}

void GlCanvas::_tryLines() {
    if (std::exchange(_linesTried, true)) return;
    std::array<GLfloat, 2> widths{};
    glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, widths.data());
    if (widths[1] < LINE_ROWS) return;
    glLineWidth(LINE_ROWS);
    // A line of an even width along the boundary between two rows of pixels may cover just the pixels whose centres
    // lie in the rectangle around it, but the rules leave its ends to the driver, and a driver may take one a pixel
    // short or long where the position that it is given falls a hair either side of the edge between two pixels. So
    // short lines from and to whole pixels all across targets of a few widths, where those positions fall both ways,
    // have to cover just their rectangles.
    _linesOfRows = std::ranges::all_of(std::array{683, 1279}, [this](int width) { return _linesCoverJust(width); });
}

bool GlCanvas::_linesCoverJust(int width) {
    constexpr int HEIGHT = 3 * LINE_ROWS;
    constexpr int LENGTH = 3;
    constexpr int EVERY = 7;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const Size target{width, HEIGHT};
    const Size margin = viewportMargin(target, _largestViewport);
    setViewport(target, margin);
    glScissor(0, 0, width, HEIGHT);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    Batch batch{.material = {.shader = Solid, .blended = false}};
    for (int left = 0; left + LENGTH <= width; left += EVERY) {
        for (const int x : {left, left + LENGTH}) {
            const Point at = toClip(target, margin, false).apply(Point{static_cast<double>(x), 1.5 * LINE_ROWS});
            batch.lines.push_back(
                {.x = static_cast<float>(at.x), .y = static_cast<float>(at.y), .color = {0xFF, 0xFF, 0xFF, 0xFF}});
        }
    }
    _draw(batch);
    --_drawCalls;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * HEIGHT * 4);
    glReadPixels(0, 0, width, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);

    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = y / LINE_ROWS == 1 && x % EVERY < LENGTH && x - x % EVERY + LENGTH <= width;
            if ((pixels[(static_cast<size_t>(y) * width + x) * 4] != 0) != inside) return false;
        }
    }
    return true;
}

void GlCanvas::drawTo(const std::shared_ptr<Sheet>& sheet, bool kept) {
    sheet->forgetInk();
    if (sheet != _target) {
        flush();
        _target = sheet;
        _setTarget(Texture(sheet).region());
        _bindTarget();
    }
    GlSheet& copy = _resident(*sheet);
    if (!std::exchange(copy.newerThanPicture, true) && kept) _unread.push_back(sheet);
    copy.drawnLately = true;
    copy.hasMipmaps = false;
}

void GlCanvas::drawToWindow(Size size) {
    flush();
    _target.reset();
    _setTarget(PixelRect::of(size).rect());
    _bindTarget();
}

void GlCanvas::readBack(Sheet& sheet) {
    GlSheet& copy = _resident(sheet);
    if (!copy.newerThanPicture) return;
    drawTo(sheet.shared_from_this());
    flush();
    auto picture = Picture::blank(sheet.width(), sheet.height());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    sheet.setPicture(std::make_shared<const Picture>(std::move(picture)));
    copy.newerThanPicture = false;
    std::erase_if(_unread, [&](const auto& each) { return each.expired() || each.lock().get() == &sheet; });
    drawToWindow({});  // and so lets go of the sheet
}

void GlCanvas::keepSettledDrawings() {
    std::erase_if(_unread, [](const auto& each) { return each.expired(); });
    for (const auto& each : std::vector(_unread)) {
        const auto sheet = each.lock();
        if (sheet && !std::exchange(_resident(*sheet).drawnLately, false)) readBack(*sheet);
    }
}

void GlCanvas::upload(Sheet& sheet) { _resident(sheet); }

void GlCanvas::letGo(Sheet& sheet) {
    const auto* copy = static_cast<GlSheet*>(sheet.gpuCopy.get());
    if (!copy || copy->newerThanPicture || !sheet.hasSource() || &sheet == _target.get()) return;
    flush();  // the batch may be waiting to draw it
    sheet.gpuCopy.reset();
}

void GlCanvas::abandonContext() { _context.reset(); }

void GlCanvas::clear(Color color) {
    flush();
    const auto [red, green, blue, alpha] = premultiplied(color, 1);
    constexpr float FULL = 0xFF;
    glClearColor(red / FULL, green / FULL, blue / FULL, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlCanvas::flush() {
    for (size_t each = 0; each < _open; ++each) _draw(_batches[each]);
    _open = 0;
}

void GlCanvas::_draw(Batch& batch) {
    const Material& material = batch.material;
    glUseProgram(_programs[_inPieces][material.shader]);
    if (material.sheet) _bindSheet(*material.sheet, material.minified);
    (material.blended ? glEnable : glDisable)(GL_BLEND);
    for (const auto& [vertices, mode] : {std::pair{&batch.triangles, GL_TRIANGLES}, {&batch.lines, GL_LINES}}) {
        if (vertices->empty()) continue;
        const Vertex& first = vertices->front();
        glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(TO_SHEET, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.toSheet);
        glVertexAttribPointer(SHEET_ORIGIN, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.sheetOrigin);
        glVertexAttribPointer(TEXEL, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
        glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawArrays(mode, 0, static_cast<GLsizei>(vertices->size()));
        ++_drawCalls;
        vertices->clear();
    }
    batch.reach.clear();
    batch.linesReach.clear();
    batch.material = {};  // and so lets go of the sheet
}

void GlCanvas::Reach::add(std::span<const PixelRect> pixels) {
    for (const PixelRect& each : pixels) {
        rectangles.push_back(each);
        bounds = bounds.empty() ? each : bounds.united(each);
    }
}

bool GlCanvas::Reach::meets(std::span<const PixelRect> pixels, const PixelRect& around) const {
    if (!bounds.intersects(around)) return false;
    return std::ranges::any_of(pixels, [&](const PixelRect& one) {
        return bounds.intersects(one) &&
               std::ranges::any_of(rectangles, [&](const PixelRect& other) { return one.intersects(other); });
    });
}

void GlCanvas::Reach::clear() {
    rectangles.clear();
    bounds = {};
}

std::vector<GlCanvas::Vertex>& GlCanvas::_gather(const Material& material, std::span<const PixelRect> reach,
                                                 bool lines) {
    PixelRect around;
    for (const PixelRect& each : reach) around = around.empty() ? each : around.united(each);
    const auto batchFor = [&]() -> Batch& {
        for (size_t each = _open; each-- > 0 && _open - each <= BATCHES_PASSED;) {
            Batch& batch = _batches[each];
            // A batch draws its lines after its triangles.
            if (batch.material.drawsAs(material) && (lines || !batch.linesReach.meets(reach, around))) {
                batch.material.shader = Material::covering(batch.material.shader, material.shader);
                return batch;
            }
            if (batch.reach.meets(reach, around)) break;
        }
        if (_open == _batches.size()) _batches.emplace_back();
        Batch& batch = _batches[_open++];
        batch.material = material;
        return batch;
    };
    Batch& batch = batchFor();
    batch.reach.add(reach);
    if (!lines) return batch.triangles;
    batch.linesReach.add(reach);
    return batch.lines;
}

void GlCanvas::cover(Sheet& sheet) {
    _add({.shader = Upright, .sheet = sheet.shared_from_this(), .blended = false}, {}, _targetArea(), {0, 0, 1, 1},
         WHITE);
}

void GlCanvas::finish() {
    flush();
    glFinish();
}

void GlCanvas::fill(const DrawState& state, const Rect& area, Color color, const Crop& crop) {
    _add({.shader = Solid, .blended = state.alpha < 1}, state, area, {}, state.flatColor.value_or(color),
         {crop.pieces});
}

void GlCanvas::drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint,
                         const Crop& crop) {
    if (&sheet == _target.get()) return;  // a picture cannot be read while it is being written
    const double width = sheet.width();
    const double height = sheet.height();
    const Shader shader = [&] {
        if (_stamping()) return Cutout;
        if (state.flatColor) return Flat;
        if (state.alpha < 1 || tint != WHITE) return Textured;
        return upright(state.matrix) ? Upright : Untinted;
    }();
    _add({shader, sheet.shared_from_this(), _mipmapsAnySize && minified(state.matrix, area, sheet, source)}, state,
         area, {source.x / width, source.y / height, source.width / width, source.height / height},
         state.flatColor.value_or(tint), shader == Cutout ? Crop{crop.pieces} : crop);
}

GlCanvas::GlSheet& GlCanvas::_resident(Sheet& sheet) {
    if (auto* copy = static_cast<GlSheet*>(sheet.gpuCopy.get()); copy && !copy->context.expired()) return *copy;

    auto copy = std::make_unique<GlSheet>();
    copy->context = _context;
    glGenTextures(1, &copy->texture);
    glBindTexture(GL_TEXTURE_2D, copy->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Picture& picture = sheet.picture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    sheet.gpuCopy = std::move(copy);
    sheet.uploaded();
    return static_cast<GlSheet&>(*sheet.gpuCopy);
}

void GlCanvas::_bindSheet(Sheet& sheet, bool minified) {
    GlSheet& copy = _resident(sheet);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (minified && !std::exchange(copy.hasMipmaps, true)) _generateMipmaps();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void GlCanvas::_generateMipmaps() {
    // A software driver draws each smaller size in a batch of its own: as with a change of target, it must not be left
    // with batches that hold the texture.
    if (_software) glFinish();
    glGenerateMipmap(GL_TEXTURE_2D);
    if (_software) glFinish();
}

void GlCanvas::_bindTarget() {
    // A software driver begins a new batch for each target while the last is still being filled in, and a batch holds
    // on to every texture that it used until the driver happens to take it up again. Waiting here keeps it to one
    // batch, so that the textures of a screen that has gone leave memory with it. A GPU is not kept waiting.
    if (_software) glFinish();
    _prepareWay();
    const auto width = static_cast<GLsizei>(_targetArea().width);
    const auto height = static_cast<GLsizei>(_targetArea().height);
    GlSheet* copy = _target ? &_resident(*_target) : nullptr;
    if (copy && copy->framebuffer == 0) {
        glGenFramebuffers(1, &copy->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy->texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, copy ? copy->framebuffer : 0);
    _margin = viewportMargin({width, height}, _largestViewport);
    setViewport({width, height}, _margin);
    _applyMasks();
    // Where a pixel reads its picture comes from its position, which a driver may measure from the bottom of the
    // target. Some drivers take in a new target's height only when they first read or draw in it, not when they clear
    // it whole: until then every pixel stands as many rows off as the last target was higher or lower, and reads its
    // picture from there. Reading a pixel of the new target makes them take it in before anything is drawn.
    if (_inPieces && width > 0 && height > 0) {
        std::array<uint8_t, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    }
}

void GlCanvas::_giveTargetAStencil() {
    GlSheet* copy = _target ? &_resident(*_target) : nullptr;
    if (!copy || copy->stencil != 0) return;
    // A bitmap gets one only when a mask of some shape is first drawn into it: most never need one, and it costs
    // as much memory as the bitmap itself.
    glGenRenderbuffers(1, &copy->stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, copy->stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(_targetArea().width),
                          static_cast<GLsizei>(_targetArea().height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy->stencil);
}

void GlCanvas::_add(const Material& material, const DrawState& state, const Rect& area, const Rect& uv, Color color,
                    const Crop& crop) {
    const std::span<const PixelRect> pieces = crop.pieces;
    const Rect bounds = state.matrix.apply(area);
    if (!bounds.intersects(visibleArea())) return;

    const Rect& target = _targetArea();
    const Matrix clip =
        toClip({static_cast<int>(target.width), static_cast<int>(target.height)}, _margin, _target == nullptr);
    Vertex vertex{.color = premultiplied(color, state.alpha)};
    if (_inPieces) {
        // From the pixel's position, as the shader sees it, to the picture.
        const Matrix fromPixel = _target ? Matrix{} : Matrix{1, 0, 0, -1, 0, target.height};
        const Matrix toSheet = Matrix{uv.width / area.width,
                                      0,
                                      0,
                                      uv.height / area.height,
                                      uv.x - area.x * uv.width / area.width,
                                      uv.y - area.y * uv.height / area.height} *
                               state.matrix.inverted() * fromPixel;
        if (std::isfinite(toSheet.a + toSheet.b + toSheet.c + toSheet.d + toSheet.tx + toSheet.ty)) {
            vertex.toSheet = {static_cast<float>(toSheet.a), static_cast<float>(toSheet.b),
                              static_cast<float>(toSheet.c), static_cast<float>(toSheet.d)};
            vertex.sheetOrigin = {static_cast<float>(toSheet.tx), static_cast<float>(toSheet.ty)};
        }  // else it covers no pixel
    }
    std::vector<Vertex>* vertices = nullptr;
    const auto corner = [&](Point pixel) {
        const Point at = clip.apply(pixel);
        vertex.x = static_cast<float>(at.x);
        vertex.y = static_cast<float>(at.y);
        vertices->push_back(vertex);
    };
    const auto quad = [&](double left, double top, double right, double bottom) {
        for (const Point each :
             {Point{left, top}, {right, top}, {left, bottom}, {left, bottom}, {right, top}, {right, bottom}})
            corner(each);
    };

    if (pieces.empty() || !_inPieces || !upright(state.matrix)) {
        const PixelRect reach = PixelRect::within(bounds.enclosingPixels().intersection(visibleArea()));
        Material whole = material;
        // Pieces that need no blending say nothing of the rest of a drawing drawn whole.
        whole.blended = material.blended && (crop.opaqueFrom > 0 || !pieces.empty());
        vertices = &_gather(whole, std::span(&reach, 1));
        const auto at = [&](Point each) {
            return state.matrix.apply(Point{area.x + each.x * area.width, area.y + each.y * area.height});
        };
        const bool falling = _inPieces && !upright(state.matrix) && split(state.matrix, area).falling;
        for (const Point each : falling ? std::array<Point, 6>{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}}
                                        : std::array<Point, 6>{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}}) {
            vertex.texel = {static_cast<float>(uv.x + each.x * uv.width),
                            static_cast<float>(uv.y + each.y * uv.height)};
            corner(at(each));
        }
        return;
    }
    // Where a piece does not cut the drawing, its edge is the drawing's own, to the last bit.
    const double one = state.matrix.apply(area.topLeft()).x;
    const double other = state.matrix.apply(Point{area.right(), area.y}).x;
    const double high = state.matrix.apply(area.topLeft()).y;
    const double low = state.matrix.apply(Point{area.x, area.bottom()}).y;
    const double left = std::min(one, other);
    const double right = std::max(one, other);
    const double top = std::min(high, low);
    const double bottom = std::max(high, low);
    const auto inLines = [&](const Rect& shape) {
        return _linesOfRows && whole(shape.left()) && whole(shape.right()) && whole(shape.top()) &&
               std::fmod(shape.height, LINE_ROWS) == 0;
    };
    const auto cut = [&](const Material& kind, std::span<const PixelRect> some) {
        for (const bool lines : {false, true}) {
            _reach.clear();
            _shapes.clear();
            for (const PixelRect& piece : some) {
                const double pieceLeft = piece.left() > left ? piece.left() : left;
                const double pieceRight = piece.right() < right ? piece.right() : right;
                const double pieceTop = piece.top() > top ? piece.top() : top;
                const double pieceBottom = piece.bottom() < bottom ? piece.bottom() : bottom;
                const Rect shape{pieceLeft, pieceTop, pieceRight - pieceLeft, pieceBottom - pieceTop};
                if (shape.empty() || inLines(shape) != lines) continue;
                _shapes.push_back(shape);
                _reach.push_back(PixelRect::within(piece.rect().intersection(bounds.enclosingPixels())));
            }
            if (_shapes.empty()) continue;
            vertices = &_gather(kind, _reach, lines);
            for (const Rect& shape : _shapes) {
                if (!lines) {
                    quad(shape.left(), shape.top(), shape.right(), shape.bottom());
                    continue;
                }
                for (double row = shape.top(); row < shape.bottom(); row += LINE_ROWS) {
                    corner({shape.left(), row + LINE_ROWS / 2.0});
                    corner({shape.right(), row + LINE_ROWS / 2.0});
                }
            }
        }
    };
    // Where nothing beneath shows through, blending would give the same pixels at a higher price.
    Material opaque = material;
    opaque.blended = false;
    const size_t blended = std::min(crop.opaqueFrom, pieces.size());
    cut(material, pieces.first(blended));
    cut(opaque, pieces.subspan(blended));
}

void GlCanvas::_stamp(const Node& mask, const DrawState& state, bool adding) {
    // A mask's shape is stamped whole, whatever covers it, so that taking it off again takes off just as much.
    if (adding) {
        _giveTargetAStencil();
        if (_stencilDepth == 0) glClear(GL_STENCIL_BUFFER_BIT);
    } else if (_stencilDepth <= 1) {
        _stencilDepth = 0;  // the next outermost mask clears what it needs
        return;
    }
    _applyMasks();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, adding ? GL_INCR : GL_DECR);
    mask.drawContent(*this, state);
    flush();
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _stencilDepth += adding ? 1 : -1;
    _applyMasks();
}

void GlCanvas::_applyMasks() const {
    const Rect clip = visibleArea();
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(_target ? clip.y : _targetArea().height - clip.bottom()),
              static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
    (_stencilDepth > 0 || _stamping() ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
}

}  // namespace platform
