#pragma once

#include "game/screens/menu/legal_popup.h"

namespace game::menu {

/// Asks for the terms and the privacy policy to be accepted.
class AcceptPopup : public LegalPopup {
public:
    static constexpr EventType<> ACCEPT{"onAccept"};

    /// Sets the text, and labels the buttons in the current language.
    void translate(const std::string& text);
    void setAcceptText(const std::string& text);

protected:
    void _init() override;

private:
    std::shared_ptr<ClipTranslationButton> acceptButton;
    ButtonFrame _acceptFrame;
};

}  // namespace game::menu
