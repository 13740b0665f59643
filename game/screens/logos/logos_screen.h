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
    void createTextureAtlases() override;
    void initScreen() override;
    void _dispose() override;

private:
    /// Whether a stored car would be shown by a picture so small that it can only be the shipped stand-in.
    bool _carPictureIsMissing() const;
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
