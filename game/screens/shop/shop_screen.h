#pragma once

#include <optional>

#include "framework/motion/spring_in.h"
#include "game/screens/common/carousel.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/shop/earn_points.h"
#include "game/screens/shop/shop.h"
#include "game/screens/translation/translation_display.h"

namespace game {

/// Where coins buy wheels, stickers and accessories.
class ShopScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _dispose() override;
    void _updateLanguage() override;
    void _requestConfigMenu() override;

private:
    void _createBg();
    void _createShop();
    void _createTouchArea();
    void _createDoneButton();
    void _createAlert();

    void _configShop(const std::string& kind);
    void _updateShopInfo();
    void _onTypeSelected(const std::string& kind);
    void _onBuy();
    void _showEarnPoints();
    void _hideEarnPoints();

    void _onTouch(const Touch& touch);
    void _beginMove();
    /// `direction` is 1 for the next item and -1 for the previous one.
    void _step(int direction);
    void _moveToNearestIcon();
    void _slideTo(double place);
    /// Where the strip stands, counted in items from the first.
    double _place() const { return -_shop->items()->x() / _shop->items()->iconDistance(); }

    std::shared_ptr<shop::Shop> _shop;
    std::shared_ptr<shop::EarnPoints> _earnPoints;
    std::shared_ptr<shop::Tint> _tint;
    std::shared_ptr<TranslationDisplay> _transPanel;
    std::shared_ptr<Container> _touchArea;
    std::shared_ptr<Quad> _internalQuad;  ///< the touch area's bottom left, which widens when there is no Buy button
    std::shared_ptr<Button> _doneButton;
    std::optional<SpringIn> _doneSpringIn;
    Carousel _carousel;
    double _startPlace = 0;
};

void registerShop();

}  // namespace game
