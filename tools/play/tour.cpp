/*
 * Walks one fixed route through the game, from the first run to the settings, and at each stop
 * lets things settle, checks the log, calls the caller's hook and takes a picture. The parts have
 * to run in the order of `runTour`, since each starts from what the one before left behind, such
 * as the screen or the car. `_arrive` and `_look` do the stopping, while `Builder`, `RaceDriver`
 * and `Pilot` play the parts that need skill. A screen or button that fails to appear ends the
 * tour with an `Error`.
 */
#include "tools/play/tour.h"

#include <set>

#include "game/data/custom_user_data.h"
#include "tools/play/builder.h"
#include "tools/play/error_watch.h"
#include "tools/play/pilot.h"
#include "tools/play/race_driver.h"

namespace play {
namespace {

constexpr int MOST_TRIES_TO_WIN = 5;

class Tour {
public:
    /// Without a folder it takes no pictures.
    Tour(Player& player, Path folder, TourStop atEachStop = {})
        : _player(player), _folder(std::move(folder)), _atEachStop(std::move(atEachStop)), _errors(player) {}

    void firstRun(const std::string& language) {
        if (CustomUserData::inst().accepted()) throw Error("the tour has to start from a first run");
        _player.press("langSelector_mc/" + language);
        _look("language");
        _player.press("tickButton");
        _player.press("checkbox_mc");
        _look("consent");
        _player.press("continue_btn");
        _look("logos", 3);
        _arrive("title");
    }

    void buildCar() {
        _enterWorkshop();
        Builder builder(_player);
        builder.chooseBody(1);
        _look("make-body");
        builder.next();
        builder.awaitRack("WheelRack");
        _look("make-wheel-rack");
        builder.fitWheels();
        builder.next();
        _look("make-arms", 1.2);
        builder.paint();
        _look("make-paint");
        builder.next();
        builder.stick();
        _look("make-stickers");
        builder.next();
        builder.decorate();
        _look("make-accessories");
        builder.next();
        _arrive("gallery");
        // Opens the question and answers no: the first race starts from this same slot.
        _decline("slot1/trash", "gallery-confirm");
    }

    void winRace() {
        // `tries` counts the races run so far: a fifth loss throws, and a win at any point ends
        // the loop with the end panel still up.
        for (int tries = 1; _race("level_1", RaceDriver::Style::Careful) != 0; ++tries) {
            if (tries == MOST_TRIES_TO_WIN) throw Error("the easy race was lost {} times", tries);
            _player.press("replay_btn");
            // After an advert the game stands at the bonus title, where a second "replay_btn" is
            // needed to get back to racing.
            if (_passAdvert() == "bonus_title") _player.press("replay_btn");
        }
        _collectWin();
        _passAdvert();
    }

    void fly() {
        _arrive("bonus_title", 3);
        _player.press("next_btn");
        _arrive("bonus_game", 2);
        _player.untilShown("help_panel");
        _look("bonus-practice");
        _player.press("close_btn");

        // Made only now, because the pilot takes its world from the running screen, which has to
        // be the bonus game.
        Pilot pilot(_player);
        for (int step = 0; step < 12 * FRAME_RATE; ++step) pilot.steer();
        // No time to settle: the pilot steers only when it is called, and waiting would leave the
        // car to fly on without it.
        _look("bonus-flight", 0);
        // The finger may still be down, and would stay so through the results.
        pilot.letGo();
        _player.untilShown("results_panel");
        _look("bonus-results", 3);
        _player.press("replay_btn");
    }

    void loseRace() {
        // The place is not certain even for a reckless driver, so both outcomes lead on to the
        // title.
        if (_race("level_3", RaceDriver::Style::Reckless) == 0) {
            _collectWin();  // it can happen
        } else {
            _player.press("home_btn");
        }
        if (_passAdvert() == "bonus_title") _player.press("home");
        _player.until("title");
    }

    /// With coins in the purse, the racks have something to offer.
    void giveUpOnACar() {
        constexpr int FIRST_PRICED_WHEEL = 3;
        _look("title-with-a-car");
        _enterWorkshop();
        Builder builder(_player);
        builder.chooseBody(2);
        builder.next();
        builder.awaitRack("WheelRack");
        _player.tap(builder.reveal(FIRST_PRICED_WHEEL));
        _player.untilShown("cancel_button");
        _look("make-offer");
        _player.press("cancel_button");
        _player.press("home");
        _look("make-confirm");
        _player.press("yes_mc");
        _player.until("title");
    }

