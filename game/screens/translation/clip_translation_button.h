#pragma once

#include "framework/sprites/sprite_button.h"
#include "game/prelude.h"
#include "game/screens/translation/text_in_panel.h"
#include "platform/text/text_field.h"

namespace game {

/// A button with the children `panel_mc`, `text_tf` and perhaps `arabic_mc`, whose panel grows and shrinks with its
/// label. A picture `icon_mc` that says what the button does may stand before the label, where reading begins.
class ClipTranslationButton : public SpriteButton {
public:
    explicit ClipTranslationButton(double letterSpacing) : _letterSpacing(letterSpacing) {}

    const std::string& text() const { return _text->text(); }
    void setText(const std::string& text);
    std::optional<TextInPanel> textInPanel() const;

protected:
    void _init() override;

private:
    void _placeIcon(Node& label, bool rightToLeft);

    double _letterSpacing;
    std::shared_ptr<Node> _panel;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Node> _arabic;
    std::shared_ptr<Node> _icon;
    double _iconRoom = 0;  ///< from the icon's start to the label's, as drawn
    double _startPanelWidth = 0;
    double _startTextWidth = 0;
    double _startTextCentreX = 0;
};

}  // namespace game
