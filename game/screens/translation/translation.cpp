/*
 * Fills the table of texts from the translations file and looks texts up in it.
 */
#include "game/screens/translation/translation.h"

#include "framework/utils/string_utils.h"

namespace game {

std::string NamedText::text() const {
    const auto& texts = Translation::inst()._texts;
    const auto found = texts.find(id);
    return found == texts.end() ? builtIn : found->second;
}

void Translation::readData(const XmlNode& document) {
    // Kept, so that another language can be applied later without reading the file again.
    _langData = document;
    parseLanguageData();
}

void Translation::parseLanguageData() {
    for (const XmlNode* language : _langData.elements("language")) {
        if (language->attribute("id") != LANGUAGE) continue;
        for (const XmlNode* entry : language->elements("trans")) _addReturns(entry->attribute("id"), entry->text());
    }
}

void Translation::_addReturns(const std::string& id, const std::string& text) {
    // The file writes a line break as a backslash and an n.
    _texts[id] = StringUtils::replace(text, "\\n", "\n");
}

}  // namespace game
