/*
 * Declares the screen that owns a race and everything around it: progress bar, coin counter,
 * lights, help and results. The parts are built at different moments, so several pointers are null
 * for a part of the screen's life, and `_phase` tells how far it has come.
 */
#pragma once

#include "framework/audio/skeleton_audio.h"
#include "game/screens/common/digits/counter.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/race/help_panel.h"
#include "game/screens/race/progress/progress.h"
#include "game/screens/race/race.h"
#include "game/screens/race/results.h"

namespace game {

/// One race, from the help and the countdown to the end panel.
class RaceScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;
    void pausing() override;

protected:
    void initScreen() override;
    void _requestConfigMenu() override;
    void _dispose() override;

private:
    // Passed through in this order and never backwards: `Building` until the screen runs,
    // `Waiting` through help and lights, `Racing` until the player's finish, then `Finished`.
    enum class Phase { Building, Waiting, Racing, Finished };

    // Made afresh at each call. The values are matched by position, so their order must follow the
    // fields of `RaceAssets`.
    race::RaceAssets _assets() const { return {textureAtlases, _getAllSkeletons(), juggler, screenW, screenH}; }
    Point _centre() const { return {screenW / 2, screenH / 2}; }

    void _createRace(const race::RaceAssets& assets);
    void _createProgress(const race::RaceAssets& assets);
    void _createCounter();
    void _createLights(const race::RaceAssets& assets);
    void _createSparkles(const race::RaceAssets& assets);

    void _showHelp();
    void _onHelpPanelEvent();
    void _prepRace();
    void _onLightsComplete();
    void _onPlaySound(const std::string& id);
    void _scoreGame(int place);
    void _createResults();
    void _highlightScore();
    void _leaveByAdvertOr(const std::string& id);

    Phase _phase = Phase::Building;
    std::vector<std::string> _characters;  ///< the player's first
    // Counted from 0 and meaningful only once the phase is `Finished`.
    int _position = 0;

    std::shared_ptr<race::Race> _race;  ///< null when the slot holds no car
    std::shared_ptr<race::Counter> _counter;
    // Null unless the help was shown for this race.
    std::shared_ptr<race::HelpPanel> _helpPanel;
    // Null until the race reports that it is complete.
    std::shared_ptr<race::Results> _results;
    // Borrowed from the screen's skeletons, as is the sparkle below.
    Weak<ArmatureWrapper> _lights;
    Weak<ArmatureWrapper> _sparkleScore;
    // Plays what the lights' animation asks for directly, without the checks of `_onPlaySound`.
    SkeletonAudio _skeletonAudio{[this](const std::string& id) { playSndById(id); }};
};

void registerRace();

}  // namespace game
