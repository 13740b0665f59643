#pragma once

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/display/container.h"

namespace game::workshop {

/// The stall at which one build step is done, with the character's canopy. Its origin is the top of the canopy's
/// middle.
std::shared_ptr<Container> createZone(const Atlases& atlases, std::string_view step, std::string_view character);

}  // namespace game::workshop
