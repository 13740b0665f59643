/*
 * Registers the game's screens and clips by calling one function for each group. Nothing else
 * happens here, so the names of a new group stay unknown until its function is called from this
 * list.
 */
#include "game/registry.h"

#include "game/screens/bonus/bonus_game_screen.h"
#include "game/screens/character/character_select.h"
#include "game/screens/front/front_screens.h"
#include "game/screens/gallery/gallery.h"
#include "game/screens/level/level_screen.h"
#include "game/screens/make/make_screen.h"
#include "game/screens/menu/overlay.h"
#include "game/screens/race/race_screen.h"
#include "game/screens/results/results_screen.h"
#include "game/screens/shop/shop_screen.h"

namespace game {

void registerScreens() {
    registerFrontScreens();
    registerMenu();
    registerMake();
    registerBonus();
    registerCharacterSelect();
    registerShop();
    registerGallery();
    registerLevel();
    registerResults();
    registerRace();
}

}  // namespace game
