#pragma once

#include "framework/app/statics.h"
#include "game/screens/translation/clip_translation_display.h"
#include "game/screens/translation/translation.h"
#include "platform/display/touch.h"

namespace game::shop {

/// The alert that tells where coins come from.
class EarnPoints : public Clip {
public:
    static constexpr EventType<> CLOSE{"onClose"};

    void updateLanguage() { child<ClipTranslationDisplay>("textPanel_mc")->setText(Translation::SHOP_ALERT); }

protected:
    void _init() override {
        child("close_btn")->addEventListener(POINTER_TAP, this, [this] { dispatch(CLOSE); });
        scaleBy(ART_SCALE);
        updateLanguage();
    }
};

/// Dims the screen beneath the alert. Its origin is the middle.
class Tint : public Clip {
public:
    explicit Tint(Size screen) : _screen(screen) {}

protected:
    void _init() override {
        setWidth(_screen.width);
        setHeight(_screen.height);
    }

private:
    Size _screen;
};

}  // namespace game::shop
