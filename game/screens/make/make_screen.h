/*
 * Declares the screen that joins the workshop and the shop, with the tint's place on the display
 * telling which of the two has the touches.
 */
#pragma once

#include "game/screens/custom_screen_base.h"
#include "game/screens/make/make.h"
#include "game/screens/shop/shop.h"

namespace game {

/// The screen on which one car is built. It hosts the workshop, plays its sounds, and opens the shop over it.
class MakeScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    // Switching the screen on leaves the workshop off while the shop covers it; `_closeShop`
    // switches it on then. `initScreen` must have run.
    void enable(bool on = true) override { _make->enable(on && !_shopOpen()); }

protected:
    void initScreen() override;
    void _dispose() override;
    void _requestConfigMenu() override;
    void _menuAction(const std::string& action) override;
    // Calls the base version directly, since this class's own would ask for the confirmation
    // again.
    void _confirmed() override { CustomScreenBase::_menuAction(ApplicationStatics::MENU_HOME); }
    void _updateLanguage() override { _shop->updateLanguage(); }

private:
    void _createMake();
    void _createShop();
    void _createSparkle();
    void _playSound(const std::string& id);
    void _showSparkle(bool shown);
    void _onComplete();

    // The tint has a parent only from `_openShop` to `_closeShop`, so no separate flag is kept.
    bool _shopOpen() const { return _tint->parent() != nullptr; }
    void _openShop(const workshop::ShopRequest& request);
    void _updateShopInfo();
    void _buy();
    void _closeShop(bool bought);

    std::shared_ptr<workshop::Make> _make;
    std::shared_ptr<shop::Shop> _shop;
    std::shared_ptr<Quad> _tint;
    std::shared_ptr<Quad> _fadeQuad;
    std::shared_ptr<ArmatureWrapper> _sparkle;
};

void registerMake();

}  // namespace game
