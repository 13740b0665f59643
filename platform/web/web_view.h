#pragma once

#include "platform/core/animatable.h"
#include "platform/display/container.h"
#include "platform/display/quad.h"
#include "platform/display/touch.h"
#include "platform/web/page_view.h"

namespace platform {

/// A window on a web page, for the stage, which scrolls by finger and wheel. It runs no script, and follows only the
/// links that stay on the page's own host, or in a local page's own folder.
class WebView : public Container, public Animatable {
public:
    static constexpr EventType<> COMPLETE{"complete"};
    /// Carries the reason. The view then shows a short notice in place of the page.
    static constexpr EventType<std::string> ERROR{"error"};

    /// Its size in logical units, each of which is one CSS pixel.
    explicit WebView(Size size) : _size(size) {}

    /// Opens an https or file address, at its anchor if it has one. A load that is under way is abandoned.
    void loadUrl(const std::string& address);
    /// The address last asked for, by a link too.
    const std::string& location() const { return _location; }
    /// Null until one has been loaded.
    const Page* page() const { return _view ? &_view->page() : nullptr; }
    /// How much of the page lies above the window.
    double scroll() const { return _view ? -_view->y() : 0; }

    void advanceTime(double seconds) override;

protected:
    void _init() override;
    void _dispose() override;

private:
    void _show(Page page);
    void _fail(const std::string& reason);
    void _scrollTo(double depth);
    void _scrollToAnchor(const std::string& name);
    void _onTouch(const Touch& touch);
    void _onWheel(double notches);
    void _followLinkAt(Point place);

    Size _size;
    std::string _location;
    Url _url;  ///< of the page on show
    std::shared_ptr<Object> _loader;
    std::shared_ptr<Quad> _paper, _window, _thumb;
    std::shared_ptr<PageView> _view;
    OneFinger _finger;
    double _travelled = 0;  ///< by the finger since it came down
    double _dragged = 0;    ///< since the last step
    double _speed = 0;      ///< in units a second
};

}  // namespace platform
