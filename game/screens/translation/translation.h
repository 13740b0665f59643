/*
 * Keeps the table of the game's texts and names each of them as a constant. A `NamedText` holds
 * only an id and a fallback, and looks its text up when it is converted to a string. The first
 * `inst()` loads the file and applies the default language. To change it, write `LANGUAGE`, call
 * `parseLanguageData`, and then have whatever shows a text ask for it again.
 */
#pragma once

#include <array>

#include "framework/app/tables.h"
#include "framework/app/xml_handler.h"
#include "game/prelude.h"
#include "platform/core/singletons.h"

namespace game {

/// One of the game's texts. It stands for whatever that text is in the language last applied.
struct NamedText {
    const char* id;  ///< in the translations file, and of its Arabic picture
    // Used when no text with this id has been applied so far, in whatever language.
    const char* builtIn;

    std::string text() const;
    // Looks the text up anew at each conversion. A string already taken does not follow a change
    // of language, so it has to be fetched again, as `ShopScreen::_updateLanguage` does.
    operator std::string() const { return text(); }
};

/// The current language, and every text in it.
class Translation : public XMLHandler {
public:
    static constexpr const char* FILE_PATH = "data/tobbler_translations.xml";

    // The codes are the game's own: "cz", "dk" and "se" are not the standard ones.
    static constexpr const char* LANGUAGE_ENGLISH = "en";
    static constexpr const char* LANGUAGE_FRENCH = "fr";
    static constexpr const char* LANGUAGE_POLISH = "pl";
    static constexpr const char* LANGUAGE_PORTUGUESE = "pt";
    static constexpr const char* LANGUAGE_ITALIAN = "it";
    static constexpr const char* LANGUAGE_ROMANIAN = "ro";
    static constexpr const char* LANGUAGE_SPANISH = "es";
    static constexpr const char* LANGUAGE_ARABIC = "ar";
    static constexpr const char* LANGUAGE_RUSSIAN = "ru";
    static constexpr const char* LANGUAGE_BULGARIAN = "bg";
    static constexpr const char* LANGUAGE_CZECH = "cz";
    static constexpr const char* LANGUAGE_HUNGARIAN = "hu";
    static constexpr const char* LANGUAGE_DUTCH = "nl";
    static constexpr const char* LANGUAGE_GERMAN = "de";
    static constexpr const char* LANGUAGE_TURKISH = "tr";
    static constexpr const char* LANGUAGE_DANISH = "dk";
    static constexpr const char* LANGUAGE_NORWEGIAN = "no";
    static constexpr const char* LANGUAGE_SWEDISH = "se";
    static constexpr const char* LANGUAGE_DEFAULT = LANGUAGE_ENGLISH;

    // A new language needs a code, a row below and a larger array size. Too large a size would
    // still compile, and leave rows of null pointers at the end.
    struct Language {
        // Has to equal the `id` of a `language` element in the file, letter for letter; otherwise
        // `parseLanguageData` finds nothing and the old texts stay.
        const char* code;
        // Fixed, unlike a `NamedText`: it reads the same whatever the current language.
        const char* label;
    };
    /// In the order in which the game lists them.
    static constexpr std::array<Language, 18> LANGUAGES{{
        {LANGUAGE_ENGLISH, "English"},
        {LANGUAGE_FRENCH, "French"},
        {LANGUAGE_POLISH, "Polish"},
        {LANGUAGE_PORTUGUESE, "Portuguese"},
        {LANGUAGE_ITALIAN, "Italian"},
        {LANGUAGE_ROMANIAN, "Romanian"},
        {LANGUAGE_SPANISH, "Spanish"},
        {LANGUAGE_ARABIC, "Arabic"},
        {LANGUAGE_RUSSIAN, "Russian"},
        {LANGUAGE_BULGARIAN, "Bulgarian"},
        {LANGUAGE_CZECH, "Czech"},
        {LANGUAGE_HUNGARIAN, "Hungarian"},
        {LANGUAGE_DUTCH, "Dutch"},
        {LANGUAGE_GERMAN, "German"},
        {LANGUAGE_TURKISH, "Turkish"},
        {LANGUAGE_DANISH, "Danish"},
        {LANGUAGE_NORWEGIAN, "Norwegian"},
        {LANGUAGE_SWEDISH, "Swedish"},
    }};

