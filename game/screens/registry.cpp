#include "game/screens/registry.h"

#include "game/screens/menu/overlay.h"

namespace game {

void registerScreens() {
    registerMenu();
}

}  // namespace game
