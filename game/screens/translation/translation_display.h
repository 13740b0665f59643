#pragma once

#include "game/screens/translation/formatted_text.h"
#include "game/screens/translation/text_in_panel.h"
#include "game/screens/translation/translation.h"

namespace game {

/// A text on a background, centred on its origin, which can serve as a button. It is named after its Arabic picture.
class TranslationDisplay : public Container {
public:
    static constexpr EventType<> CLICK{"onClick"};

    TranslationDisplay(Atlases atlases, TranslationDisplayConfig config);

    /// Also switches between text and picture when the language has changed.
    void updateText(const std::string& text);
    /// Pins a picture, whose origin is its top left, to the left end of the background. It can be pressed too.
    void setBadge(std::shared_ptr<Node> badge);
    bool isButton() const { return _isButton; }
    void setIsButton(bool isButton) { enable(_isButton = isButton); }
    /// Switches the handling of touches on or off, whatever `isButton` says.
    void enable(bool on);
    /// Nothing without a background, or while no text shows.
    std::optional<TextInPanel> textInPanel() const;

protected:
    void _dispose() override;

private:
    void _onTouch(const Touch& touch);
    void _placeBadge();
    void _setDown(bool down);

    Atlases _atlases;
    TranslationDisplayConfig _config;
    std::shared_ptr<Node> _background;
    std::shared_ptr<Node> _badge;
    std::shared_ptr<FormattedText> _text;
    OneFinger _finger;
    bool _isButton = false;
    bool _down = false;
};

/// The panel that hangs from the top of a screen, in its place. Its picture is "panel" of the atlas `atlasId`.
std::shared_ptr<TranslationDisplay> makeInstructionPanel(const Atlases& atlases, std::string_view atlasId,
                                                         const NamedText& text);

}  // namespace game
