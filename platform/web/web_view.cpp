/*
 * Shows one web page in a window that scrolls by finger, wheel and fling, and follows its links.
 * loadUrl starts a PageLoader, whose answer reaches _show, or _fail with a notice in place of the
 * page. All movement goes through _scrollTo, which keeps the page within its range and moves the
 * thumb. Touches only gather distance; advanceTime turns it into speed once a frame and carries
 * the fling on after the finger lifts.
 */
#include "platform/web/web_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/web/page_loader.h"

namespace platform {
namespace {

constexpr double WHEEL_NOTCH = 48;
/// A finger that moves further than this is scrolling, not tapping.
constexpr double TAP_SLOP = 8;
// Widens a link's area on every side, as a line of text is a narrow target for a finger.
constexpr double LINK_MARGIN = 4;
/// The room that is left above an anchor.
constexpr double ANCHOR_MARGIN = 10;
/// Of its speed, how much a fling keeps after one second, and how much a drag takes from each step.
constexpr double GLIDE = 0.03, RESPONSE = 0.4;
// Below this speed, in units a second, a fling ends. Decay alone would never bring it to zero.
constexpr double STANDSTILL = 5;

constexpr double THUMB_WIDTH = 4, THUMB_MARGIN = 3, THUMB_MIN_HEIGHT = 24, THUMB_ALPHA = 0.3;

constexpr const char* NOTICE =
    "<h2 style='margin: 5em 0; text-align: center; color: #775e49'>This page could not be loaded.</h2>";

}  // namespace

void WebView::_init() {
    _paper = add<Quad>(_size.width, _size.height);
    _window = add<Quad>(_size.width, _size.height);
    // Never seen itself: it is the mask that cuts the page off at the window's edges.
    _window->setVisible(false);
    _thumb = add<Quad>(THUMB_WIDTH, 0, BLACK);
    _thumb->setAlpha(THUMB_ALPHA);
    addEventListener(TOUCH, this, &WebView::_onTouch);
    Device::inst().addEventListener(Device::WHEEL, this, &WebView::_onWheel);
    frameClock().add(this);
}

void WebView::_dispose() {
    // Goes first, so that no answer can reach a view that is being taken apart.
    _loader.reset();
    Container::_dispose();
}

void WebView::loadUrl(const std::string& address) {
    _location = address;
    // Abandons the earlier load even if the new address turns out to be no good, so an old page
    // cannot arrive late.
    _loader.reset();
    const auto url = Url::parse(address);
    if (!url) return _fail("not an address");
    const auto onLoaded = [this, anchor = url->fragment](const Url& source, Page page) {
        // Set only on arrival: until then the old page is still shown, and its links resolve
        // against its own address.
        _url = source;
        _show(std::move(page));
        _scrollToAnchor(anchor);
        dispatch(COMPLETE);
    };
    _loader = make<PageLoader>(*url, _size, onLoaded, [this](const std::string& reason) { _fail(reason); });
}

void WebView::_show(Page page) {
    if (_view) _view->dispose();
    _paper->setColor(page.background);
    // Takes the thumb's place in the order, so the page lies above the paper and below the thumb.
    _view = addChildAt(make<PageView>(std::move(page)), childIndex(*_thumb));
    // Leaves the touches to this view, which scrolls and finds the links itself.
    _view->setTouchable(false);
    _view->setMask(_window.get());
    _speed = 0;
    _scrollTo(0);
}

void WebView::_fail(const std::string& reason) {
    log::info("WebView : cannot load {} : {}", _location, reason);
    _show(layOutPage({.html = NOTICE}, _size, *makePageFont()));
    dispatch(ERROR, reason);
}

void WebView::_scrollTo(double depth) {
    if (!_view) return;
    const double range = std::max(page()->height - _size.height, 0.0);
    _view->setY(-std::clamp(depth, 0.0, range));
    _thumb->setVisible(range > 0);
    // Nothing to scroll, and the thumb's place below divides by the range.
    if (range == 0) return;
    const double rail = _size.height - 2 * THUMB_MARGIN;
    // With a window of 400 and a page of 1000, the rail is 394 and the thumb 157.6 long. Halfway
    // down the range of 600, its top is at 3 + 236.4 / 2 = 121.2.
    const double length = std::max(rail * _size.height / page()->height, THUMB_MIN_HEIGHT);
    _thumb->resize(THUMB_WIDTH, length);
    _thumb->setPosition(_size.width - THUMB_WIDTH - THUMB_MARGIN, THUMB_MARGIN + (rail - length) * scroll() / range);
}

void WebView::_scrollToAnchor(const std::string& name) {
    const auto anchor = page()->anchors.find(name);
    // An empty or unknown name leads to the top. An anchor at 500 scrolls to 490.
    _scrollTo(anchor == page()->anchors.end() ? 0 : anchor->second - ANCHOR_MARGIN);
}

void WebView::_onTouch(const Touch& touch) {
    if (!_finger.follows(touch)) return;
    if (touch.phase == TouchPhase::Began) {
        // A new touch also stops a fling that is still running.
        _travelled = _dragged = _speed = 0;
        return;
    }
    const Point movement = touch.movementIn(*this);
    // Adds up the whole path, so a finger that goes 5 out and 5 back has travelled 10 and is no
    // longer tapping.
    _travelled += movement.length();
    _dragged -= movement.y;
    _scrollTo(scroll() - movement.y);
    if (touch.phase == TouchPhase::Ended && _travelled <= TAP_SLOP && _view) _followLinkAt(touch.positionIn(*_view));
    // Any other lift keeps the speed, which advanceTime then plays out as a fling.
    if (touch.over() && (touch.phase == TouchPhase::Cancelled || _travelled <= TAP_SLOP)) _speed = 0;
}

void WebView::_onWheel(double notches) {
    _speed = 0;
    _scrollTo(scroll() - notches * WHEEL_NOTCH);
}

void WebView::advanceTime(double seconds) {
    // Takes all the dragging since the last frame, however many touches it came in.
    const double dragged = std::exchange(_dragged, 0);
    if (_finger.down()) {
        // Smooths out uneven touches: from rest, a steady 500 a second gives 200 after one frame
        // and 320 after two.
        _speed = std::lerp(_speed, dragged / seconds, RESPONSE);
    } else if (std::abs(_speed) > STANDSTILL) {
        _scrollTo(scroll() + _speed * seconds);
        // The decay follows time, not frames: after half a second about 17% of the speed is left
        // at any frame rate.
        _speed *= std::pow(GLIDE, seconds);
    }
}

void WebView::_followLinkAt(Point place) {
    const auto& links = page()->links;
    const auto link = std::ranges::find_if(
        links, [&](const Page::Link& each) { return each.area.inflated(LINK_MARGIN, LINK_MARGIN).contains(place); });
    const auto target = link == links.end() ? std::nullopt : _url.resolve(link->href);
    if (!target || !withinReach(_url, *target)) return;
    // A link within the same page only scrolls, without loading it again.
    if (target->address == _url.address) return _scrollToAnchor(target->fragment);
    // The fragment is put back on because loadUrl reads it from the address to know where to
    // scroll.
    loadUrl(target->fragment.empty() ? target->address : target->address + "#" + target->fragment);
}

}  // namespace platform
