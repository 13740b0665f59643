#pragma once

#include "game/screens/custom_screen_base.h"

namespace game {

/// A plain choice of the eighteen languages, labelled in English, for a manifest that wants to start with one.
class Language : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

protected:
    void initScreen() override;

private:
    void _createTitle();
    void _createButtons();
    void _onSelectLanguage(const std::string& code);
};

}  // namespace game
