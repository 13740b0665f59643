#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/data/build_settings.h"
#include "game/prelude.h"
#include "platform/core/event.h"
#include "platform/core/singletons.h"
#include "platform/display/canvas.h"

namespace game {

class Connection;

/// What the catalogue says of one wheel, sticker or accessory.
struct CatalogueRow {
    int coinsUnlocked = 0;                         ///< its price; 0 for a part that is there from the first run
    bool rotatable = true;                         ///< takes the rotation of its lock point
    double weight = 0;                             ///< from 0 to 1
    std::array<std::string_view, 2> characters{};  ///< whose racks show it; none means everybody's

    bool offeredTo(std::string_view character) const {
        return characters[0].empty() || characters[0] == character || characters[1] == character;
    }
};
using Catalogue = std::span<const CatalogueRow>;

/// What a difficulty asks of a race. The chances are percentages.
struct LevelRules {
    int players;
    int coins;  ///< on each tile
    int obstacleChance;
    int hayChance;
    double speed;
};

/// The game's constants and tables and, through `inst`, the selections that one screen leaves for the next.
struct ApplicationStatics {
    static constexpr const char* SCREEN_LOGOS = "logos";
    static constexpr const char* SCREEN_TITLE = "title";
    static constexpr const char* SCREEN_CHARACTER = "character";
    static constexpr const char* SCREEN_MAKE = "make";
    static constexpr const char* SCREEN_GALLERY = "gallery";
    static constexpr const char* SCREEN_LEVEL = "level";
    static constexpr const char* SCREEN_RACE = "race";
    static constexpr const char* SCREEN_RESULTS = "results";
    static constexpr const char* SCREEN_BONUS_TITLE = "bonus_title";
    static constexpr const char* SCREEN_BONUS_GAME = "bonus_game";
    static constexpr const char* SCREEN_SHOP = "shop";
    static constexpr const char* SCREEN_WEB_PRIVACY = "web_privacy";
    static constexpr const char* SCREEN_WEB_TERMS_OF_USE = "web_tou";
    static constexpr const char* SCREEN_VIDEO_REWARD = "video_reward";

    static constexpr const char* CHARACTER_GRUMBO = "grumbo";
    static constexpr const char* CHARACTER_PINDRA = "pindra";
    static constexpr const char* CHARACTER_WOBRICK = "wobrick";
    static constexpr const char* CHARACTER_NIBBET = "nibbet";
    static constexpr const char* CHARACTER_ARVELLA = "arvella";
    static constexpr const char* CHARACTER_SLYDON = "slydon";
    static constexpr const char* CHARACTER_FLUFFIN = "fluffin";
    static constexpr const char* CHARACTER_HOPWELL = "hopwell";
    static constexpr const char* CHARACTER_TWIRLMOSS = "twirlmoss";
    static constexpr const char* CHARACTER_FLIPMOSS = "flipmoss";
    static constexpr std::array<std::string_view, 10> CHARACTERS{
        CHARACTER_GRUMBO, CHARACTER_PINDRA,  CHARACTER_WOBRICK, CHARACTER_NIBBET,    CHARACTER_ARVELLA,
        CHARACTER_SLYDON, CHARACTER_FLUFFIN, CHARACTER_HOPWELL, CHARACTER_TWIRLMOSS, CHARACTER_FLIPMOSS};

    static constexpr int LEVEL_PLAYERS_1 = 2, LEVEL_PLAYERS_2 = 3, LEVEL_PLAYERS_3 = 4;
    static constexpr int LEVEL_COINS_1 = 2, LEVEL_COINS_2 = 3, LEVEL_COINS_3 = 4;
    static constexpr int LEVEL_OBSTACLE_CHANCE_1 = 50, LEVEL_OBSTACLE_CHANCE_2 = 75, LEVEL_OBSTACLE_CHANCE_3 = 100;
    static constexpr int LEVEL_HAY_CHANCE_1 = 0, LEVEL_HAY_CHANCE_2 = 50, LEVEL_HAY_CHANCE_3 = 100;
    static constexpr double LEVEL_SPEED_1 = 300, LEVEL_SPEED_2 = 400, LEVEL_SPEED_3 = 500;
    /// For a level that does not exist: the easiest, without coins.
    static LevelRules levelRules(int level);

    static constexpr int LEVEL_PERC_CHANCE_OFF_SCREEN_RAMP = 10;
    static constexpr int TRACK_TILE_COUNT = 40;
    static constexpr double BONUS_GRAVITY = 90;
    static constexpr int BONUS_GAME_COIN_DIVIDER = 10;
    static constexpr double ZONE_MOVE_DISTANCE = 700;
    static constexpr int MAX_STICKERS = 5;
    static constexpr int NUM_CARS = 10;
    static constexpr int COINS_PER_RACE_WIN = 50;
    static constexpr bool SHOW_COLLISION_BOXES = false;
    static constexpr int PATCH_VERSION = 3;
    static constexpr int VIDEO_ADS_FREQUENCY = 2;
    static constexpr bool DO_ANALYTICS = true;
    static constexpr const char* ANALYTICS_DOMAIN = "tobbler.";

