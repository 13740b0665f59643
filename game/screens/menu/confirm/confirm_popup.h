#pragma once

#include "game/screens/translation/clip_translation_display.h"

namespace game::menu {

/// A text panel with an Arabic picture for each of the game's three questions.
class ConfirmClipTranslationDisplay : public ClipTranslationDisplay {
public:
    void setText(const std::string& text) override;
};

/// A question with a yes and a no.
class ConfirmPopup : public Clip {
public:
    static constexpr EventType<> SELECT_NO{"onNo"};
    static constexpr EventType<> SELECT_YES{"onYes"};

    void translate(const std::string& question) { child<ClipTranslationDisplay>("textPanel_mc")->setText(question); }

protected:
    void _init() override;
};

}  // namespace game::menu
