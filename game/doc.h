#pragma once

#include "framework/startup.h"
#include "game/prelude.h"

namespace platform {
class AnalyticsService;
}

namespace game {

/// The game's document object.
class Doc : public Startup {
public:
    /// Starts the game in the running `Runtime`, which owns it from then on.
    static std::shared_ptr<Doc> launch();

protected:
    std::shared_ptr<Game> gameClass() override;
    void init() override;
    void onActivate() override;
    void onDeactivate() override;

private:
    static void _startAnalytics();
    /// Null unless analytics are live, on a system where they have to be told of a pause.
    static AnalyticsService* _analyticsToTell();
};

}  // namespace game
