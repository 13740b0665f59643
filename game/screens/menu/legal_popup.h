#pragma once

#include "game/screens/menu/button_frame.h"
#include "game/screens/translation/translation.h"

namespace game::menu {

/// A popup with the buttons `termsButton` and `privacyButton` on `termsPanel_mc`. It shows itself at logical size.
class LegalPopup : public Clip {
public:
    static constexpr EventType<> TERMS{"onTerms"};
    static constexpr EventType<> PRIVACY{"onPrivacy"};

    void setTermsText(const std::string& text);
    void setPrivacyText(const std::string& text);

protected:
    void _init() override;
    void _translateLegalButtons();
    /// A click on the child of that name bubbles `event` from the popup.
    void _announceClicks(std::string_view button, EventType<> event);

    std::shared_ptr<ClipTranslationButton> termsButton;
    std::shared_ptr<ClipTranslationButton> privacyButton;

private:
    ButtonFrame _termsFrame;
};

}  // namespace game::menu
