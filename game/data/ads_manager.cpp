/*
 * Passes the game's requests for video adverts to an ad service, and turns the service's events
 * into log lines and two events of its own. Set-up finds or installs the service and then listens
 * to it, but in the IDE it stops early and leaves `_service` null. Later requests are therefore
 * gated by `_live`. A video must be requested and loaded before it can be shown.
 */
#include "game/data/ads_manager.h"

#include "framework/app/statics.h"
#include "game/data/application_statics.h"
#include "game/data/build_settings.h"
#include "platform/core/log.h"
#include "platform/services/house_adverts.h"

namespace game {
namespace {

constexpr bool VERBOSE = true;

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    if (VERBOSE) log::info("AdsManager : {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

AdsManager& AdsManager::inst() { return singleton<AdsManager>(); }

void AdsManager::_init() {
    if (Statics::inst().IDE) return trace("constructor : not showing ads as operating inside the IDE");
    trace("constructor : initialise the ads");
    _service = Singletons::find<AdService>();
    // `_service` is a weak reference, so the fallback is installed as a singleton, which keeps it
    // alive.
    if (!_service) _service = &Singletons::install<AdService>(std::make_shared<HouseAdverts>());
    _listenToService();
}

void AdsManager::_listenToService() {
    _service->addEventListener(AdService::DIAGNOSTIC, this, [](const AdService::Diagnostic& said) {
        log::info("{}, {}, {}", said.source, said.operation, said.message);
    });
    _service->addEventListener(AdService::CLOSED, this, [this](const std::string& type) {
        trace("_onAdClosed : {}", type);
        dispatch(EVENT_VIDEO_CLOSED);
    });
    _service->addEventListener(AdService::FAILED, this, [this](const AdService::Failure& failure) {
        trace("_onAdFailed : {} : {}", failure.type, failure.code);
        dispatch(EVENT_VIDEO_LOAD_FAILED);
    });
    // A reward is only logged; no event goes on to the game.
    _service->addEventListener(AdService::REWARDED, this, [](const AdService::Reward& reward) {
        trace("_onDeliverReward : {} : {}", reward.type, reward.amount);
    });
    for (const auto news : {AdService::LEFT_APP, AdService::LOADED, AdService::OPENED, AdService::BANNER_MEASURED}) {
        // `news` is captured by value, since the listener outlives the loop variable.
        _service->addEventListener(news, this,
                                   [news](const std::string& detail) { trace("_{} : {}", news.name, detail); });
    }
}

bool AdsManager::_live() const { return _service && !Statics::inst().IDE; }

void AdsManager::requestVideo() {
    if (!_live()) return trace("requestVideo : no video available as operating in IDE");
    trace("requestVideo");
    _service->loadInterstitial(
        {.unit = ApplicationStatics::inst().ADS_INTERSTITIAL, .testDevices = BuildSettings::inst().adTestDevices});
}

// `_live` comes first because it guards the use of `_service` at the end.
bool AdsManager::isVideo() const { return _live() && ApplicationStatics::isVideo() && _service->interstitialLoaded(); }

bool AdsManager::displayVideo() {
    // Tested here as well, so a caller need not ask first.
    if (!isVideo()) {
        trace("displayVideo : no video available");
        return false;
    }
    trace("displayVideo");
    _service->showInterstitial();
    return true;
}

}  // namespace game
