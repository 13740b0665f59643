#pragma once

#include <gtest/gtest.h>

#include "game/screens/race/race_screen.h"
#include "platform/core/log.h"
#include "tests/game/saved_car.h"
#include "tools/play/error_watch.h"
#include "tools/play/player.h"

namespace tests {

using namespace game;
using namespace game::race;

/// The real game, with a car ready to race.
class RaceTest : public testing::Test {
protected:
    static constexpr int EASY = 0, MEDIUM = 1, HARD = 2;

    RaceTest() { saveCar(); }

    /// The first race of all stands still behind its help, which suits a test that moves the racers by hand.
    void enter(int level, int track = 0) {
        selections().SELECTED_LEVEL = level;
        selections().TRACK_INDEX = track;
        selections().MAX_MOVE_PER_UPDATE = ApplicationStatics::levelRules(level).speed;
        player.goTo("race");
    }
    void startRacing(int level, int track = 0) {
        saved().raceHelpViewed();
        enter(level, track);
        player.waitFor([this] { return racer(0).speed() > 0; }, "the start", 10);
    }
    void swipe(double distance) { player.drag({300, 200}, {300, 200 + distance}, STEP_SECONDS); }

    Race& race() const { return dynamic_cast<Race&>(*player.find("race")); }
    SoapBox& racer(int index) const { return *race().soapBoxes().at(index); }
    static CustomUserData& saved() { return CustomUserData::inst(); }
    static ApplicationStatics& selections() { return ApplicationStatics::inst(); }

    log::Capture logged;
    play::Player player{{.size = {683, 384}, .seed = 1}};
    play::ErrorWatch errors{player};
};

}  // namespace tests
