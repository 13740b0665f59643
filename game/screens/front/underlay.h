#pragma once

#include "framework/screens/screen_base.h"
#include "game/prelude.h"

namespace game {

/// The picture beneath every screen, when the manifest lists it.
class Underlay : public ScreenBase {
public:
    using ScreenBase::ScreenBase;
};

}  // namespace game
