#pragma once

namespace game::logos {

/// Throws away every stored car picture that cannot be read, and empties its slot. It has to run before any screen is
/// loaded, since the first such picture would stop the game.
void discardUnreadableCarPictures();

}  // namespace game::logos
