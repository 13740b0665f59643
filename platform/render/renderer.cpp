#include "platform/render/renderer.h"

#include <cmath>

#include "platform/device/sdl/window.h"
#include "platform/display/stage.h"
#include "platform/render/gles/gl_canvas.h"
#include "platform/render/stats_display.h"

namespace platform {
namespace {

Rect areaOf(Size size) { return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}; }

}  // namespace

Renderer::Renderer() {
    singleton<Window>();
    _canvas = std::make_unique<GlCanvas>();
    Stage::inst().addEventListener(Stage::STOPPING, this, &Renderer::_freezeStage);
}

Renderer::~Renderer() = default;

void Renderer::drawFrame(Bitmap& target) {
    _canvas->drawTo(target.texture().sheet());
    _drawLayers();
}

void Renderer::drawFrame(Size window) {
    _canvas->keepSettledDrawings();
    _canvas->drawToWindow(window);
    _drawLayers();
}

void Renderer::finish() { _canvas->finish(); }

void Renderer::restoreContext() {
    _canvas->abandonContext();
    singleton<Window>().renewContext();
    _canvas = std::make_unique<GlCanvas>();
}

void Renderer::drawInto(const std::shared_ptr<Sheet>& sheet, const Node& node, const Matrix& matrix) {
    _canvas->drawTo(sheet);
    node.drawContent(*_canvas, {matrix});
}

void Renderer::readBack(Sheet& sheet) { _canvas->readBack(sheet); }

void Renderer::upload(Sheet& sheet) { _canvas->upload(sheet); }

void Renderer::letGo(Sheet& sheet) { _canvas->letGo(sheet); }

void Renderer::_drawLayers() {
    Stage& stage = Stage::inst();
    const Matrix toPixels = stage.toDisplay();
    const Rect area = toPixels.apply(areaOf(stage.size()));
    const int callsBefore = _canvas->drawCalls();
    if (stage.started()) _frozenStage.reset();

    _canvas->clear(BLACK);
    _canvas->pushClip(area);
    if (stage.started()) {
        _drawStage(toPixels);
    } else if (_frozenStage) {
        _frozenStage->texture().draw(*_canvas, {}, area);
    }
    stage.clipLayer().draw(*_canvas, {toPixels});
    if (stage.showsStats()) {
        if (!_stats) _stats = make<StatsDisplay>();
        _stats->draw(*_canvas, {toPixels});
    }
    _canvas->popMask();
    stage.pixelLayer().draw(*_canvas, {Matrix::translation(stage.viewport().x, stage.viewport().y)});
    _canvas->flush();
    _drawCalls = _canvas->drawCalls() - callsBefore;
}

void Renderer::_drawStage(const Matrix& toPixels) {
    const Stage& stage = Stage::inst();
    if (stage.color() != BLACK) _canvas->clear(stage.color());
    stage.draw(*_canvas, {toPixels});
}

void Renderer::_freezeStage() {
    const Size size = Stage::inst().size();
    const double scale = std::min(Stage::inst().pixelsPerUnit(), static_cast<double>(Bitmap::MAX_SIDE) / size.width);
    _frozenStage.emplace(static_cast<int>(std::lround(size.width * scale)),
                         static_cast<int>(std::lround(size.height * scale)));
    _canvas->drawTo(_frozenStage->texture().sheet());
    _drawStage(Matrix::scaling(scale, scale));
    _canvas->flush();
}

}  // namespace platform
