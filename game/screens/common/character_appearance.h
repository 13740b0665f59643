#pragma once

#include <map>

#include "framework/sprites/armature_wrapper.h"
#include "game/prelude.h"

namespace game {

/// Lets a character peek in every few seconds, at the left and the right edge of the screen by turns.
class CharacterAppearance : public Container, public Animatable {
public:
    /// The animations stay the screen's. A character appears only if those for both edges are among them. No peek
    /// reaches into the `cornerBand` units along the top and the bottom edge, where the corner buttons stand.
    CharacterAppearance(double screenWidth, double screenHeight, const ArmatureWrappers& armatures, Clock& clock,
                        double cornerBand = 0);

    /// Starts over with this character, whose first peek comes after a second if `soon`.
    void showCharacter(const std::string& id, bool soon = false);
    /// Ends the peeking. A character that is in sight slides away, or vanishes.
    void hideCharacter(bool immediately = false);
    void advanceTime(double seconds) override;

private:
    /// How far above and below its origin a peeking armature reaches over the whole of its movement.
    struct Reach {
        double above = 0;
        double below = 0;
    };

    void _wait(bool soon);
    void _peek();
    double _peekHeight(ArmatureWrapper& armature);
    std::shared_ptr<ArmatureWrapper> _armatureAt(bool left) const;

    const double _screenWidth;
    const double _screenHeight;
    const double _cornerBand;
    std::map<const ArmatureWrapper*, Reach> _reaches;
    ArmatureWrappers _armatures;
    Weak<Clock> _juggler;
    std::string _characterId;
    bool _left = false;
    double _timeLeft = 0;
    Weak<ArmatureWrapper> _peeking;
    Pending _reveal;
    Pending _slide;
};

}  // namespace game
