#pragma once

#include <optional>

#include "game/screens/character/icon.h"
#include "game/screens/common/endless_strip.h"
#include "platform/display/touch.h"

namespace game::character {

/// The carousel of the ten characters' cards.
class Icons : public EndlessStrip {
public:
    /// A card's portrait was tapped. Carries the card's index.
    static constexpr EventType<int> CLICK{"onClick"};

    Icons(Size screen, const Atlases& atlases, Clock& clock);

    /// Switches the taps on or off.
    void enable(bool on = true);
    static std::optional<std::string> getCharacterNameByIndex(int index);
    /// The card in the middle of the screen.
    int currentIconIndex() const { return _middleCard(); }

    void pulseIcon(int index, bool on = true);
    void setState(int index, int state) { _icons.at(index)->setState(state); }
    /// Puts every card in state 0, and stops every pulse but that of the middle card.
    void resetIcons();

private:
    void _onTouch(const Touch& touch, int index);

    std::vector<std::shared_ptr<Icon>> _icons;
    OneFinger _finger;
    std::optional<Point> _tapStart;  ///< none once the finger has strayed
};

}  // namespace game::character
