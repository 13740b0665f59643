/*
 * Shows three track buttons, and once one is tapped hides them and builds three difficulty buttons
 * in their place. The track goes straight into the shared statics, while the difficulty is sent as
 * an event for the owner to act on. Both sets of buttons come in through the same queue of
 * springs, which is emptied between the two steps.
 */
#include "game/screens/level/level_selection.h"

#include "framework/sprites/asset_creator.h"
#include "game/data/application_statics.h"
#include "game/screens/translation/translation.h"
#include "platform/text/unicode.h"

namespace game::level {
namespace {

struct Track {
    const char* atlas;
    const char* region;
    const char* analyticsName;
    // Relative to the origin of the selection: the middle of the button's top edge.
    Point topCentre;
};
constexpr Track TRACKS[]{
    {"gfx3", "track1", "road", {0, -80}},
    {"gfx4", "track2", "woods", {-150, 35}},
    {"gfx5", "track3", "beach", {150, 35}},
};
// The position in this list is the number that SELECT_LEVEL carries.
constexpr NamedText LEVELS[]{Translation::LEVEL_LEVEL_1, Translation::LEVEL_LEVEL_2, Translation::LEVEL_LEVEL_3};

constexpr double LEVEL_GAP = 15;
constexpr double SECONDS_BETWEEN_BUTTONS = 0.15;

}  // namespace

LevelSelection::LevelSelection(const Atlases& atlases, Clock& clock) : _atlases(atlases), _juggler(&clock) {
    for (int index = 0; index < std::ssize(TRACKS); ++index) {
        const Track& track = TRACKS[index];
        const auto button = addChild(AssetCreator::createButtonFromAtlas(atlases.at(track.atlas), track.region));
        // A button is placed by its left edge, so half its width is taken off: one 100 wide for
        // the woods goes to x -200.
        button->setPosition(track.topCentre - Point{button->width() / 2, 0});
        button->addEventListener(Button::TRIGGERED, this, [this, index] { _onTrack(index); });
        _springIn(*_trackButtons.emplace_back(button));
    }
}

void LevelSelection::_onTrack(int track) {
    // Two fingers may be on two tracks at once; the first to lift chooses.
    if (!_enabled || !_levelButtons.empty()) return;
    // With the list empty the count begins at 0 again, so the first difficulty button does not
    // wait behind the three tracks.
    _buttonSprings.clear();
    ApplicationStatics::inst().TRACK_INDEX = track;
    ApplicationStatics::stats_event("SelectTrack", "Track", TRACKS[track].analyticsName, true);
    for (const auto& button : _trackButtons) button->setVisible(false);
    for (int level = 0; level < std::ssize(LEVELS); ++level) _addLevelButton(level);
}

void LevelSelection::_addLevelButton(int level) {
    const auto button =
        add<TranslationDisplay>(_atlases, TranslationDisplayConfig{.text = toUpper(LEVELS[level].text()),
                                                                   .arabicId = LEVELS[level].id,
                                                                   .atlas = _atlases.at("gfx"),
                                                                   .textureId = "button",
                                                                   .firstRegionSize = 116,
                                                                   .secondRegionSize = 30,
                                                                   .fontSize = 40,
                                                                   .color = 0x775E49,
                                                                   .nudgeTextY = 5});
    // Buttons 80 high would stand at 0, 95 and 190.
    button->setY(level * (button->height() + LEVEL_GAP));
    // The badges are numbered from 1, so level 0 takes "badge1".
    button->setBadge(AssetCreator::createImageFromAtlas(_atlases.at("gfx"), "badge" + std::to_string(level + 1)));
    button->setIsButton(true);
    button->addEventListener(TranslationDisplay::CLICK, this, [this, level] { dispatch(SELECT_LEVEL, level); });
    _springIn(*_levelButtons.emplace_back(button));
}

// The number of springs already queued sets the delay: the three buttons of a step start after 0,
// 0.15 and 0.3 seconds. A deque leaves its elements where they are as it grows, so adding a spring
// does not move the earlier ones.
void LevelSelection::_springIn(Node& button) {
    const size_t index = _buttonSprings.size();
    _buttonSprings.emplace_back(button, *_juggler);
    _juggler->delayCall(this, index * SECONDS_BETWEEN_BUTTONS, [this, index] { _buttonSprings[index].start(); });
}

// The track buttons are not told; _onTrack checks the flag instead. Difficulty buttons are made
// only while the flag is set, so new ones need no call.
void LevelSelection::enable(bool on) {
    _enabled = on;
    for (const auto& button : _levelButtons) button->enable(on);
}

// Does nothing until a track is chosen, since the difficulty buttons read the current language
// when they are made.
void LevelSelection::updateLanguage() {
    for (size_t level = 0; level < _levelButtons.size(); ++level)
        _levelButtons[level]->updateText(toUpper(LEVELS[level].text()));
}

}  // namespace game::level
