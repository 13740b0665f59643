/*
 * Lays a text over a background around the node's origin and turns touches into clicks. The
 * constructor makes the background once; `updateText` then makes a new text, fits a sliced
 * background to it and places the badge by the background's edge. A plain background keeps its own
 * size. While touches are enabled, `_onTouch` follows one finger and keeps the press in `_down`,
 * which also decides the scale.
 */
#include "game/screens/translation/translation_display.h"

#include "framework/app/app_data.h"
#include "framework/sprites/asset_creator.h"

namespace game {
namespace {

constexpr double FIRST_SLICED_WIDTH = 1000;
constexpr double TEXT_LIFT = 2;
/// Text on a plain panel ends in an empty line; this makes up for it.
constexpr double EMPTY_LINE_DROP = 12;
constexpr double PRESSED_SCALE = 0.95;
// The room that the backgrounds leave around their texts. A plain one is the instruction panel, which hangs from the
// top of the screen with a dashed border 6.5 above its foot.
constexpr double SLICED_TEXT_ROOM = 3;
constexpr double PLAIN_TEXT_ABOVE = 4;
constexpr double PLAIN_TEXT_BELOW = 13;

}  // namespace

TranslationDisplay::TranslationDisplay(Atlases atlases, TranslationDisplayConfig config)
    : _atlases(std::move(atlases)), _config(std::move(config)) {
    setName(_config.arabicId);
    if (_config.sliced()) {
        _background =
            AssetCreator::create3SliceImageFromAtlas(_config.atlas, _config.textureId, _config.firstRegionSize,
                                                     _config.secondRegionSize, true, false, FIRST_SLICED_WIDTH);
    } else if (!_config.textureId.empty()) {
        _background = AssetCreator::createImageFromAtlas(_config.atlas, _config.textureId);
    }
    addChild(_background);
    updateText(_config.text);
}

void TranslationDisplay::updateText(const std::string& text) {
    // The constructor passes `_config.text` itself, so the right side must be complete before the
    // assignment; changing the string in steps would read it half changed.
    _config.text = _config.sliced() ? " " + text + " " : text + "\n ";
    if (_text) _text->dispose();
    _text = add<FormattedText>(_atlases, _config.text, _config.arabicId, _config.fontSize, _config.color,
                               _config.fontName, false, _config.letterSpacing, _config.leading);
    _text->config(_config);
    _text->setTouchable(false);

    if (_background) {
        // The position below depends on this width, so it comes first: a text 120 wide with
        // padding 25 gives 170, and the left edge goes to -85.
        if (_config.sliced()) _background->setWidth(_text->width() + 2 * _config.padding);
        _background->setPosition(-_background->width() / 2, -_background->height() / 2);
    }
    // For a text 40 high, y is 12 - 2 - 20 = -10 on a plain background and -22 on a sliced one.
    _text->setPosition(_config.xOffset - _text->width() / 2,
                       (_config.sliced() ? 0 : EMPTY_LINE_DROP) - TEXT_LIFT - _text->height() / 2);
    if (Translation::isArabic()) _text->moveBy(_config.nudgeTextX, _config.nudgeTextY);
    _placeBadge();
}

void TranslationDisplay::setBadge(std::shared_ptr<Node> badge) {
    _badge = addChild(std::move(badge));
    _placeBadge();
}

void TranslationDisplay::_placeBadge() {
    constexpr double OVERLAP = 17;
    // With the background's left edge at -85, a badge 40 wide goes to -108 and ends at -68, 17
    // inside the background.
    if (_badge) _badge->setPosition(_background->x() + OVERLAP - _badge->width(), -_badge->height() / 2);
}

void TranslationDisplay::enable(bool on) {
    // Taking the listener off first keeps a second `enable(true)` from adding another. The press
    // is let go as well, because once touches are off no later one would restore the scale.
    removeEventListener(TOUCH, this);
    _setDown(false);
    if (on) addEventListener(TOUCH, this, &TranslationDisplay::_onTouch);
}

std::optional<TextInPanel> TranslationDisplay::textInPanel() const {
    const Node* shown = _background && _text ? _text->shown() : nullptr;
    if (!shown) return std::nullopt;
    // A sliced background is as wide as its text and padding; a plain one leaves room around its text's area.
    const double nudge = Translation::isArabic() ? std::abs(_config.nudgeTextX) : 0;
    // An offset or nudge brings the text nearer to one end, so the narrower side counts: padding
    // 25, offset 5 and nudge 3 leave 17.
    const double across = _config.sliced() ? _config.padding - std::abs(_config.xOffset) - nudge
                                           : (_background->width() - _config.textWidth()) / 2;
    const double above = _config.sliced() ? SLICED_TEXT_ROOM : PLAIN_TEXT_ABOVE;
    const double below = _config.sliced() ? SLICED_TEXT_ROOM : PLAIN_TEXT_BELOW;
    const double toStage = matrixTo(nullptr).maxScale();
    return TextInPanel{_background.get(), shown, across * toStage, above * toStage, below * toStage};
}

void TranslationDisplay::_dispose() {
    _atlases.clear();
    _config.atlas.reset();
    Container::_dispose();
}

void TranslationDisplay::_onTouch(const Touch& touch) {
    if (!_finger.follows(touch)) return;
    // Worked out before `_setDown(false)` below can clear `_down`.
    const bool clicked = _down && touch.phase == TouchPhase::Ended && shown();
    const auto isOn = [&](const auto& picture) {
        return picture && picture->bounds().contains(touch.positionIn(*this));
    };
    // Sliding off both pictures cancels the press, and sliding back does not renew it, because
    // only a `Began` touch sets `_down`.
    const bool left = touch.phase == TouchPhase::Moved && _background && !isOn(_background) && !isOn(_badge);
    if (touch.phase == TouchPhase::Began) _setDown(true);
    if (left || touch.over()) _setDown(false);
    if (clicked) dispatch(CLICK);
}

void TranslationDisplay::_setDown(bool down) {
    // Acts only on a change, so disabling an unpressed display leaves its scale alone. Letting go
    // sets 1, whatever the scale was before the press.
    if (std::exchange(_down, down) != down) setScale(down ? PRESSED_SCALE : 1);
}

std::shared_ptr<TranslationDisplay> makeInstructionPanel(const Atlases& atlases, std::string_view atlasId,
                                                         const NamedText& text) {
    auto panel = make<TranslationDisplay>(atlases, TranslationDisplayConfig{.text = text,
                                                                            .arabicId = text.id,
                                                                            .atlas = entryOf(atlases, atlasId),
                                                                            .textureId = "panel",
                                                                            .width = 350,
                                                                            .nudgeTextY = -10});
    // The panel is centred on this point, so one 64 high would have its top exactly at 0.
    panel->setPosition(AppData::inst().stageW / 2.0, 32);
    return panel;
}

}  // namespace game
