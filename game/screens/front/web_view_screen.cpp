/*
 * Opens a legal page beneath a top panel with a close button. initScreen builds the panel and the
 * button; runScreen then makes the web view, whose size depends on the panel, and loads a remote
 * address or a local file into it. Closing disposes of the view and returns to the previous
 * screen.
 */
#include "game/screens/front/web_view_screen.h"

#include <algorithm>

#include "framework/sprites/asset_creator.h"
#include "game/data/application_statics.h"
#include "game/data/connection.h"
#include "game/screens/translation/translation.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/web/web_view.h"

namespace game {
namespace {

using App = ApplicationStatics;

constexpr const char* LOCAL_FOLDER = "web";

std::string remoteAddress(const std::string& anchor) {
    // The code comes from the save data, which may hold anything.
    const std::string& code = Translation::inst().LANGUAGE;
    // An unlisted code gives way to English, so the folder in the address is one of the listed
    // languages or English.
    const bool known = std::ranges::count(Translation::LANGUAGES, code, &Translation::Language::code) > 0;
    return fmt::format("https://{}/legal/{}/#{}", BuildSettings::inst().legalHost,
                       known ? code : Translation::LANGUAGE_ENGLISH, anchor);
}

/// A fresh copy of the shipped pages in the storage directory or, when none can be made, the shipped ones themselves.
Path copyOfLocalPages() {
    Path copy = Directories::inst().storage / Statics::ASSET_FOLDER / LOCAL_FOLDER;
    try {
        copyOver(shippedAsset(LOCAL_FOLDER), copy);
        return copy;
    } catch (const Error& error) {
        log::error("WebViewScreen : {}", error.what());
        return shippedAsset(LOCAL_FOLDER);
    }
}

std::string localAddress(const std::string& anchor) {
    const std::string page = std::string(Translation::LANGUAGE_ENGLISH) + ".html";
    // On iOS the page is read straight from the shipped assets, with no copy made and no anchor in
    // the address.
    if (AppData::inst().IOS) return fileUrl(shippedAsset(LOCAL_FOLDER) / page);
    return fileUrl(copyOfLocalPages() / page) + "#" + anchor;
}

}  // namespace

void WebViewScreen::initScreen() {
    ScreenBase::initScreen();
    _createTopPanel();
    // Added after the panel, so that it lies over it.
    _closeButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), "close_button"));
    _closeButton->setX(screenW - _closeButton->width());
    _closeButton->addEventListener(Button::TRIGGERED, this, &WebViewScreen::_onPrev);
}

void WebViewScreen::_createTopPanel() {
    _topPanel = add<Container>();
    _topPanel->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx"), "web_panel"))->setWidth(screenW);
}

void WebViewScreen::runScreen() {
    ScreenBase::runScreen();
    const std::string anchor = entryOf(screenData->stringData, "anchor");
    // An empty host counts as being offline, since no address can be built from it.
    const bool online = App::inst().CONNECTION->isConnected() && !BuildSettings::inst().legalHost.empty();
    _createWebView();
    _webView->loadUrl(online ? remoteAddress(anchor) : localAddress(anchor));
    if (screenId() == App::SCREEN_WEB_PRIVACY) App::stats_screen("privacy");
    if (screenId() == App::SCREEN_WEB_TERMS_OF_USE) App::stats_screen("terms");
}

void WebViewScreen::_createWebView() {
    // The view fills what the panel leaves. On a screen of 480 by 320 with a panel 40 high, it is
    // 480 by 280 and starts at y 40.
    const double top = _topPanel->height();
    _webView = add<WebView>(Size{static_cast<int>(screenW), static_cast<int>(screenH - top)});
    _webView->setName("web_view");
    _webView->setY(top);
}

void WebViewScreen::_onPrev() {
    // The member is emptied before the view is disposed of, so a second press finds null here and
    // does not navigate again.
    if (!_webView) return;
    std::exchange(_webView, nullptr)->dispose();
    navigateWithoutTransition(std::string(appData.previousScreen));
}

}  // namespace game
