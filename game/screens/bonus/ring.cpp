/*
 * Builds a ring from an unseen line, used for the crossing, and an optional caption that is a
 * child of the ring. The burst tween scales and fades the whole container, so the caption goes
 * with it.
 */
#include "game/screens/bonus/ring.h"

#include "game/screens/translation/translation.h"

namespace game::bonus {
namespace {

constexpr Rect CENTRE_LINE{-2, -50, 4, 100};
constexpr Color LINE_COLOR = 0xFF0000;
constexpr double BURST_SECONDS = 0.7;
constexpr double BURST_SCALE = 3;

constexpr double CAPTION_DELAY = 1;
constexpr double CAPTION_WIDTH = 400;
constexpr double CAPTION_SIZE = 24;
constexpr double CAPTION_SPACING = -1;
constexpr double CAPTION_ABOVE = -115;
constexpr double CAPTION_BELOW = 90;
constexpr double HIGH_RING = 200;

}  // namespace

Ring::Ring(const Atlases& atlases, Clock& juggler, bool showHelp)
    : _atlases(atlases), _juggler(juggler), _hit(add<Quad>(CENTRE_LINE.width, CENTRE_LINE.height, LINE_COLOR)) {
    setName("ring");
    _hit->setPosition(CENTRE_LINE.topLeft());
    _hit->setAlpha(0);
    // Timed by the frame clock and not by `_juggler`, which drives the burst.
    if (showHelp) frameClock().delayCall(this, CAPTION_DELAY, &Ring::showHelp);
}

void Ring::explode() {
    _exploded = true;
    _juggler.tween(*this, BURST_SECONDS, Ease::Out).scale(BURST_SCALE).alpha(0);
}

void Ring::showHelp() {
    if (_helpText) _helpText->dispose();
    constexpr NamedText CAPTION = Translation::BONUS_GAME_RING;
    _helpText =
        add<FormattedText>(_atlases, CAPTION, CAPTION.id, CAPTION_SIZE, WHITE, TEXT_FONT, false, CAPTION_SPACING);
    _helpText->setName(CAPTION.id);
    _helpText->config({.width = CAPTION_WIDTH});
    // The ring's height is read only now: at y 150 the caption goes to 90, and at exactly 200 to
    // -115. The width is known only after `config`, so centring comes last.
    _helpText->setPosition(-_helpText->width() / 2, y() < HIGH_RING ? CAPTION_BELOW : CAPTION_ABOVE);
}

void Ring::updateLanguage() {
    // A caption that has not yet appeared is left to its delayed call.
    if (_helpText) showHelp();  // anew, since Arabic is a picture and the others are text
}

}  // namespace game::bonus
