/*
 * Parks the other characters beyond the right edge and sends them off one after another as the far
 * landscape scrolls. The constructor fixes their order and gaps; update() moves those under way
 * and measures the distance to the next start.
 */
#include "game/screens/bonus/opponents.h"

#include <fmt/format.h>

#include "framework/sprites/asset_creator.h"
#include "framework/utils/randomise.h"
#include "game/data/application_statics.h"

namespace game::bonus {
namespace {

constexpr double FIRST_DIST = 100;
constexpr double RANDOM_MIN_DIST = 300;
constexpr double RANDOM_MAX_DIST = 800;
constexpr double TOP = 50;
constexpr double HEIGHT_RANGE = 70;
/// Far enough beyond the right edge to stay out of sight when the camera pans.
constexpr double WAITING_MARGIN = 250;

}  // namespace

Opponent::Opponent(const Atlases& atlases, int trackIndex, std::string characterName, double startDist)
    : _characterName(std::move(characterName)), _startDist(startDist) {
    // The index counts from 0 but the picture names from 1, so index 0 gives "track_1_" and the
    // name.
    const std::string picture = fmt::format("track_{}_{}", trackIndex + 1, _characterName);
    addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, "gfx6"), picture));
}

Opponents::Opponents(double screenWidth, const Atlases& atlases) {
    const ApplicationStatics& statics = ApplicationStatics::inst();
    std::vector<std::string> names(ApplicationStatics::CHARACTERS.begin(), ApplicationStatics::CHARACTERS.end());
    Randomise::fRandomiseContent(names);
    std::erase(names, statics.CURRENT_CHARACTER);

    for (const std::string& character : names) {
        // The first follows after 100 units; for a later one, a random part of 200 makes a gap of
        // 500.
        const double gap = _opponents.empty()
                               ? FIRST_DIST
                               : RANDOM_MIN_DIST + Randomise::fRandomNumber(RANDOM_MAX_DIST - RANDOM_MIN_DIST);
        const auto opponent = add<Opponent>(atlases, statics.TRACK_INDEX, character, gap);
        opponent->setPosition(screenWidth + WAITING_MARGIN, TOP + Randomise::fRandomNumber(HEIGHT_RANGE));
        _opponents.push_back(opponent);
    }
}

void Opponents::update(double distance) {
    _totalDist += distance;
    for (const auto& opponent : _opponents) {
        if (opponent->active()) opponent->update(distance);
    }
    // The index is tested first, so that nothing is read past the end once all have set off.
    if (_currIndex == _opponents.size() || _totalDist < _opponents[_currIndex]->startDist()) return;
    // Activated after the loop above, so it starts to move with the next update.
    _opponents[_currIndex++]->activate();
    // Any excess is dropped: a gap of 300 reached at 304 starts the next count at 0, not 4. One
    // update therefore starts at most one opponent.
    _totalDist = 0;
}

}  // namespace game::bonus
