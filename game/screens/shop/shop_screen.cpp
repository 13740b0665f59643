/*
 * Runs the shop as a strip of parts that the child drags or steps through with the arrows.
 * `initScreen` builds the panel, the touch area and the alert, and `runScreen` then fills the
 * strip, which the touch handling needs. A move starts in `_beginMove`, which takes the price and
 * buttons away, and ends in `_slideTo`, whose completion calls `_updateShopInfo` for the new
 * centre item. `enable` decides whether touches count, and refuses while the alert is up.
 */
#include "game/screens/shop/shop_screen.h"

#include <cmath>

#include "framework/sprites/asset_creator.h"
#include "game/screens/registration.h"
#include "game/screens/shop/purchase.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"

namespace game {
namespace {

using App = ApplicationStatics;
using shop::Shop;

// How far below the middle of the screen each thing stands.
constexpr double PANEL_DROP = 22;
constexpr double TOUCH_AREA_DROP = 20;
constexpr double ALERT_DROP = 30;

// The touch area is a window with a foot at each side; Buy stands in the gap between them.
constexpr Point WINDOW{300, 145};
constexpr Point FOOT{100, 40};
constexpr Color FOOT_COLOUR = 0xFF0000;

constexpr double DRAG_CARRY = 0.4;  // in items: a drag of a tenth of one is enough to reach the next
constexpr double ARROW_JUMP = 150;  // in art units

}  // namespace

void registerShop() {
    registerScreen<ShopScreen>("ShopScreen");
    Symbols& symbols = Symbols::inst();
    symbols.registerClass<shop::Numbers>("Numbers");
    symbols.registerClass<shop::Counter>("Counter");
    symbols.registerClass<shop::CounterPanel>("CounterPanel");
    constexpr double LETTER_SPACING = -2;
    for (const char* name : {"BuyButton", "BuyButtonDisabled", "GetButton", "GetButtonDisabled", "CancelButton"})
        symbols.registerClass<ClipTranslationButton>(name, LETTER_SPACING);
}

void ShopScreen::initScreen() {
    _requestConfigMenu();
    _createBg();
    _transPanel = addChild(makeInstructionPanel(atlases(), "gfx", Translation::SHOP_INSTRUCTIONS));
    _createShop();
    _createTouchArea();
    _createDoneButton();
    _createAlert();
}

void ShopScreen::runScreen() {
    CustomScreenBase::runScreen();
    clipLayer().addChild(_shop);
    // The strip has to exist before `enable`, which adds no touch listener while `items()` is
    // null.
    _configShop(App::CAR_PART_WHEELS);
    enable();
    _doneSpringIn->start();
    playSndById("music");
    playSndById("shopBell");
}

void ShopScreen::enable(bool on) {
    on = on && !_earnPoints->parent();  // the menu may come and go while the alert is up
    _doneButton->setVisible(on);
    _shop->setTouchable(on);
    _carousel.release();
    // Taken off first in every case, so that a second `enable(true)` does not add the listener
    // twice.
    _touchArea->removeEventListener(TOUCH, this);
    if (!on || !_shop->items()) return;
    _touchArea->addEventListener(TOUCH, this, &ShopScreen::_onTouch);
    if (_carousel.dragging()) _moveToNearestIcon();  // a popup cut it off
}

void ShopScreen::_dispose() {
    for (Node* clip : std::initializer_list<Node*>{_shop.get(), _tint.get(), _earnPoints.get()}) {
        // The tint and the alert have a parent only while the alert is up, so they are disposed by
        // hand. The pointers are null if `initScreen` never ran.
        if (clip) clip->dispose();
    }
    CustomScreenBase::_dispose();
}

void ShopScreen::_updateLanguage() {
    _shop->updateLanguage();
    _transPanel->updateText(Translation::SHOP_INSTRUCTIONS);
    _earnPoints->updateLanguage();
}

void ShopScreen::_requestConfigMenu() { _configMenu({App::MENU_HOME, App::MENU_SETTINGS}); }

void ShopScreen::_createBg() {
    const auto left = addChild(AssetCreator::createImageFromAtlas(_atlas("gfx"), "bg_left"));
    left->setX(screenW / 2 - left->width());
    // One unit left of the middle, where the left half ends, so that the halves overlap and leave
    // no seam.
    addChild(AssetCreator::createImageFromAtlas(_atlas("gfx2"), "bg_right"))->setX(screenW / 2 - 1);
}

void ShopScreen::_createShop() {
    _shop = makeSymbol<Shop>("Shop", Stage::inst().size(), *juggler, Shop::MODE_SHOP);
    _shop->setPosition(screenW / 2, screenH / 2 + PANEL_DROP);
    _shop->setBank(CustomUserData::inst().coinsCollected());
    _shop->addEventListener(Shop::PREV, this, [this] { _step(-1); });
    _shop->addEventListener(Shop::NEXT, this, [this] { _step(1); });
    _shop->addEventListener(Shop::BUY, this, &ShopScreen::_onBuy);
    _shop->addEventListener(Shop::CANT_BUY, this, &ShopScreen::_showEarnPoints);
    _shop->addEventListener(Shop::TYPE_SELECTED, this, &ShopScreen::_onTypeSelected);
}

void ShopScreen::_createTouchArea() {
    _touchArea = add<Container>();
    _touchArea->add<Quad>(WINDOW.x, WINDOW.y, BLACK);
    _touchArea->add<Quad>(FOOT.x, FOOT.y, FOOT_COLOUR)->setPosition(WINDOW.x - FOOT.x, WINDOW.y);
    // With the window 300 wide and the feet 100, the right foot starts at 200 and this one ends at
    // 100, which leaves a gap of 100 for Buy.
    _internalQuad = _touchArea->add<Quad>(FOOT.x, FOOT.y, FOOT_COLOUR);
    _internalQuad->setY(WINDOW.y);
    _touchArea->setAlpha(0.5);
    // Centring reads the size of the whole, so the quads have to be in place by now: 300 wide and
    // 145 + 40 = 185 high.
    _touchArea->setPosition((screenW - _touchArea->width()) / 2,
                            (screenH - _touchArea->height()) / 2 + TOUCH_AREA_DROP);
}

void ShopScreen::_createDoneButton() {
    _doneButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), "done"));
    _doneButton->setPosition(screenW - _doneButton->width(), screenH - _doneButton->height());
    _doneButton->addEventListener(Button::TRIGGERED, this, [this] { navigateWithoutTransition(App::SCREEN_TITLE); });
    _doneSpringIn.emplace(*_doneButton, *juggler);
}

