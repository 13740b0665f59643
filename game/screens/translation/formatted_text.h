#pragma once

#include "game/screens/translation/translation_display_config.h"
#include "platform/display/container.h"
#include "platform/text/text_field.h"

namespace game {

/// A text field of centred lines that follows its text.
class RealFormattedText : public TextField {
public:
    RealFormattedText(std::string text, const TextFormat& format);
    void config(const TranslationDisplayConfig& settings);
};

/// A text or, when it is made while the language is Arabic, the picture of that text. Nothing shows before `config`.
class FormattedText : public Container {
public:
    FormattedText(const Atlases& atlases, const std::string& text, const std::string& arabicId, double fontSize = 24,
                  Color color = WHITE, const std::string& fontName = TEXT_FONT, bool bold = false,
                  double letterSpacing = -2.5, double leading = -10);

    /// Empty in Arabic, where writing it does nothing.
    std::string text() const { return _field ? _field->text() : ""; }
    void setText(const std::string& text);
    void config(const TranslationDisplayConfig& settings);
    /// The text field or the picture, whichever shows; null when neither does.
    const Node* shown() const;

private:
    std::shared_ptr<RealFormattedText> _field;
    std::shared_ptr<Node> _arabic;
};

}  // namespace game
