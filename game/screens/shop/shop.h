#pragma once

#include <array>

#include "game/screens/shop/counter.h"
#include "game/screens/shop/items.h"
#include "game/screens/translation/clip_toggle_button.h"
#include "game/screens/translation/clip_translation_button.h"

namespace game::shop {

/// The panel on which parts are offered: `makeSymbol<Shop>("Shop", ...)`. It shows and reports; its host moves the
/// strip and does the buying.
class Shop : public Clip {
public:
    /// The shop screen lets the child browse all kinds; the workshop offers one part.
    enum class Mode { Shop, Make };
    static constexpr Mode MODE_SHOP = Mode::Shop;
    static constexpr Mode MODE_MAKE = Mode::Make;

    static constexpr EventType<std::string> TYPE_SELECTED{"onTypeSelected"};
    static constexpr EventType<> PREV{"onPrev"};
    static constexpr EventType<> NEXT{"onNext"};
    static constexpr EventType<> BUY{"onBuy"};
    static constexpr EventType<> CANT_BUY{"onCantBuy"};
    /// Carries whether GET was pressed.
    static constexpr EventType<bool> CLOSE{"onClose"};

    Shop(Size screen, Clock& clock, Mode mode) : _screen(screen), _juggler(&clock), _mode(mode) {}

    /// Makes the strip of that kind. The panel reports presses from now until `reset`.
    void displayItems(const std::string& kind);
    void activate() { _items->activate(); }
    void reset();
    /// Null before `displayItems` and after `reset`.
    Items* items() const { return _items.get(); }

    /// Shows a price and, in shop mode, the Buy button that goes with it.
    void setCoins(int price);
    void setPurchased();
    /// Takes away the price and the buttons, for as long as the strip moves.
    void clearElements();
    int bank() const { return _bank->count(); }
    void setBank(int coins) { _bank->setCount(coins); }

    const std::string& selectedType() const { return _selectedType; }
    /// The caption follows at the next `updateLanguage`.
    void setSelectedType(std::string kind) { _selectedType = std::move(kind); }
    void updateLanguage();

protected:
    void _init() override;

private:
    void _bindChildren();
    void _listen();
    void _selectType(const std::string& kind);
    void _updateCaption();
    void _onGet();
    void _close();
    ClipToggleButton& _toggleOf(const std::string& kind) const { return *child<ClipToggleButton>(kind + "_button"); }

    Size _screen;
    Weak<Clock> _juggler;
    Mode _mode;
    std::string _selectedType;
    std::shared_ptr<Items> _items;
    std::shared_ptr<Counter> _price;
    std::shared_ptr<CounterPanel> _bank;
    std::shared_ptr<Node> _tick;
    std::shared_ptr<SpriteButton> _prev, _next;
    std::shared_ptr<ClipTranslationButton> _buy, _buyDisabled, _get, _getDisabled, _cancel;
    Pending _delayedClose;
    bool _itemBought = false;
};

}  // namespace game::shop
