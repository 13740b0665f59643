/*
 * Picks the rules for a difficulty, starts the connection and reports screens and events to
 * analytics. Both reporters ask for the live service at each call and write a log line when there
 * is none.
 */
#include "game/data/application_statics.h"

#include "framework/app/statics.h"
#include "game/data/connection.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"

namespace game {
namespace {

// Null when analytics is switched off, in the IDE, or when no `Analytics` is installed.
Analytics* liveAnalytics() {
    return ApplicationStatics::DO_ANALYTICS && !Statics::inst().IDE ? Singletons::find<Analytics>() : nullptr;
}

}  // namespace

LevelRules ApplicationStatics::levelRules(int level) {
    constexpr LevelRules LEVELS[]{
        {LEVEL_PLAYERS_1, LEVEL_COINS_1, LEVEL_OBSTACLE_CHANCE_1, LEVEL_HAY_CHANCE_1, LEVEL_SPEED_1},
        {LEVEL_PLAYERS_2, LEVEL_COINS_2, LEVEL_OBSTACLE_CHANCE_2, LEVEL_HAY_CHANCE_2, LEVEL_SPEED_2},
        {LEVEL_PLAYERS_3, LEVEL_COINS_3, LEVEL_OBSTACLE_CHANCE_3, LEVEL_HAY_CHANCE_3, LEVEL_SPEED_3},
    };
    // Levels count from 0: level 1 gives 3 players and a speed of 400.
    if (level >= 0 && level < std::ssize(LEVELS)) return LEVELS[level];
    LevelRules rules = LEVELS[0];
    rules.coins = 0;
    return rules;
}

void ApplicationStatics::init() { inst().CONNECTION = make<Connection>(BuildSettings::inst().probeAddress()); }

void ApplicationStatics::stats_screen(const std::string& name) {
    if (Analytics* analytics = liveAnalytics()) {
        analytics->trackState(name);
    } else {
        log::info("Stats State (not live): {}", name);
    }
}

void ApplicationStatics::stats_event(std::string action, std::optional<std::string> key, const std::string& value,
                                     bool prefixed) {
    // Done before the branch, so the log shows the same names as the service gets. The value is
    // never prefixed.
    if (prefixed) {
        action.insert(0, ANALYTICS_DOMAIN);
        if (key) key->insert(0, ANALYTICS_DOMAIN);
    }
    if (Analytics* analytics = liveAnalytics()) {
        // Without a key the value is dropped.
        analytics->trackAction(action, key ? Analytics::Context{{*key, value}} : Analytics::Context{});
    } else {
        log::info("Stats Event (not live): {}{}", action, key ? fmt::format(", {}: {}", *key, value) : "");
    }
}

}  // namespace game
