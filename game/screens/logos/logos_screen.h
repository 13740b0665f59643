#pragma once

#include "game/screens/custom_screen_base.h"
#include "game/screens/logos/consent_popup.h"
#include "game/screens/logos/logos.h"

namespace game {

/// The first screen. Until consent is stored it asks for a language and for consent; then it plays the logo.
class LogosScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void receiveCommand(const Command& command) override;
    void enable(bool on = true) override;

protected:
    /// A stored car that would be shown by no more than the shipped stand-in has its pictures mended, alone.
    void createTextureAtlases() override;
    void initScreen() override;
    void _dispose() override;

private:
    void _createConsent();
    void _onConsentGiven();
    void _onConsentLink(const std::string& webScreen);
    void _displayLogos();
    void _onClick();
    void _onEnd();

    std::shared_ptr<logos::Logos> _logos;
    std::shared_ptr<logos::ConsentPopup> _consent;
};

}  // namespace game
