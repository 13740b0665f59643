/*
 * A touch on a language travels up in two steps: the set moves its tick and sends `SELECT`, then
 * the selector copies the set's language and sends a `SELECT` of its own. The selector only holds
 * the choice; applying it is left to whoever listens. Its `_init` has to run before its `init`,
 * which falls back on the first set when no set has the current language.
 */
#include "game/screens/menu/popup/language_selector.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/sprites/sprite_button.h"
#include "game/screens/translation/translation.h"

namespace game::menu {

void LanguageSet::init(const std::string& code, bool showTick) {
    // A code without a button here leaves the selection empty.
    _selectedLanguage = hasSelectedLanguage(code) ? code : "";
    _showSelectedLangTick(showTick);
}

void LanguageSet::_init() {
    for (const auto& button : children()) {
        button->addEventListener(SpriteButton::CLICK, this, [this, code = button->name()] {
            init(code, true);
            dispatch(SELECT);
        });
    }
}

void LanguageSet::_showSelectedLangTick(bool show) {
    for (const auto& button : children())
        child<Clip>(button->name())->child("tick")->setVisible(show && button->name() == _selectedLanguage);
}

void LanguageSelector::init(bool showTick) {
    _langCode = Translation::inst().LANGUAGE;
    const auto holder =
        std::ranges::find_if(_sets, [this](const auto& set) { return set->hasSelectedLanguage(_langCode); });
    (holder == _sets.end() ? _sets.front() : *holder)->init(_langCode, showTick);
}

void LanguageSelector::_init() {
    constexpr int SET_COUNT = 1;
    for (int number = 1; number <= SET_COUNT; ++number) {
        // This refers to the set itself, not to its slot in the vector, so the listener's
        // reference outlives any growth of `_sets`.
        LanguageSet& set = *_sets.emplace_back(child<LanguageSet>(fmt::format("set{}", number)));
        set.addEventListener(SELECT, this, [this, &set] {
            _langCode = set.selectedLanguage();
            dispatch(SELECT);
        });
    }
}

}  // namespace game::menu