    void shop() {
        _player.press("shop");
        _arrive("shop");
        _browseTo("buy_button");
        _player.press("buy_button");
        _look("shop-bought");
        _browseTo("buy_disabled_button");
        _player.press("buy_disabled_button");
        _look("shop-alert");
        _player.press("close_btn");
        _player.press("done");
        _player.until("title");
    }

    void readAndSettle() {
        _player.press("settings_privacy");
        _arrive("web_privacy");
        _player.press("close_button");
        _player.until("title");
        _player.press("settings");
        _look("settings");
        _decline("clearButton", "settings-confirm");
        _player.press("languageButton");
        _look("settings-language");
        _player.press("closeButton");
        _player.press("termsButton");
        _arrive("web_tou");
        _player.press("close_button");
        _player.until("title");
        // `_look` checks the log at each stop; this covers what was logged after the last one.
        _errors.check();
    }

private:
    void _enterWorkshop() {
        _player.press("title_make");
        _arrive("character");
        _player.press("done");
        _arrive("make", 3);
    }

    /// From the gallery or the level screen to the end panel. Answers the place.
    int _race(const std::string& level, RaceDriver::Style style) {
        if (_nextScreen() == "gallery") _player.press("slot1/gallery_race");
        _arrive("level");
        _player.press(style == RaceDriver::Style::Careful ? "track1" : "track3");
        _player.press(level);
        _arrive("race");
        // A panel may or may not lie over the race at the start; `find` asks without waiting,
        // where `press` alone would wait in vain and throw.
        if (_player.find("close_btn")) _player.press("close_btn");
        _look("race-countdown", 2);

        RaceDriver driver(_player, style);
        for (int step = 0; step < 12 * FRAME_RATE; ++step) driver.steer();
        _look("race-" + level, 0);
        _player.press("pause");
        _look("race-pause");
        _player.press("closeButton");
        // The same driver goes on after the pause, so the steps already taken count towards its
        // limit.
        const int place = driver.finish();
        _player.untilShown(place == 0 ? "next_btn" : "replay_btn");
        _look(place == 0 ? "race-won" : "race-lost", 2);
        return place;
    }

    void _collectWin() {
        _player.press("next_btn");
        _arrive("results", 5);
        _player.press("next_btn");
    }

    /// Sits through the advert if one is due, and answers the screen that follows.
    std::string _passAdvert() {
        if (_nextScreen() == "video_reward") {
            _look("advert", 3);
            _player.until("bonus_title");
        }
        return _player.screen();
    }

    void _browseTo(const std::string& button) {
        constexpr int MOST_ITEMS = 40;
        // Giving up after 40 items is silent here; the caller's `press` then waits for the button
        // and throws if it does not come.
        for (int item = 0; item < MOST_ITEMS && !_player.find(button); ++item) {
            _player.tap("next_button");
            _player.wait(0.6);
        }
    }

    void _decline(const std::string& button, const std::string& picture) {
        _player.press(button);
        _look(picture);
        _player.press("no_mc");
    }

    std::string _nextScreen() {
        _player.waitFor([this] { return !_player.screen().empty(); }, "the next screen");
        return _player.screen();
    }

    void _arrive(const std::string& screen, double seconds = 1.5) {
        // The loading picture has to come before `until`, which waits the change out.
        if (_player.screen().empty() && (screen == "character" || screen == "race")) _look("loading-" + screen, 1);
        _player.until(screen);
        _look(screen, seconds);
    }

    /// Lets things settle for that long and, the first time for each name, takes a picture.
    void _look(const std::string& name, double seconds = 1) {
        _player.wait(seconds);
        // Before the picture, so a stop with a logged error throws without leaving one behind.
        _errors.check();
        if (_atEachStop) _atEachStop(name);
        // The name goes in before the size is read, so the first picture of a full tour is
        // "01-language.png". A repeated name, as after a lost race, takes no second picture and
        // leaves no gap in the numbers.
        if (!_folder.empty() && _seen.insert(name).second)
            _player.shot(_folder / fmt::format("{:02}-{}.png", _seen.size(), name));
    }

    Player& _player;
    Path _folder;
    TourStop _atEachStop;
    ErrorWatch _errors;
    std::set<std::string> _seen;
};

}  // namespace

void runTour(Player& player, const Path& folder, const std::string& language, const TourStop& atEachStop) {
    Tour tour(player, folder, atEachStop);
    tour.firstRun(language);
    tour.buildCar();
    tour.winRace();
    tour.fly();
    tour.loseRace();
    tour.giveUpOnACar();
    tour.shop();
    tour.readAndSettle();
}

// With an empty folder and no hook, this only clicks through the first run, without pictures.
void passFirstRun(Player& player) { Tour(player, {}).firstRun("en"); }

}  // namespace play
