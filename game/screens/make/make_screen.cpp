/*
 * Puts the workshop on the screen, plays the sounds it asks for and lays the shop over it on
 * demand. `initScreen` builds everything under a black quad; `runScreen` fades that out and only
 * then lets the workshop scroll in. While the shop is open, it and its tint are on the clip layer
 * and the workshop is switched off, until `_closeShop` undoes both. When the car is done, the same
 * quad fades back in and the gallery follows.
 */
#include "game/screens/make/make_screen.h"

#include <algorithm>

#include "game/screens/registration.h"
#include "game/screens/shop/purchase.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"

namespace game {
namespace {

using App = ApplicationStatics;
using shop::Shop;
using workshop::Make;

constexpr double FADE_SECONDS = 1;
constexpr double DARK_SECONDS = 0.5;
constexpr double TINT_ALPHA = 0.6;
constexpr double SHOP_DROP = 22;
constexpr double SHOP_SCROLL_SECONDS = 1;
constexpr double SPARKLE_INSET = 35;

/// These list the cars' pictures, one of which is new.
constexpr std::array SCREENS_THAT_LOAD_CARS{"gallery.xml", "race.xml", "bonus_title.xml", "bonus_game.xml",
                                            "logos.xml"};

/// On a rack the free parts come first; the shop holds only the rest, in the same order.
int freePartsOnRack(std::string_view kind) {
    const auto freeForCharacter = [](const CatalogueRow& row) {
        return row.coinsUnlocked == 0 && row.offeredTo(App::inst().CURRENT_CHARACTER);
    };
    return static_cast<int>(std::ranges::count_if(App::catalogue(kind), freeForCharacter));
}

}  // namespace

// The quad is added last so that it covers what was added before it. The shop and its tint are
// made here but get no parent until the shop is opened.
void MakeScreen::initScreen() {
    _requestConfigMenu();
    _createShop();
    _createMake();
    _createSparkle();
    _fadeQuad = add<Quad>(screenW, screenH, BLACK);
}

void MakeScreen::runScreen() {
    CustomScreenBase::runScreen();
    juggler->tween(*_fadeQuad, FADE_SECONDS).alpha(0).onComplete(this, [this] {
        // The member keeps the quad alive, and `_onComplete` adds it again, on top and still at
        // alpha 0.
        _fadeQuad->removeFromParent();
        _make->showStart();
        _playSound("sting_bodies");
    });
    playSndById("ambience");
}

// The shop and its tint are not children of this screen, so they are disposed of by hand.
void MakeScreen::_dispose() {
    _shop->dispose();
    _tint->dispose();
    CustomScreenBase::_dispose();
}

void MakeScreen::_requestConfigMenu() { _configMenu({App::MENU_HOME, App::MENU_SETTINGS}, true); }

// Home waits for a confirmation, and `_confirmed` then hands it to the base class; every other
// action goes straight there.
void MakeScreen::_menuAction(const std::string& action) {
    action == App::MENU_HOME ? _requestConfirm(Translation::MAKE_CONFIRM) : CustomScreenBase::_menuAction(action);
}

void MakeScreen::_createMake() {
    // `_onComplete` marks the help as viewed, which turns this last argument false for a later
    // workshop.
    _make = add<Make>(screenW, screenH, *juggler, atlases(), _getAllSkeletons(), !CustomUserData::inst().viewedHelp());
    _make->addEventListener(Make::SHOW_SHOP, this, &MakeScreen::_openShop);
    _make->addEventListener(Make::COMPLETE, this, &MakeScreen::_onComplete);
    _make->addEventListener(Make::SHOW_DONE_SPARKLE, this, [this] { _showSparkle(true); });
    _make->addEventListener(App::PLAY_SOUND, this, &MakeScreen::_playSound);
    _make->addEventListener(App::STOP_SOUND, this, [this](const std::string& id) { stopSndById(id); });
}

void MakeScreen::_createShop() {
    _tint = make<Quad>(screenW, screenH, BLACK);
    _tint->setAlpha(TINT_ALPHA);
    _shop = makeSymbol<Shop>("Shop", Size{appData.stageW, appData.stageH}, *juggler, Shop::MODE_MAKE);
    _shop->setPosition(screenW / 2, screenH / 2 + SHOP_DROP);
    _shop->setBank(CustomUserData::inst().coinsCollected());
    _shop->addEventListener(Shop::BUY, this, &MakeScreen::_buy);
    _shop->addEventListener(Shop::CLOSE, this, &MakeScreen::_closeShop);
    // The touch that closes the shop must not go on to the workshop beneath.
    _tint->setSwallowsTouches(true);
    _shop->setSwallowsTouches(true);
}

void MakeScreen::_createSparkle() {
    _sparkle = _getSkeletonByName("sparkle_burst_loop");
    addChild(_sparkle->sp())->setPosition(screenW - SPARKLE_INSET, screenH - SPARKLE_INSET);
    // The sparkle lies over the corner with the Done button, so touches have to pass through it.
    _sparkle->sp()->setTouchable(false);
}

void MakeScreen::_playSound(const std::string& id) {
    if (_leaving()) return;  // the arms play on by themselves, and the sounds are gone
    playSndById(id);
    // The workshop plays this sound when Back, Next or Done leaves a step, and that ends the
    // sparkle.
    if (id == "uiClick") _showSparkle(false);
}

void MakeScreen::_showSparkle(bool shown) {
    _sparkle->sp()->setVisible(shown);
    shown ? _sparkle->gotoAndPlay("anim") : _sparkle->stop();
}

void MakeScreen::_onComplete() {
    // At once, since the child could still be taken elsewhere before the fade is over.
    for (const char* descriptor : SCREENS_THAT_LOAD_CARS) bubble(Events::INVALIDATE_SCREEN_DATA, descriptor);
    CustomUserData::inst().helpViewed();
    _configMenu();
    juggler->tween(*addChild(_fadeQuad), FADE_SECONDS).alpha(1).onComplete(this, [this] {
        juggler->delayCall(this, DARK_SECONDS, [this] { navigateWithoutTransition(App::SCREEN_GALLERY); });
    });
}

// The workshop is switched off first, which cancels a touch in progress. The shop stays invisible
// while its strip slides to the wanted part, and shows once the centre item's details are filled
// in.
void MakeScreen::_openShop(const workshop::ShopRequest& request) {
    _make->enable(false);
    _shop->setVisible(false);
    _shop->reset();
    _shop->setSelectedType(request.type);
    _shop->updateLanguage();
    // The tint goes on before the shop, so that it darkens the workshop and not the shop.
    clipLayer().addChild(_tint);
    clipLayer().addChild(_shop);
    _shop->displayItems(request.type);
    _shop->activate();

    shop::Items& strip = *_shop->items();
    // With 3 free parts on the rack, rack index 5 is shop index 2, and the strip slides to minus
    // two icon distances.
    const int shopIndex = request.index - freePartsOnRack(request.type);
    juggler->tween(strip, SHOP_SCROLL_SECONDS, Ease::Out).x(-shopIndex * strip.iconDistance()).onComplete(this, [this] {
        _updateShopInfo();
        _shop->setVisible(true);
    });
}

void MakeScreen::_updateShopInfo() { shop::showCentreItem(*_shop); }

void MakeScreen::_buy() {
    if (shop::buyCentreItem(*_shop)) _make->update();
}

// The bought part is pointed out only once: `purchaseHelpViewed` is recorded just before the
// highlight, and later purchases return early. Closing without buying does not use up that one
// time.
void MakeScreen::_closeShop(bool bought) {
    _shop->removeFromParent();
    _tint->removeFromParent();
    _make->enable();

    CustomUserData& save = CustomUserData::inst();
    const shop::Item* item = _shop->items() ? _shop->items()->centreMostItem() : nullptr;
    if (!bought || !item || save.viewedPurchaseHelp()) return;
    save.purchaseHelpViewed();
    _make->highlightPart(item->type, item->partIndex);
}

// Has to run before the screen is asked for by name or one of these symbols is made.
void registerMake() {
    registerScreen<MakeScreen>("MakeScreen");
    Symbols& symbols = Symbols::inst();
    symbols.registerClass<workshop::Car>("Car");
    symbols.registerClass<workshop::Body>("Body");
    symbols.registerClass<workshop::BodySelection>("BodySelection");
    symbols.registerClass<workshop::Wheel>("Wheel");
    symbols.registerClass<workshop::PaintCan>("PaintCan");
    symbols.registerClass<workshop::Sticker>("Sticker");
    symbols.registerClass<workshop::Accessory>("Accessory");
}

}  // namespace game
