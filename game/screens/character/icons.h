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

    /// Starts or stops that card's pulse. An index that names no card, such as that of the middle card while the strip
    /// rests between two, changes nothing.
    void pulseIcon(int index, bool on = true);
    /// Gives that card its cheering pose for any state but 0. An index that names no card changes nothing.
    void setState(int index, int state);
    /// Puts every card in state 0, and stops every pulse but that of the middle card.
    void resetIcons();

private:
    void _onTouch(const Touch& touch, int index);
    Icon* _card(int index) const;

    std::vector<std::shared_ptr<Icon>> _icons;
    OneFinger _finger;
    std::optional<Point> _tapStart;  ///< none once the finger has strayed
};

}  // namespace game::character
