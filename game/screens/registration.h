#pragma once

#include <string>

#include "framework/screens/screen_factory.h"
#include "game/prelude.h"

namespace game {

/// For the screens' own `register` functions: `type` is the one in the descriptor.
template <class Screen>
void registerScreen(const std::string& type) {
    ScreenFactory::registerScreen<Screen>("com.tobbler.screens." + type);
}

}  // namespace game
