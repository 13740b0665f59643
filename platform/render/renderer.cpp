/*
 * Keeps a picture of the stage and its layers up to date while drawing as little as it can. Both
 * `drawFrame` methods lead to `_update`, which runs `_drawLayers` into a record, compares that
 * with the record of the last frame, and draws the changed rectangles under a clip, either by
 * replaying the record or by running `_drawLayers` again on the canvas. `_shown`, `_shownVersion`
 * and `_windowKept` together say which picture the last record describes, so they have to change
 * together. Counting and checking hang on the same path and leave the drawn picture alone.
 */
#include "platform/render/renderer.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/device/sdl/window.h"
#include "platform/display/stage.h"
#include "platform/render/gles/gl_canvas.h"
#include "platform/render/occlusion.h"
#include "platform/render/stats_display.h"

namespace platform {
namespace {

/// Beyond this share of the target, a frame is drawn whole: drawing the rest as well costs little more.
constexpr double MOST_OF_THE_TARGET = 0.5;
/// How far a frame drawn in part may stray from one drawn whole, in levels of any channel.
constexpr int TOLERANCE = 1;

Rect areaOf(Size size) { return PixelRect::of(size).rect(); }

Size sizeOf(const Sheet& sheet) { return {sheet.width(), sheet.height()}; }

/// The first pixel in which two pictures of the same size differ by more than `TOLERANCE`, if any.
std::optional<std::pair<int, int>> firstDifference(const Picture& one, const Picture& other) {
    if (one.rgba == other.rgba) return std::nullopt;
    for (size_t i = 0; i < one.rgba.size(); ++i) {
        if (std::abs(one.rgba[i] - other.rgba[i]) > TOLERANCE) {
            const auto pixel = static_cast<int>(i / Picture::CHANNELS);
            return std::pair{pixel % one.width, pixel / one.width};
        }
    }
    return std::nullopt;
}

}  // namespace

Renderer::Renderer() {
    singleton<Window>();
    _startCanvas();
    Stage::inst().addEventListener(Stage::STOPPING, this, &Renderer::_freezeStage);
}

// Defined here because the header only declares `GlCanvas`, and `unique_ptr` needs the whole type
// to delete it.
Renderer::~Renderer() = default;

void Renderer::drawFrame(Bitmap& target) { _update(target.texture().sheet(), {target.width(), target.height()}); }

bool Renderer::drawFrame(Size window) {
    _canvas->keepSettledDrawings();
    if (singleton<Window>().keepsPicture()) {
        _kept.reset();
        _update(nullptr, window);
        // The flag is taken only when nothing was drawn, so a request made while frames still
        // change waits for the first unchanged one.
        return _drawnShare > 0 || std::exchange(_presentAgain, false);
    }
    if (!_kept || _kept->width() != window.width || _kept->height() != window.height) {
        _kept.reset();  // before the new one is made, so that the two are never held at once
        _kept.emplace(window.width, window.height);
    }
    const std::shared_ptr<Sheet> kept = _kept->texture().sheet();
    _update(kept, window);
    if (_drawnShare == 0 && !std::exchange(_presentAgain, false)) return false;

    // Without a way to learn what the window still holds, it is given the whole picture each time.
    _canvas->drawToWindow(window);
    _canvas->cover(*kept);
    _canvas->flush();
    // `_update` counted only the calls that drew into the kept picture; this is the one that
    // copies it to the window.
    ++_drawCalls;
    return true;
}

void Renderer::finish() { _canvas->finish(); }

void Renderer::setWay(Way way) {
    _way = way;
    _canvas->setDrawingInPieces(way != Way::Plainly);
}

const std::string& Renderer::driver() const { return _canvas->renderer(); }

bool Renderer::drivenInSoftware() const { return _canvas->software(); }

// A new canvas knows nothing of an earlier `setWay`, so the way is passed on again, and the costs
// are chosen anew for its driver.
void Renderer::_startCanvas() {
    _canvas = std::make_unique<GlCanvas>();
    _canvas->setDrawingInPieces(_way != Way::Plainly);
    // A software driver sets up a rectangle on the frame thread while its threads wait, one for each core; a GPU sets
    // it up on its own.
    _costs = _canvas->software() ? GpuCosts::here() : GpuCosts(1);
}

void Renderer::restoreContext() {
    // The old canvas gives up its context first, because `_startCanvas` destroys it only once the
    // new one has been built in the renewed context.
    _canvas->abandonContext();
    singleton<Window>().renewContext();
    _startCanvas();
    redrawWhole();  // the last frame went with the context
    showAgain();
}

void Renderer::drawInto(const std::shared_ptr<Sheet>& sheet, const Node& node, const Matrix& matrix) {
    _canvas->drawTo(sheet);
    node.drawContent(*_canvas, {matrix});
    sheet->changed();
}

void Renderer::readBack(Sheet& sheet) { _canvas->readBack(sheet); }

void Renderer::upload(Sheet& sheet) { _canvas->upload(sheet); }

void Renderer::letGo(Sheet& sheet) { _canvas->letGo(sheet); }

void Renderer::_update(const std::shared_ptr<Sheet>& target, Size size) {
    if (Stage::inst().showsStats()) {
        if (!_stats) _stats = make<StatsDisplay>();
        // Before the recording, so that new figures are already part of this frame's record.
        _stats->countFrame();
    }
    const bool once = _way == Way::Once;
    FrameRecord record(size, once || _counting);
    _drawLayers(record);

    const bool intact = target ? target->version() == _shownVersion : _windowKept;
    const double pixels = static_cast<double>(size.width) * size.height;
    std::vector<PixelRect> changed = intact ? record.changedSince(_shown, _partial ? MOST_OF_THE_TARGET * pixels : 0)
                                            : std::vector{PixelRect::of(size)};
    double drawn = 0;
    for (const PixelRect& each : changed) drawn += each.pixels();
    // On a target of 100 by 100, rectangles of 5200 pixels in all exceed the limit of 5000 and
    // become one whole redraw with a share of 1; exactly 5000 are still drawn in part.
    if (!changed.empty() && (!_partial || drawn > MOST_OF_THE_TARGET * pixels)) {
        changed = {PixelRect::of(size)};
        drawn = pixels;
    }
    // Only now, since `changedSince` needed the previous record; from here on the replays read the
    // new one.
    _shown = std::move(record);
    _drawnShare = drawn / pixels;
    _drawCalls = 0;
    std::optional<Occlusion> occlusion;
    const PixelRect whole = PixelRect::of(size);
    if (_counting || (once && !changed.empty())) {
        // A picture read again may come back blank, and its ink map goes with it: that has to be known first.
        for (const Drawing& each : _shown.drawings()) {
            if (each.sheet && each.sheet.get() != target.get()) _canvas->upload(*each.sheet);
        }
    }
    // Counting needs the occlusion of the whole target even when little or nothing changed. The
    // replay below then uses the same one, with the clip keeping it to each changed rectangle.
    // Drawn once, a frame with changes has an occlusion by either branch, which the dereference
    // below relies on.
    if (_counting) {
        occlusion.emplace(_shown.drawings(), size, std::span(&whole, 1), _costs);
    } else if (once && !changed.empty()) {
        occlusion.emplace(_shown.drawings(), size, changed, _costs);
    }
    if (_counting) _count(*occlusion, size);

    if (!changed.empty()) {
        const int callsBefore = _canvas->drawCalls();
        target ? _canvas->drawTo(target, false) : _canvas->drawToWindow(size);
        for (const PixelRect& each : changed) {
            _canvas->pushClip(each.rect());
            once ? _shown.replay(*_canvas, &*occlusion) : _drawLayers(*_canvas);
            _canvas->popClip();
        }
        _canvas->flush();
        // Read after the flush, so that calls it makes are included.
        _drawCalls = _canvas->drawCalls() - callsBefore;
        if (target) target->changed();
    }
    // The replays and `_count` are done with the drawings, and the next `changedSince` works
    // without them.
    _shown.forgetDrawings();
    // The record now describes this target alone. After a bitmap the window no longer counts as
    // kept, and after the window no bitmap's version is remembered, so switching between them
    // draws the whole frame.
    _shownVersion = target ? target->version() : 0;
    _windowKept = !target;
    // A frame that was neither intact nor drawn once was already drawn whole by `_drawLayers`, so
    // there is nothing to compare. The window itself is not checked, only a sheet.
    if (_checking && target && (intact || once)) _check(target, changed.size());
}

void Renderer::_drawLayers(FrameCanvas& canvas) {
    Stage& stage = Stage::inst();
    const Matrix toPixels = stage.toDisplay();
    const Rect area = toPixels.apply(areaOf(stage.size()));
    if (stage.started()) _frozenStage.reset();

    // Before the clip, so that the black also fills the bars; the pixel layer comes after
    // `popClip` and may reach them too.
    canvas.clear(BLACK);
    canvas.pushClip(area);
    if (stage.started()) {
        _drawStage(canvas, toPixels);
    } else if (_frozenStage) {
        // `area` is already in target pixels, so the state stays empty: `toPixels` would scale it
        // a second time.
        _frozenStage->texture().draw(canvas, {}, area);
    }
    stage.clipLayer().draw(canvas, {toPixels});
    if (stage.showsStats() && _stats) _stats->draw(canvas, {toPixels});
    canvas.popClip();
    stage.pixelLayer().draw(canvas, {Matrix::translation(stage.viewport().x, stage.viewport().y)});
}

void Renderer::_drawStage(FrameCanvas& canvas, const Matrix& toPixels) {
    const Stage& stage = Stage::inst();
    if (stage.color() != BLACK) canvas.clear(stage.color());
    stage.draw(canvas, {toPixels});
}

void Renderer::_check(const std::shared_ptr<Sheet>& target, size_t rectangles) {
    const Size size = sizeOf(*target);
    if (!_wholeFrame || _wholeFrame->width() != size.width || _wholeFrame->height() != size.height)
        _wholeFrame.emplace(size.width, size.height);
    const std::shared_ptr<Sheet> whole = _wholeFrame->texture().sheet();
    _canvas->drawTo(whole, false);
    _drawLayers(*_canvas);
    _canvas->flush();
    _canvas->readBack(*whole);
    _canvas->readBack(*target);
    ++_checkedFrames;
    if (const auto at = firstDifference(target->picture(), whole->picture())) {
        log::error("frame {}, drawn in {} rectangles, differs from a full redraw at {}, {}", _checkedFrames, rectangles,
                   at->first, at->second);
    }
}

void Renderer::_count(const Occlusion& occlusion, Size size) {
    const double pixels = static_cast<double>(size.width) * size.height;
    // Overlaps count again, so `covered` can pass 1: two drawings that each fill the target give
    // 2.
    const auto share = [pixels](const PixelCounts& counts) {
        return PixelCounts{counts.covered / pixels, counts.hidden / pixels, counts.clear / pixels};
    };
    PixelTally plain(size);
    _shown.replay(plain);
    _plainCounts = share(plain.counts());
    PixelTally once(size);
    _shown.replay(once, &occlusion);
    _onceCounts = share(once.counts());
}

void Renderer::_freezeStage() {
    const Size size = Stage::inst().size();
    // A stage 400 wide at 3 pixels per unit is frozen 1200 wide, or `MAX_SIDE` wide if that is
    // less.
    const double scale = std::min(Stage::inst().pixelsPerUnit(), static_cast<double>(Bitmap::MAX_SIDE) / size.width);
    _frozenStage.emplace(static_cast<int>(std::lround(size.width * scale)),
                         static_cast<int>(std::lround(size.height * scale)));
    _canvas->drawTo(_frozenStage->texture().sheet());
    _drawStage(*_canvas, Matrix::scaling(scale, scale));
    _canvas->flush();
}

}  // namespace platform
