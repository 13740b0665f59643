#pragma once

#include "framework/sprites/armature_wrapper.h"
#include "game/prelude.h"

namespace game {

/// Lets a character peek in every few seconds, at the left and the right edge of the screen by turns.
class CharacterAppearance : public Container, public Animatable {
public:
    /// The animations stay the screen's. A character appears only if those for both edges are among them.
    CharacterAppearance(double screenWidth, double screenHeight, const ArmatureWrappers& armatures, Clock& clock);

    /// Starts over with this character, whose first peek comes after a second if `soon`.
    void showCharacter(const std::string& id, bool soon = false);
    /// Ends the peeking. A character that is in sight slides away, or vanishes.
    void hideCharacter(bool immediately = false);
    void advanceTime(double seconds) override;

private:
    void _wait(bool soon);
    void _peek();
    std::shared_ptr<ArmatureWrapper> _armatureAt(bool left) const;

    const double _screenWidth;
    const double _screenHeight;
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
