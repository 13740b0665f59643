#pragma once

#include <deque>

#include "framework/motion/spring_in.h"
#include "game/screens/translation/translation_display.h"
#include "platform/widgets/button.h"

namespace game::level {

/// Asks for a track and then, in the same place, for a difficulty.
class LevelSelection : public Container {
public:
    /// Carries the difficulty, from 0 to 2. The track is in `TRACK_INDEX` by then.
    static constexpr EventType<int> SELECT_LEVEL{"onSelectLevel"};

    LevelSelection(const Atlases& atlases, Clock& clock);

    void enable(bool on);
    void updateLanguage();

private:
    void _onTrack(int track);
    void _addLevelButton(int level);
    /// Pops in the buttons of a step one after another, in the order of these calls.
    void _springIn(Node& button);

    const Atlases& _atlases;
    Weak<Clock> _juggler;
    std::vector<std::shared_ptr<Button>> _trackButtons;
    std::vector<std::shared_ptr<TranslationDisplay>> _levelButtons;
    std::deque<SpringIn> _buttonSprings;
    bool _enabled = true;
};

}  // namespace game::level