void ShopScreen::_createAlert() {
    _earnPoints = makeSymbol<shop::EarnPoints>("EarnPoints");
    _earnPoints->setPosition(screenW / 2, screenH / 2 + ALERT_DROP);
    _earnPoints->addEventListener(shop::EarnPoints::CLOSE, this, &ShopScreen::_hideEarnPoints);
    _tint = makeSymbol<shop::Tint>("Tint", Stage::inst().size());
    _tint->setPosition(screenW / 2, screenH / 2);
    _tint->setAlpha(0.5);
}

void ShopScreen::_configShop(const std::string& kind) {
    _shop->displayItems(kind);
    _shop->activate();
    _updateShopInfo();
}

void ShopScreen::_updateShopInfo() {
    const bool owned = shop::showCentreItem(*_shop);
    // For an owned item the left foot widens to 300 - 100 = 200 and meets the right foot.
    // Otherwise it goes back to 100, which keeps the drag area off the Buy button.
    _internalQuad->resize(owned ? WINDOW.x - FOOT.x : FOOT.x, FOOT.y);
}

void ShopScreen::_onTypeSelected(const std::string& kind) {
    // `_slideTo` handed the old strip to the carousel, so this comes before `reset` drops that
    // strip.
    _carousel.forget();
    _shop->reset();
    _configShop(kind);
    playSndById("uiClack");
}

void ShopScreen::_onBuy() {
    if (!shop::buyCentreItem(*_shop)) return;
    _updateShopInfo();
    playSndById("buy");
}

void ShopScreen::_showEarnPoints() {
    enable(false);
    clipLayer().addChild(_tint);
    clipLayer().addChild(_earnPoints);
    playSndById("cantBuy");
}

void ShopScreen::_hideEarnPoints() {
    _tint->removeFromParent();
    _earnPoints->removeFromParent();
    // Only works once the alert has lost its parent, since `enable` takes an alert with a parent
    // as still up. A screen that is leaving stays disabled.
    enable(!_leaving());
}

void ShopScreen::_onTouch(const Touch& touch) {
    if (!_carousel.follows(touch)) return;
    if (touch.phase == TouchPhase::Began) {
        _beginMove();
    } else if (touch.phase == TouchPhase::Moved) {
        _shop->items()->moveBy(touch.movementIn(*_shop).x, 0);
    } else {
        _moveToNearestIcon();
    }
}

void ShopScreen::_beginMove() {
    _carousel.begin(_shop->items()->x());
    _startPlace = _place();
    _shop->clearElements();
}

void ShopScreen::_step(int direction) {
    constexpr double ROUNDING = 1e-6;  // a strip at rest is on its item, whatever the last decimal says
    _carousel.release();
    _beginMove();
    _shop->items()->moveBy(-direction * ARROW_JUMP, 0);
    playSndById("uiClick");
    if (direction > 0) playSndById("swoosh");
    // Counted from where the strip stood before the jump. From item 2, next gives 3 and previous
    // 1; from 2.4, between two items, next gives 3 and previous 2.
    _slideTo(direction > 0 ? std::floor(_startPlace + ROUNDING) + 1 : std::ceil(_startPlace - ROUNDING) - 1);
}

void ShopScreen::_moveToNearestIcon() {
    // From item 2, a drag to 2.2 gives round(2.6) = 3 and one to 1.8 gives round(1.4) = 1, while a
    // drag to 2.05 gives round(2.45) = 2 and falls back.
    _slideTo(std::round(_place() + (_place() < _startPlace ? -DRAG_CARRY : DRAG_CARRY)));
}

void ShopScreen::_slideTo(double place) {
    shop::Items& strip = *_shop->items();
    // The inverse of `_place`: with items 200 apart, place 3 puts the strip at x = -600.
    _carousel.settle(*juggler, strip, -place * strip.iconDistance()).onComplete(this, &ShopScreen::_updateShopInfo);
    playSndById("swoosh");
}

}  // namespace game
