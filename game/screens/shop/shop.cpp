/*
 * Drives one panel that serves two modes, shop and make, by showing the controls of one and hiding
 * those of the other. It turns presses into events and leaves the buying to whoever listens, who
 * answers through `setCoins`, `setBank` and `setPurchased`. `displayItems` creates the strip and
 * the listeners, and `reset` removes both, so a change of strip needs `reset` first.
 */
#include "game/screens/shop/shop.h"

#include "framework/app/statics.h"
#include "game/data/application_statics.h"
#include "game/screens/translation/arabic_swap.h"

namespace game::shop {
namespace {

using App = ApplicationStatics;

struct Kind {
    std::string name;
    NamedText caption;
};

const std::array<Kind, 3> KINDS{{
    {App::CAR_PART_WHEELS, Translation::SHOP_TYPE_WHEELS},
    {App::CAR_PART_STICKERS, Translation::SHOP_TYPE_STICKERS},
    {App::CAR_PART_ACCESSORIES, Translation::SHOP_TYPE_ACCESSORIES},
}};

constexpr double SECONDS_TO_ADMIRE = 2;

}  // namespace

void Shop::_init() {
    scaleBy(ART_SCALE);
    // Everything below uses the bound children, so this comes first.
    _bindChildren();
    for (const char* name : {"panelShop_mc", "panelBgShop_mc", "wheels_button", "stickers_button", "accessories_button",
                             "prev_button", "next_button", "buy_button"}) {
        child(name)->setVisible(_mode == MODE_SHOP);
    }
    for (const char* name : {"panelMake_mc", "panelBgMake_mc", "get_button", "cancel_button"})
        child(name)->setVisible(_mode == MODE_MAKE);
    _tick->setVisible(false);
    _buyDisabled->setVisible(false);
    _getDisabled->setVisible(false);
    // The greyed get button takes no presses, while `_buyDisabled` stays enabled because its press
    // is reported as `CANT_BUY`.
    _getDisabled->enable(false);
    // A long label reaches over the host's touch area, where a press would start a drag and take the button away.
    _buy->setSwallowsTouches(true);
    _buyDisabled->setSwallowsTouches(true);

    // This marks the toggle and sets the caption but sends no `TYPE_SELECTED`; there is no strip
    // until `displayItems` is called.
    _selectType(App::CAR_PART_WHEELS);
    updateLanguage();
}

void Shop::_bindChildren() {
    _price = child<Counter>("counter_mc");
    _bank = child<CounterPanel>("counterPanel_mc");
    _tick = child("tick_mc");
    _prev = child<SpriteButton>("prev_button");
    _next = child<SpriteButton>("next_button");
    _buy = child<ClipTranslationButton>("buy_button");
    _buyDisabled = child<ClipTranslationButton>("buy_disabled_button");
    _get = child<ClipTranslationButton>("get_button");
    _getDisabled = child<ClipTranslationButton>("get_disabled_button");
    _cancel = child<ClipTranslationButton>("cancel_button");
}

void Shop::displayItems(const std::string& kind) {
    _itemBought = false;
    _items = child<Container>("itemContainer_mc")->add<Items>(kind, _screen, *_juggler);
    _listen();
}

void Shop::_listen() {
    for (const auto& [button, event] : {std::pair<Node*, EventType<>>{_prev.get(), PREV},
                                        {_next.get(), NEXT},
                                        {_buy.get(), BUY},
                                        {_buyDisabled.get(), CANT_BUY}}) {
        // The event is copied into the handler, since the list of pairs is gone once the loop
        // ends.
        button->addEventListener(SpriteButton::CLICK, this, [this, report = event] { dispatch(report); });
    }
    _get->addEventListener(SpriteButton::CLICK, this, &Shop::_onGet);
    _cancel->addEventListener(SpriteButton::CLICK, this, &Shop::_close);
    for (const Kind& kind : KINDS) {
        // `KINDS` lasts as long as the program, so the handler can hold a reference to its entry.
        _toggleOf(kind.name).addEventListener(ClipToggleButton::ON, this, [this, &kind] {
            _selectType(kind.name);
            dispatch(TYPE_SELECTED, kind.name);
        });
    }
}

void Shop::reset() {
    for (const auto& part : children()) part->removeEventListeners(this);
    if (_mode == MODE_MAKE) {
        // Undoes what `setPurchased` did to the get button, so that the next strip can be bought
        // from.
        _get->setVisible(true);
        _getDisabled->setVisible(false);
    }
    // The member is null before the strip is disposed of, so `items()` never hands out a dead
    // strip.
    if (const auto strip = std::exchange(_items, nullptr)) strip->dispose();
}

void Shop::setCoins(int price) {
    _price->setCount(price);
    _price->setVisible(true);
    _tick->setVisible(false);
    if (_mode != MODE_SHOP) return;
    // A price equal to the bank can be paid: with 50 in the bank, 50 shows the buy button and 51
    // the disabled one. The bank must therefore be up to date before this call.
    _buy->setVisible(price <= bank());
    _buyDisabled->setVisible(price > bank());
}

void Shop::setPurchased() {
    // Clearing first removes the price and both buy buttons; only what fits an owned part is then
    // shown again.
    clearElements();
    _tick->setVisible(true);
    _getDisabled->setVisible(_mode == MODE_MAKE);
    _cancel->setVisible(_mode == MODE_MAKE);
}

// The arrows and the type toggles are left out, so the player can go on browsing.
void Shop::clearElements() {
    for (const auto& button : {_buy, _buyDisabled, _get, _getDisabled, _cancel}) button->setVisible(false);
    _price->setVisible(false);
    _tick->setVisible(false);
}

void Shop::updateLanguage() {
    for (const auto& button : {_buy, _buyDisabled}) button->setText(Translation::SHOP_BUY);
    for (const auto& button : {_get, _getDisabled}) button->setText(Translation::SHOP_GET);
    _cancel->setText(Translation::SHOP_CANCEL);
    _updateCaption();
}

void Shop::_selectType(const std::string& kind) {
    _selectedType = kind;
    for (const Kind& each : KINDS) {
        ClipToggleButton& toggle = _toggleOf(each.name);
        toggle.setState(each.name == kind ? ClipToggleButton::STATE_ON : ClipToggleButton::STATE_OFF);
        // The chosen toggle is disabled, so a second press cannot switch it off and leave no type
        // selected.
        toggle.enable(each.name != kind);
    }
    _updateCaption();
}

void Shop::_updateCaption() {
    const auto caption = child<TextField>("partType_tf");
    // The Arabic artwork is optional and may be null, hence the check in the loop. The plain
    // caption is set in either case.
    const auto arabic = findChild<Container>("arabic_mc");
    showArabicOrText(arabic.get(), *caption);
    for (const Kind& kind : KINDS) {
        if (kind.name == _selectedType) caption->setText(kind.caption);
        if (arabic) arabic->child("arabic_" + kind.name + "_mc")->setVisible(kind.name == _selectedType);
    }
}

void Shop::_onGet() {
    _itemBought = true;
    // Dropping an earlier timer means that repeated presses lead to one close, counted from the
    // last press.
    _delayedClose.cancel();
    _delayedClose = _juggler->delayCall(this, SECONDS_TO_ADMIRE, &Shop::_close);
    dispatch(BUY);
}

void Shop::_close() {
    // Cancel may be pressed while the timer runs; without this, `CLOSE` would be sent a second
    // time.
    _delayedClose.cancel();
    dispatch(CLOSE, _itemBought);
}

}  // namespace game::shop
