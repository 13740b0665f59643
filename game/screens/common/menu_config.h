#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Which corner buttons, and which buttons of the settings popup, a screen wants.
struct MenuConfig {
    void dispose() { elements.clear(); }

    std::vector<std::string> elements;  ///< any of `MENU_HOME`, `MENU_SETTINGS` and `MENU_PAUSE`
    bool showHome = false;
    bool showPlayAgain = false;
    bool showClear = false;
    bool showTerms = false;
};

}  // namespace game
