/*
 * Gives every character a marker on the bar and slides it in proportion to the distance its racer
 * has covered. The constructor fills the map that `update` looks ids up in, and
 * `finishLinePosition` has to be set before the first update because distances are divided by it.
 */
#include "game/screens/race/progress/progress.h"

#include <algorithm>
#include <cmath>

namespace game::race {
namespace {

// From the bar's top left.
constexpr double START_X = 32;
constexpr double END_X = 471;
constexpr double MARKER_Y = 12;

constexpr double ARROW_Y = -17;

}  // namespace

Progress::Progress(const std::vector<std::string>& characters, const RaceAssets& assets)
    : _bar(addChild(assets.image("gfx", "progress_bar"))) {
    _bar->setX(-_bar->width() / 2);
    for (const std::string& character : characters) {
        _markers[character] = addChild(assets.centredImage("gfx", "marker_" + character));
        _markers[character]->setPosition(_markerX(0), MARKER_Y);
    }
    // Added a second time once all the markers are there, so the player's is the last one added.
    const auto player = addChild(_markers.at(characters.front()));
    const auto arrow = player->addChild(assets.image("gfx", "arrow"));
    arrow->setPosition(-arrow->width() / 2, ARROW_Y);
    setTouchable(false);  // a swipe may begin on it
}

void Progress::update(const ProgressInfo& info) {
    for (const auto& [id, distance] : info.soapBoxInfos) {
        // A racer beyond the line stays at the flag: 1100 out of 1000 counts as 1.
        if (const auto marker = entryOf(_markers, id))
            marker->setX(_markerX(std::min(1.0, distance / finishLinePosition)));
    }
}

// Half way gives 32 + 0.5 * 439 = 251.5 from the bar's left edge.
double Progress::_markerX(double fraction) const { return _bar->x() + std::lerp(START_X, END_X, fraction); }

}  // namespace game::race
