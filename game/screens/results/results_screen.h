#pragma once

#include "framework/audio/skeleton_audio.h"
#include "framework/motion/spring_in.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/results/counter.h"
#include "game/screens/translation/translation.h"
#include "game/screens/translation/translation_display.h"

namespace game {

/// How far a win has brought the child towards the next car body.
struct BodyProgress {
    /// `racesWon` is as the save data count it.
    static BodyProgress after(int racesWon);

    std::string movement;  ///< of the blueprint
    NamedText text;
};

/// The prize-giving after a won race: coins, the trophy, the blueprint and the way on, a second apart.
class ResultsScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _requestConfigMenu() override;
    void _updateLanguage() override;

private:
    void _addSparkles();
    void _payForWin();
    void _showTrophy();
    void _showBlueprint();
    void _showNext();
    void _onNext();
    /// Stands the animation on the middle of the screen's bottom edge, and shows it.
    void _raise(const ArmatureWrapper& animation, Container& layer) const;

    std::shared_ptr<Container> _trophyLayer, _blueprintLayer;  ///< behind the stage's picture, and in front of it
    std::shared_ptr<TranslationDisplay> _transPanel;
    std::shared_ptr<results::Counter> _counter;
    std::shared_ptr<Button> _nextButton;
    std::optional<SpringIn> _nextSpringIn;
    bool _nextOffered = false;
    std::shared_ptr<ArmatureWrapper> _sparkle, _sparkleHome, _sparkleReplay;
    SkeletonAudio _skeletonAudio{[this](const std::string&) {
        if (!_leaving()) playSndById("tick");
    }};
};

void registerResults();

}  // namespace game
