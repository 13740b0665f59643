/*
 * Checks the texts that the game ships and the displays that carry them. The first test reads the
 * translation file itself and holds each language against the English one; the others lay texts
 * out, or touch a button, and measure what results. Each test creates a Player before it uses
 * fonts, symbols or the current language, even where it never drives it. LANGUAGE is shared state,
 * and a test that needs the texts of a language calls parseLanguageData() after setting it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/loading_message.h"
#include "game/screens/translation/clip_translation_button.h"
#include "game/screens/translation/translation_display.h"
#include "platform/clips/symbols.h"
#include "platform/storage/files.h"
#include "platform/text/fonts.h"
#include "platform/text/unicode.h"
#include "tools/play/player.h"

namespace game {
namespace {

// Parses the shipped file directly and not through Translation, so the comparison does not depend
// on how the game loads it. An unknown code gives an empty map, and of two entries with the same
// id the later one stays.
ById<std::string> shippedTexts(std::string_view code) {
    const XmlNode file = XmlNode::parse(readText(shippedAsset(Translation::FILE_PATH)), Translation::FILE_PATH);
    ById<std::string> texts;
    for (const XmlNode* language : file.elements("language")) {
        if (language->attribute("id") != code) continue;
        for (const XmlNode* entry : language->elements("trans")) texts[entry->attribute("id")] = entry->text();
    }
    return texts;
}

/// The tags and line breaks of a text.
std::string markupOf(const std::string& text) {
    // The second alternative matches a backslash followed by the letter n, as the file spells a
    // break, and not a real line feed. From <b>Hi</b>\nyou it keeps <b></b>\n.
    static const std::regex MARKUP(R"(<[^>]*>|\\n)");
    std::string markup;
    for (auto each = std::sregex_iterator(text.begin(), text.end(), MARKUP); each != std::sregex_iterator(); ++each)
        markup += each->str();
    return markup;
}

TEST(Translations, EveryLanguageHasEveryTextWithItsLinksAndItsGlyphs) {
    const play::Player player;
    const auto english = shippedTexts("en");
    // Without this an empty English section would let the loops below pass with nothing compared.
    // The number has to follow the shipped file when texts are added or removed.
    ASSERT_EQ(english.size(), 47U);
    for (const auto& [code, label] : Translation::LANGUAGES) {
        const auto texts = shippedTexts(code);
        for (const auto& [id, original] : english) {
            SCOPED_TRACE(std::string(code) + " " + id);
            const std::string text = entryOf(texts, id);
            EXPECT_FALSE(text.empty());
            // Order counts as well: the same tags in another order, or one break more, give
            // different strings.
            EXPECT_EQ(markupOf(text), markupOf(original));
            // Capitals are tried too, because a text may be shown in them, as the loading word is:
            // "ждём" then needs the glyphs of "ЖДЁМ".
            for (const char32_t character : decodeUtf8(text + toUpper(text)))
                EXPECT_TRUE(Fonts::inst().hasGlyph(character)) << std::hex << static_cast<uint32_t>(character);
        }
    }
}

TEST(Translations, InstructionsFitTheirPanelsInTwoLines) {
    constexpr double PANEL = 350, HELP = 210;
    const std::pair<NamedText, double> places[]{
        {Translation::CHARACTER_INSTRUCTIONS, PANEL}, {Translation::GALLERY_INSTRUCTIONS, PANEL},
        {Translation::GALLERY_DELETE, PANEL},         {Translation::LEVEL_INSTRUCTIONS, PANEL},
        {Translation::RESULTS_WON_1, PANEL},          {Translation::RESULTS_WON_2, PANEL},
        {Translation::RESULTS_WON_3, PANEL},          {Translation::BONUS_UNLOCKED, PANEL},
        {Translation::SHOP_INSTRUCTIONS, PANEL},      {Translation::RACE_INSTRUCTIONS, HELP},
        {Translation::BONUS_GAME_HELP, HELP},
    };
    const auto heightOf = [](const std::string& text, double width) {
        return make<TranslationDisplay>(Atlases{}, TranslationDisplayConfig{.text = text, .width = width})->height();
    };

    const play::Player player;
    for (const auto& [code, label] : Translation::LANGUAGES) {
        // The names in places turn into strings only when heightOf() is called, so the language
        // has to be in place before the inner loop.
        Translation::inst().LANGUAGE = code;
        Translation::inst().parseLanguageData();
        // The limit is the height of a real text of two lines at the same width, not a fixed
        // number. One line or two pass, and a text that wraps into a third is higher and fails.
        for (const auto& [text, width] : places)
            EXPECT_LE(heightOf(text, width), heightOf("two\nlines", width)) << code << " " << text.id;
    }
}

TEST(Translations, APanelsTextStandsWhereItsOwnSizePutsItWhateverRoomItsPictureLeaves) {
    play::Player player;
    player.goTo("character");
    auto& panel = player.get<TranslationDisplay>(Translation::CHARACTER_INSTRUCTIONS.id);
    for (const char* text : {"one line", "two\nlines", "three\nlines\nin all"}) {
        panel.updateText(text);
        // Searched for again after each updateText(), so a text node that has been replaced is not
        // measured. The picture is a child too, hence the choice by type.
        const Node* shown = nullptr;
        for (const auto& child : panel.children())
            if (dynamic_cast<const FormattedText*>(child.get())) shown = child.get();
        ASSERT_TRUE(shown);
        // The text is centred on x 0 and y 10 however many lines it has: one that is 40 high
        // starts at y -10.
        EXPECT_NEAR(shown->x(), -shown->width() / 2, 1e-9) << text;
        EXPECT_NEAR(shown->y(), 10 - shown->height() / 2, 1e-9) << text;
    }
}

TEST(Translations, TheLoadingClipsPanelFollowsItsWordOrItsArabicPicture) {
    const play::Player player;
    const auto message = makeSymbol<LoadingMessage>("LoadingMessage");
    const auto holder = message->child<Clip>("loading_mc");
    const auto word = holder->child<TextField>("loading_tf");
    // Arabic goes first, so the second round also shows that the word comes back after the picture
    // has stood in for it.
    for (const bool arabic : {true, false}) {
        Translation::inst().LANGUAGE = arabic ? "ar" : "ru";
        message->setText("ждём");
        EXPECT_EQ(word->visible(), !arabic);
        // The panel is 100 wider than what is shown in it: a word of 160 needs a panel of 260.
        EXPECT_NEAR(holder->child("panel_mc")->width(),
                    (arabic ? holder->child("arabic_mc")->width() : word->textWidth()) + 100, 0.01);
    }
    // The capitals and the three dots are added by setText().
    EXPECT_EQ(word->text(), "ЖДЁМ...");
    EXPECT_NEAR(word->bounds().centre().x, 0, 0.01);
}

TEST(Translations, TheShopsGetAndCancelHoldTheirLabelAndPanelAloneAndSizeThePanelToTheLabel) {
    constexpr double ARABIC_MARGINS = 220;
    const play::Player player;
    for (const auto& [symbol, label] : {std::pair{"GetButton", Translation::SHOP_GET},
                                        {"GetButtonDisabled", Translation::SHOP_GET},
                                        {"CancelButton", Translation::SHOP_CANCEL}}) {
        const auto button = Symbols::inst().create<ClipTranslationButton>(symbol);
        ASSERT_TRUE(button);
        std::set<std::string> children;
        for (const auto& child : button->children()) children.insert(child->name());
        // Compared as a whole set, so an extra child fails just as a missing one does.
        EXPECT_EQ(children, (std::set<std::string>{"arabic_mc", "panel_mc", "text_tf"})) << symbol;

        const auto panel = button->child("panel_mc");
        const auto text = button->child<TextField>("text_tf");
        // Read before the first setText(), while both still have the sizes they were drawn with.
        // They serve as the base for each language that follows.
        const double drawnPanel = panel->width(), drawnText = text->width();
        // One button goes through the languages in turn, so a width worked out from the language
        // before, and not from the drawn one, would show up as an error.
        for (const char* code : {"en", "hu", "ar"}) {
            SCOPED_TRACE(fmt::format("{} in {}", symbol, code));
            Translation::inst().LANGUAGE = code;
            Translation::inst().parseLanguageData();
            button->setText(label);
            // The room around the label stays as drawn: a panel of 200 around a label of 120
            // becomes 230 for a label of 150. Arabic has a picture for a label, so its panel is
            // measured from that picture.
            EXPECT_NEAR(panel->width(),
                        Translation::isArabic() ? button->child("arabic_mc")->width() + ARABIC_MARGINS
                                                : drawnPanel + text->width() - drawnText,
                        0.01);
        }
    }
}

TEST(Translations, AFingerThatSlidesOffATextButtonAndBackDoesNotPressIt) {
    play::Player player;
    player.goTo("language");
    const Node& button = player.get("French");
    player.down(0, button.position());
    EXPECT_EQ(button.scaleX(), 0.95);
    // The corner of the stage lies off the button, and leaving ends the press for good. Coming
    // back and lifting the finger there must not choose French, which would leave the language
    // screen.
    player.move(0, {0, 0});
    player.move(0, button.position());
    player.up(0);
    EXPECT_EQ(button.scaleX(), 1);
    EXPECT_EQ(player.screen(), "language");
}

}  // namespace
}  // namespace game
