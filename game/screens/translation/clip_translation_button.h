#pragma once

#include "framework/sprites/sprite_button.h"
#include "game/prelude.h"
#include "game/screens/translation/text_in_panel.h"
#include "platform/text/text_field.h"

namespace game {

/// A button with the children `panel_mc`, `text_tf` and perhaps `arabic_mc`, whose panel grows and shrinks with its
/// label.
class ClipTranslationButton : public SpriteButton {
public:
    explicit ClipTranslationButton(double letterSpacing) : _letterSpacing(letterSpacing) {}

    const std::string& text() const { return _text->text(); }
    void setText(const std::string& text);
    std::optional<TextInPanel> textInPanel() const;

protected:
    void _init() override;

private:
    double _letterSpacing;
    std::shared_ptr<Node> _panel;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Node> _arabic;
    double _startPanelWidth = 0;
    double _startTextWidth = 0;
    double _startTextCentreX = 0;
};

}  // namespace game
