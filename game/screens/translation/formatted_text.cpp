/*
 * Makes either a text field or an Arabic picture, by the language at construction. The methods go
 * by which of the two exists, so a change to or from Arabic needs a new object.
 */
#include "game/screens/translation/formatted_text.h"

#include "framework/sprites/asset_creator.h"
#include "game/screens/translation/text_in_panel.h"
#include "game/screens/translation/translation.h"

namespace game {

RealFormattedText::RealFormattedText(std::string text, const TextFormat& format)
    : TextField(10, 10, std::move(text), format) {}

void RealFormattedText::config(const TranslationDisplayConfig& settings) {
    // Text that is not sliced keeps a fixed width and grows in height only; sliced text sets both
    // from its content.
    if (!settings.sliced()) setWidth(settings.textWidth());
    setAutoSize(settings.sliced() ? AutoSize::Both : AutoSize::Vertical);
}

FormattedText::FormattedText(const Atlases& atlases, const std::string& text, const std::string& arabicId,
                             double fontSize, Color color, const std::string& fontName, bool bold, double letterSpacing,
                             double leading) {
    if (!Translation::isArabic()) {
        _field = add<RealFormattedText>(
            text, TextFormat{fontName, fontSize, color, bold, letterSpacing, leading, HAlign::Center});
    } else if (!arabicId.empty()) {
        // Without an id for the picture both pointers stay null, and `shown` answers null.
        _arabic = AssetCreator::createImageFromAtlas(entryOf(atlases, "gfx_arabic"), arabicId);
    }
}

void FormattedText::setText(const std::string& text) {
    if (_field) _field->setText(text);
}

void FormattedText::config(const TranslationDisplayConfig& settings) {
    addChild(_arabic);
    if (_field) _field->config(settings);
}

const Node* FormattedText::shown() const {
    // The picture is made without a parent, so it counts only once `config` has added it.
    return shownOf(_field.get(), _arabic && _arabic->parent() ? _arabic.get() : nullptr);
}

}  // namespace game
