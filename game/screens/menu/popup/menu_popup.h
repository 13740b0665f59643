#pragma once

#include "game/screens/menu/legal_popup.h"
#include "game/screens/menu/popup/language_selector.h"
#include "game/screens/translation/clip_toggle_button.h"

namespace game::menu {

/// The settings on frame 1, and the language page on frame 2. It switches the sound and applies a language itself, and
/// announces everything else.
class MenuPopup : public LegalPopup {
public:
    static constexpr EventType<> CLOSE{"onClose"};
    static constexpr EventType<> LANGUAGE_CHANGE{"onLanguageChange"};
    static constexpr EventType<> HOME{"onHome"};
    static constexpr EventType<> PLAY_AGAIN{"onPlayAgain"};
    static constexpr EventType<> CLEAR{"onClear"};

    explicit MenuPopup(double stageWidth);

    /// Labels the buttons in the current language.
    void translate();
    void configure(bool showHome, bool showPlayAgain, bool showClear, bool showTerms);
    void gotoLanguage();
    void setClearText(const std::string& text);
    void setLanguageText(const std::string& text) { child<ClipTranslationButton>("languageButton")->setText(text); }

protected:
    void _init() override;

private:
    void _showSettingsPage();
    void _showLanguagePage();
    void _applyLanguage();

    double _rightEdge;  ///< of the stage, in the popup's own units
    std::shared_ptr<Node> homeButton;
    std::shared_ptr<Node> audioButton;
    std::shared_ptr<Node> closeButton;
    std::shared_ptr<Node> tickButton;
    std::shared_ptr<ClipTranslationButton> clearButton;
    std::shared_ptr<LanguageSelector> langSelector_mc;
    ButtonFrame _clearFrame;
    std::array<double, 5> _buttonPositions{};
};

}  // namespace game::menu
