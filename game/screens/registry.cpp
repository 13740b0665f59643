#include "game/screens/registry.h"

#include "game/screens/bonus/bonus_game_screen.h"
#include "game/screens/menu/overlay.h"

namespace game {

void registerScreens() {
    registerMenu();
    registerBonus();
}

}  // namespace game
