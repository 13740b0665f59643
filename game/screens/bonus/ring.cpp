#include "game/screens/bonus/ring.h"

#include "framework/app/app_data.h"
#include "game/screens/translation/translation.h"

namespace game::bonus {
namespace {

constexpr Rect CENTRE_LINE{-2, -50, 4, 100};
constexpr Color LINE_COLOR = 0xFF0000;
constexpr double BURST_SECONDS = 0.7;
constexpr double BURST_SCALE = 3;

constexpr double CAPTION_DELAY = 1;
constexpr double CAPTION_ABOVE = -100;
constexpr double CAPTION_BELOW = 105;
constexpr double HIGH_RING = 200;
constexpr double CAPTION_MARGIN = 8;  ///< from the right edge of the screen

}  // namespace

Ring::Ring(const Atlases& atlases, Clock& juggler, bool showHelp)
    : _atlases(atlases), _juggler(juggler), _hit(add<Quad>(CENTRE_LINE.width, CENTRE_LINE.height, LINE_COLOR)) {
    setName("ring");
    _hit->setPosition(CENTRE_LINE.topLeft());
    _hit->setAlpha(0);
    if (showHelp) frameClock().delayCall(this, CAPTION_DELAY, &Ring::showHelp);
}

void Ring::explode() {
    _exploded = true;
    _juggler.tween(*this, BURST_SECONDS, Ease::Out).scale(BURST_SCALE).alpha(0);
}

void Ring::showHelp() {
    if (_helpText) _helpText->dispose();
    constexpr NamedText CAPTION = Translation::BONUS_GAME_RING;
    // On a dark plate, since white words alone are lost against the clouds.
    _helpText = add<TranslationDisplay>(_atlases, TranslationDisplayConfig{.text = CAPTION,
                                                                           .arabicId = CAPTION.id,
                                                                           .atlas = entryOf(_atlases, "gfx"),
                                                                           .textureId = "caption",
                                                                           .padding = 12,
                                                                           .firstRegionSize = 88,
                                                                           .secondRegionSize = 40,
                                                                           .letterSpacing = -1,
                                                                           .leading = -10,
                                                                           .nudgeTextY = 2});
    _helpText->setY(y() < HIGH_RING ? CAPTION_BELOW : CAPTION_ABOVE);
    if (parent()) keepCaptionOnScreen(AppData::inst().stageW);
}

void Ring::keepCaptionOnScreen(double screenWidth) {
    if (!_helpText || _exploded) return;
    _helpText->setX(0);
    const Rect shown = _helpText->globalBounds();
    const double over = shown.right() - (screenWidth - CAPTION_MARGIN);
    _helpText->setVisible(over <= shown.width / 2);
    if (over > 0) _helpText->setX(-std::min(over, shown.width / 2) * _helpText->width() / shown.width);
}

void Ring::updateLanguage() {
    if (_helpText) showHelp();  // anew, since Arabic is a picture and the others are text
}

}  // namespace game::bonus
