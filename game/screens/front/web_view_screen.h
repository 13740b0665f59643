#pragma once

#include "framework/screens/screen_base.h"
#include "game/prelude.h"

namespace platform {
class WebView;
}

namespace game {

/// Shows the legal page at its descriptor's anchor: the remote one in the current language when the network is there,
/// and the shipped English one otherwise.
class WebViewScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    void runScreen() override;
    /// Back to the screen from which the page was opened.
    void _onPrev();

protected:
    void initScreen() override;

private:
    void _createTopPanel();
    void _createWebView();

    std::shared_ptr<Container> _topPanel;
    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<WebView> _webView;
};

}  // namespace game