    // Conversion goes through `inst()`, so the first text asked for loads the file, even if the
    // fallback is then used.
    static constexpr NamedText LOADING{"loading", "loading"};
    // The same words come back under `make_confirm` and `gallery_confirm`; the separate ids let
    // each be translated on its own.
    static constexpr NamedText SETTINGS_CONFIRM{"settings_confirm", "Are you sure?"};
    static constexpr NamedText SETTINGS_CLEAR{"settings_clear", "Clear data"};
    static constexpr NamedText SETTINGS_TERMS{"settings_terms", "Terms of use"};
    static constexpr NamedText SETTINGS_PRIVACY{"settings_privacy", "Privacy policy"};
    static constexpr NamedText SETTINGS_LANGUAGE{"settings_language", "Language"};
    static constexpr NamedText TITLE_MAKE{"title_make", "Make"};
    static constexpr NamedText TITLE_RACE{"title_race", "Race"};
    static constexpr NamedText CHARACTER_INSTRUCTIONS{"character_instructions",
                                                      "Choose a character to make a car with."};
    static constexpr NamedText MAKE_CONFIRM{"make_confirm", "Are you sure?"};
    static constexpr NamedText GALLERY_INSTRUCTIONS{"gallery_instructions", "Choose a car to race with."};
    static constexpr NamedText GALLERY_DELETE{"gallery_delete",
                                              "You have filled all the slots. You must delete a car to add a new one."};
    static constexpr NamedText GALLERY_CONFIRM{"gallery_confirm", "Are you sure?"};
    static constexpr NamedText GALLERY_MAKE{"gallery_make", "Make"};
    static constexpr NamedText GALLERY_RACE{"gallery_race", "Race"};
    static constexpr NamedText LEVEL_INSTRUCTIONS{"level_instructions", "Get ready to race!"};
    // The ids of the levels are shorter than the constants: `level_1`, not `level_level_1`.
    static constexpr NamedText LEVEL_LEVEL_1{"level_1", "Easy"};
    static constexpr NamedText LEVEL_LEVEL_2{"level_2", "Medium"};
    static constexpr NamedText LEVEL_LEVEL_3{"level_3", "Hard"};
    static constexpr NamedText RACE_INSTRUCTIONS{"race_instructions", "Swipe to change lanes"};
    // The first three count down to the unlock, with 2 wins to go, then 1, then none;
    // `RESULTS_WON_ALL` promises nothing more.
    static constexpr NamedText RESULTS_WON_1{"results_won_1", "You won! Win 2 more to unlock a new car body."};
    static constexpr NamedText RESULTS_WON_2{"results_won_2", "You won! Win 1 more to unlock a new car body."};
    static constexpr NamedText RESULTS_WON_3{"results_won_3", "You won! You've unlocked a new car body."};
    static constexpr NamedText RESULTS_WON_ALL{"results_won_all", "You won!"};
    // The fallback holds a real line break. In the file it is written as a backslash and an n,
    // which `_addReturns` converts.
    static constexpr NamedText BONUS_UNLOCKED{"bonus_unlocked", "Bonus Game unlocked!\nDo you want to play?"};
    static constexpr NamedText BONUS_GAME_HELP{"bonus_game_help", "Practice\nTouch and hold to fly"};
    static constexpr NamedText BONUS_GAME_RING{"bonus_game_ring", "Go through the ring"};
    static constexpr NamedText BONUS_GAME_GO{"bonus_game_go", "Go"};
    static constexpr NamedText SHOP_INSTRUCTIONS{"shop_instructions", "Spend coins on new parts for your cars."};
    static constexpr NamedText SHOP_TYPE_WHEELS{"shop_type_wheels", "Wheels"};
    static constexpr NamedText SHOP_TYPE_STICKERS{"shop_type_stickers", "Stickers"};
    static constexpr NamedText SHOP_TYPE_ACCESSORIES{"shop_type_accessories", "Accessories"};
    static constexpr NamedText SHOP_ALERT{"shop_alert", "Earn coins in races to unlock parts"};
    static constexpr NamedText SHOP_BUY{"shop_buy", "Buy"};
    static constexpr NamedText ACCEPT_TEXT{"accept_text",
                                           "By using this game you agree to our Terms of Use and Privacy Policy."};
    static constexpr NamedText ACCEPT_ACCEPT{"accept_accept", "Accept"};
    static constexpr NamedText SHOP_GET{"shop_get", "Get"};
    static constexpr NamedText SHOP_CANCEL{"shop_cancel", "Cancel"};
    static constexpr NamedText CONSENT_TITLE{"consent_title", "Before we get started..."};
    static constexpr NamedText CONSENT_STRAP{"consent_strap", "Your privacy is important to us"};
    static constexpr NamedText CONSENT_INTRO{
        "consent_intro",
        "This game collects a restricted set of 'analytics data' so that we can monitor and improve the service."};
    // `text()` returns the tags as they are, so the field that shows this has to read HTML. The
    // link's target is a name after `event:` rather than a web address.
    static constexpr NamedText CONSENT_TOOLS{
        "consent_tools", "Read more about <a href='event:tools'><u>Audience Measurement Tools</u></a>"};
    static constexpr NamedText CONSENT_ADS_INTRO{
        "consent_ads_intro",
        "This app also serves 'non-targeted' ads that have been identified by our ad partners as child appropriate."};
    static constexpr NamedText CONSENT_ADS{"consent_ads",
                                           "Discover more about <a href='event:ads'><u>How Our Ads Work</u></a>"};
    static constexpr NamedText CONSENT_PRIVACY{
        "consent_privacy",
        "You can find full details in our official <a href='event:privacy'><u>Privacy Policy</u></a>"};
    static constexpr NamedText CONSENT_TERMS{
        "consent_terms", "I have read and agree to the <a href='event:terms'><u>Terms and Conditions</u></a>"};
    static constexpr NamedText CONSENT_CONTINUE{"consent_continue", "Continue"};

