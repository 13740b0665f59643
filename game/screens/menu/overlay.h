#pragma once

#include "framework/screens/screen_base.h"
#include "game/screens/common/menu_config.h"
#include "game/screens/menu/accept/accept_popup.h"
#include "game/screens/menu/confirm/confirm_popup.h"
#include "game/screens/menu/popup/menu_popup.h"

namespace game {

/// The screen that stands above every other for the whole run: the corner buttons, and the popups over their tint.
/// It keeps no state of the game. It shows what the current screen asks for, and tells it what the child chose.
class Overlay : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    void receiveCommand(const Command& command) override;

protected:
    void initScreen() override;
    void _dispose() override;

private:
    std::shared_ptr<SpriteButton> _createButton(const char* symbol, const char* buttonName, const char* action);
    void _createMenuPopup();
    void _createAcceptPopup();
    void _createConfirmPopup();

    void _configMenu(const MenuConfig& config);
    void _configTranslations(const std::string& language);
    void _hideAllButtons();
    /// Puts this, and nothing else, on the tint; null takes the tint off too.
    void _present(const std::shared_ptr<Node>& popup);
    void _open(const std::shared_ptr<Node>& popup);
    void _openPopup(bool simple, bool atLanguagePage);
    void _openConfirm(const std::string& question, bool clearingData);
    void _closeMenu();
    void _finishWith(const char* action);
    void _answer(bool yes);
    void _onKey();
    /// Heard only where the current screen has loaded the overlay's sounds; the sound manager logs their absence.
    void _click() { playSndById("uiClick"); }

    std::shared_ptr<SpriteButton> _homeButton;
    std::shared_ptr<SpriteButton> _resumeButton;
    std::shared_ptr<SpriteButton> _settingsButton;
    std::shared_ptr<SpriteButton> _pauseButton;
    std::vector<std::shared_ptr<SpriteButton>> _buttons;
    std::shared_ptr<Node> _tint;
    std::shared_ptr<menu::MenuPopup> _menuPopup;
    std::shared_ptr<menu::AcceptPopup> _acceptPopup;
    std::shared_ptr<menu::ConfirmPopup> _confirmPopup;
    std::shared_ptr<Clock> _overlayJuggler = make<Clock>();
    std::shared_ptr<Node> _presented;
    bool _clearingData = false;
};

void registerMenu();

}  // namespace game
