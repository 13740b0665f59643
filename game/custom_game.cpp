/*
 * Prepares the game before its first screen. The order matters: the user data has to be restored
 * before the language chosen in it can be applied.
 */
#include "game/custom_game.h"

#include "framework/app/app_data.h"
#include "game/data/ads_manager.h"
#include "game/data/custom_user_data.h"
#include "game/loading_message.h"
#include "game/registry.h"
#include "game/screens/logos/car_pictures.h"
#include "game/screens/translation/translation.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"

namespace game {

void CustomGame::_init() {
    registerScreens();

    const auto userData = make<CustomUserData>();
    AppData::inst().userData = userData;
    userData->restore();
    logos::mendCarPictures();
    // A missing or empty choice leaves the language that `Translation` already has.
    if (const auto& language = userData->chosenLang(); language && !language->empty()) {
        Translation::inst().LANGUAGE = *language;
        Translation::inst().parseLanguageData();
    }
    ApplicationStatics::init();
    // The result is dropped: the call is there to create the manager now instead of at its first
    // use.
    AdsManager::inst();
}

std::shared_ptr<LoadingClip> CustomGame::createLoadingClip() { return makeSymbol<LoadingMessage>("LoadingMessage"); }

void CustomGame::onScreenInit() {
    Game::onScreenInit();
    Stage::inst().setColor(BLACK);
}

}  // namespace game
