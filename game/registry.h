#pragma once

namespace game {

/// Makes every screen class and every clip class of the game known by its name.
void registerScreens();

}  // namespace game
