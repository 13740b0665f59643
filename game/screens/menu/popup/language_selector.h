#pragma once

#include "game/prelude.h"
#include "platform/clips/clip.h"

namespace game::menu {

inline constexpr EventType<> SELECT{"select"};

/// Language buttons, each named by its code and holding a `tick`. Sends `SELECT` when one is touched.
class LanguageSet : public Clip {
public:
    void init(const std::string& code, bool showTick);
    bool hasSelectedLanguage(const std::string& code) const { return findChild(code) != nullptr; }
    /// Empty when there is none.
    const std::string& selectedLanguage() const { return _selectedLanguage; }

protected:
    void _init() override;

private:
    void _showSelectedLangTick(bool show = true);

    std::string _selectedLanguage;
};

/// The language page's choice, made from the sets `set1`, `set2` and so on. Sends `SELECT` when a language is touched.
class LanguageSelector : public Clip {
public:
    /// Starts from the current language.
    void init(bool showTick);
    const std::string& langCode() const { return _langCode; }

protected:
    void _init() override;

private:
    std::vector<std::shared_ptr<LanguageSet>> _sets;
    std::string _langCode;
};

}  // namespace game::menu
