#pragma once

namespace game {

/// Registers the screens that stand around the game proper.
void registerFrontScreens();

}  // namespace game
