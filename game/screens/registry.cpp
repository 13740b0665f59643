/*
 * Gathers the screens' own registration functions into one call; a new screen needs its header and
 * its call added here to be included.
 */
#include "game/screens/registry.h"

#include "game/screens/bonus/bonus_game_screen.h"
#include "game/screens/gallery/gallery.h"
#include "game/screens/level/level_screen.h"
#include "game/screens/menu/overlay.h"
#include "game/screens/results/results_screen.h"
#include "game/screens/race/race_screen.h"

namespace game {

void registerScreens() {
    registerMenu();
    registerBonus();
    registerGallery();
    registerLevel();
    registerResults();
    registerRace();
}

}  // namespace game
