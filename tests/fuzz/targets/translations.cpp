// The translations file as the game reads it at start, and each of its texts set in every language that it holds, as
// the screens set them: plain, and with the links and underlines of the consent texts.

#include <cmath>

#include "game/screens/translation/translation.h"
#include "platform/core/error.h"
#include "platform/storage/xml.h"
#include "platform/text/text_field.h"
#include "tests/fuzz/support.h"

using namespace platform;
using game::Translation;

namespace {

/// More texts than the file has for two languages, and more languages than the game knows.
constexpr size_t MAX_TEXTS = 160;
constexpr size_t MAX_LANGUAGES = 24;
constexpr double WIDTH = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Budget budget;
    fuzz::Sandbox sandbox;
    const std::string_view file = fuzz::asText(data, size);
    sandbox.ship(Translation::FILE_PATH, file);
    std::vector<std::pair<std::string, std::vector<std::string>>> languages;  // and the ids of their texts
    try {
        Translation::inst();
        const XmlNode document = XmlNode::parse(file, "fuzz.xml");
        size_t texts = 0;
        for (const XmlNode* language : document.elements("language")) {
            if (languages.size() == MAX_LANGUAGES) break;
            auto& [code, ids] = languages.emplace_back(language->attribute("id"), std::vector<std::string>());
            for (const XmlNode* entry : language->elements("trans"))
                if (texts++ < MAX_TEXTS) ids.push_back(entry->attribute("id"));
        }
    } catch (const Error&) {
        return 0;  // the game stops at start and says which file is damaged
    }
    const TextFormat format{.size = 24, .color = WHITE, .letterSpacing = -2.5, .leading = -10, .align = HAlign::Center};
    for (const auto& [code, ids] : languages) {
        Translation::inst().LANGUAGE = code;
        Translation::inst().parseLanguageData();
        for (const std::string& id : ids) {
            const std::string text = game::NamedText{id.c_str(), ""}.text();
            const auto field = make<TextField>(WIDTH, 10, "", format);
            field->setAutoSize(TextField::AutoSize::Vertical);
            if (text.find_first_of("<&") == std::string::npos) {
                field->setText(text);
            } else {
                field->setHtmlText(text);  // as the consent popup sets its texts, with their links
                (void)field->linkBounds();
            }
            fuzz::check(
                field->numLines() >= 0 && std::isfinite(field->textWidth()) && std::isfinite(field->textHeight()),
                "a text cannot be set");
        }
    }
    return 0;
}