    static constexpr const char* CAR_PART_CHARACTER = "character";
    static constexpr const char* CAR_PART_BODIES = "bodies";
    static constexpr const char* CAR_PART_WHEELS = "wheels";
    static constexpr const char* CAR_PART_PAINT_CANS = "paint_cans";
    static constexpr const char* CAR_PART_STICKERS = "stickers";
    static constexpr const char* CAR_PART_ACCESSORIES = "accessories";

    static constexpr const char* SOAP_BOX = "soapBox";
    static constexpr const char* OBS_COIN = "coin";
    static constexpr const char* OBS_JUMP = "jump";
    static constexpr const char* OBS_HAY = "hay";
    static constexpr const char* OBS_HOLE = "hole";
    static constexpr const char* OBS_OIL = "oil";
    static constexpr const char* OBS_BOOST = "boost";
    static constexpr std::array<const char*, 5> OBSTACLES{OBS_JUMP, OBS_HAY, OBS_HOLE, OBS_OIL, OBS_BOOST};
    static constexpr const char* TYPE_IMAGE = "image";
    static constexpr const char* TYPE_SKELETON = "skeletal";
    static constexpr const char* TYPE_SOAPBOX = "soapbox";

    // Components send these up to their screen. The first two carry a sound's id.
    static constexpr EventType<std::string> PLAY_SOUND{"onPlaySound"};
    static constexpr EventType<std::string> STOP_SOUND{"onStopSound"};
    /// Carries how far the ground has moved along x since its last update.
    static constexpr EventType<double> GROUND_UPDATE{"onGroundUpdate"};
    static constexpr EventType<> GROUND_COMPLETE{"onGroundComplete"};

    // The commands and actions that pass between a screen and the menu overlay.
    static constexpr const char* CONFIG_MENU = "onConfigMenu";
    static constexpr const char* SELECT_LANGUAGE = "selectLanguage";
    static constexpr const char* MENU_ACTION = "menuAction";
    static constexpr const char* MENU_OPEN_CONFIRM = "menuOpenConfirm";
    static constexpr const char* MENU_OPEN_LANGUAGE_POPUP = "menuOpenLanguagePopup";
    static constexpr const char* MENU_OPEN_POPUP = "menuOpenPopup";
    static constexpr const char* MENU_OPEN_ACCEPT = "menuOpenAccept";
    static constexpr const char* MENU_CLOSE_POPUP = "menuClosePopup";
    static constexpr const char* MENU_CLOSED_POPUP = "menuClosedPopup";
    static constexpr const char* MENU_LANGUAGE_CHANGE = "menuLanguageChange";
    static constexpr const char* MENU_HOME = "home";
    static constexpr const char* MENU_SETTINGS = "settings";
    static constexpr const char* MENU_LANGUAGE = "language";
    static constexpr const char* MENU_PAUSE = "pause";
    static constexpr const char* MENU_SIMPLE_PAUSE = "simplePause";
    static constexpr const char* MENU_PLAY_AGAIN = "playAgain";
    static constexpr const char* MENU_CLEAR = "clear";
    static constexpr const char* MENU_NO = "no";
    static constexpr const char* MENU_YES = "yes";
    static constexpr const char* MENU_PRIVACY = "privacy";
    static constexpr const char* MENU_TERMS = "terms";
    static constexpr const char* MENU_ACCEPT = "accept";

    // Row i describes the part whose picture is numbered i + 1.
    static const Catalogue WHEELS;
    static const Catalogue STICKERS;
    static const Catalogue ACCESSORIES;
    /// Empty for a kind of part that has none.
    static Catalogue catalogue(std::string_view kind);

    // Both throw for a character that does not exist.
    static const std::array<Color, 5>& characterPaintColours(std::string_view character);
    static Color characterPlatformColour(std::string_view character);

    /// Whether an advert is due: after the first race of a run, and after every second one from there.
    static bool isVideo() { return (inst().RACE_FOR_VIDEO_ADS_COUNT - 1) % VIDEO_ADS_FREQUENCY == 0; }

    /// Starts watching the network.
    static void init();

    static void stats_screen(const std::string& name);
    /// `prefixed` puts `ANALYTICS_DOMAIN` before the action and the key.
    static void stats_event(std::string action, std::optional<std::string> key = {}, const std::string& value = "",
                            bool prefixed = false);

    static ApplicationStatics& inst() { return singleton<ApplicationStatics>(); }

    // These last for one run and are never saved.
    std::string CURRENT_CHARACTER = CHARACTER_ARVELLA;
    int MAKING_CAR_INDEX = 0;
    int RACING_CAR_INDEX = 0;
    int TRACK_INDEX = 0;
    int SELECTED_LEVEL = 2;
    double MAX_MOVE_PER_UPDATE = LEVEL_SPEED_1;
    bool GALLERY_DELETE_MODE = false;
    int RACE_FOR_VIDEO_ADS_COUNT = 0;

    std::string ADS_INTERSTITIAL = BuildSettings::inst().adUnit;
    std::shared_ptr<Connection> CONNECTION;  ///< null until `init`
};

}  // namespace game
