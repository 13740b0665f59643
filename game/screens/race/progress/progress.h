#pragma once

#include "game/screens/race/progress/progress_info.h"
#include "game/screens/race/race_assets.h"

namespace game::race {

/// The bar along which a marker for each racer nears the flag. Its origin is the bar's top centre.
class Progress : public Container {
public:
    /// The first character is the player's.
    Progress(const std::vector<std::string>& characters, const RaceAssets& assets);

    void update(const ProgressInfo& info);

    double finishLinePosition = 0;

private:
    double _markerX(double fraction) const;

    std::shared_ptr<Image> _bar;
    ById<std::shared_ptr<Container>> _markers;
};

}  // namespace game::race