    /// The first request reads the file, and throws an `Error` when it cannot.
    static Translation& inst() { return singleton<Translation>(); }
    // Unlike `inst()`, does not create the object, so asking does not load the file.
    static bool exists() { return Singletons::find<Translation>() != nullptr; }
    // Goes by `LANGUAGE` itself, so the answer changes as soon as that is written, while the texts
    // wait for `parseLanguageData`. A redraw between the two could mix Arabic pictures with old
    // texts.
    static bool isArabic() { return inst().LANGUAGE == LANGUAGE_ARABIC; }

    /// Applies the texts of `LANGUAGE`. One that the language lacks stays as it was.
    void parseLanguageData();

    /// Writing it changes no text until `parseLanguageData`.
    std::string LANGUAGE = LANGUAGE_DEFAULT;

protected:
    // `LANGUAGE` still has its default here, so the English texts go in first.
    void _init() override { synchronousLoadXML(FILE_PATH); }
    void readData(const XmlNode& document) override;
    void _addReturns(const std::string& id, const std::string& text);

private:
    friend NamedText;

    // The whole file with its languages, so that `parseLanguageData` can run again after a change.
    XmlNode _langData;
    // Entries are overwritten but never removed. After English and then French, an id that French
    // lacks still gives the English text; after a further change to Polish, one that only Polish
    // lacks gives the French.
    ById<std::string> _texts;
};

}  // namespace game
