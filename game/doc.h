#pragma once

#include "framework/startup.h"
#include "game/prelude.h"

namespace game {

/// The game's document object.
class Doc : public Startup {
public:
    /// Starts the game in the running `Runtime`, which owns it from then on.
    static std::shared_ptr<Doc> launch();

protected:
    std::shared_ptr<Game> gameClass() override;
    void init() override;
};

}  // namespace game
