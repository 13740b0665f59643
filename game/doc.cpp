/*
 * Puts the game's document on the stage's pixel layer, shows the startup logo, and starts
 * analytics where the settings allow it. The analytics service is installed as a singleton, and
 * the activate and deactivate handlers look it up there to resume or pause its lifecycle.
 */
#include "game/doc.h"

#include "framework/app/statics.h"
#include "game/custom_game.h"
#include "game/data/application_statics.h"
#include "platform/clips/symbols.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/services/analytics_service.h"

namespace game {
namespace {

constexpr const char* ANALYTICS_CONFIGURATION = "data/analytics.json";

}  // namespace

std::shared_ptr<Doc> Doc::launch() { return Stage::inst().pixelLayer().add<Doc>(); }

std::shared_ptr<Game> Doc::gameClass() { return make<CustomGame>(); }

void Doc::init() {
    Startup::init();
    if (!Statics::inst().IDE && ApplicationStatics::DO_ANALYTICS) _startAnalytics();
    if (const auto logo = addChild(Symbols::inst().create("StartupLogo"))) {
        logo->setName("logo");
        showStartup(logo);
    }
}

void Doc::onActivate() {
    Startup::onActivate();
    // An installed service may be one that was never initialised, because its configuration could
    // not be copied.
    if (AnalyticsService* analytics = _analyticsToTell(); analytics && analytics->initialised())
        analytics->collectLifecycle();
}

void Doc::onDeactivate() {
    Startup::onDeactivate();
    if (AnalyticsService* analytics = _analyticsToTell()) analytics->pauseLifecycle();
}

void Doc::_startAnalytics() {
    log::info("Doc : configuring analytics");
    const auto analytics = make<AnalyticsService>();
    Singletons::install<Analytics>(analytics);
    const Path shipped = shippedAsset(ANALYTICS_CONFIGURATION);
    const Path copy = Directories::inst().storage / shipped.filename();
    try {
        // The service is given the copy in the storage folder, so this has to succeed first. If it
        // fails, the game starts all the same, without analytics.
        copyOver(shipped, copy);
    } catch (const Error& error) {
        return log::error("Doc : no analytics : {}", error.what());
    }
    analytics->initialise(copy);
    analytics->collectLifecycle();
}

AnalyticsService* Doc::_analyticsToTell() {
    // The cast also gives null when nothing is installed.
    return Device::inst().osName() == "Android" ? dynamic_cast<AnalyticsService*>(Singletons::find<Analytics>())
                                                : nullptr;
}

}  // namespace game
