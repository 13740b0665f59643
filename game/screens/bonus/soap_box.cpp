/*
 * Assembles the flying car from the saved record of the racing slot, with its own copies of the
 * driver and the balloons. The balloons are stored in the order in which they pop, so `popBalloon`
 * needs only a running index.
 */
#include "game/screens/bonus/soap_box.h"

#include "game/data/custom_user_data.h"
#include "platform/core/error.h"

namespace game::bonus {
namespace {

struct Balloon {
    const char* armature;
    double degrees;
    // Index into `_balloons`, so the values must be distinct and run from 0 to 2.
    size_t turnToPop;
};

/// From the front to the back.
constexpr std::array<Balloon, 3> BALLOONS{{{"red_balloon", -10, 0}, {"blue_balloon", 0, 2}, {"yellow_balloon", 10, 1}}};
constexpr Point TETHER{0, -25};

}  // namespace

SoapBox::SoapBox(const Atlases& atlases, const ArmatureWrappers& skeletons, Clock& juggler) : Cart(juggler) {
    const int slot = ApplicationStatics::inst().RACING_CAR_INDEX;
    const auto record = CustomUserData::inst().car(slot);
    if (!record) throw Error("there is no car in slot {} to fly", slot);
    const auto copyOf = [&](const std::string& original) {
        return AssetCreator::cloneArmatureWrapper(*findArmature(skeletons, original), original + "_copy", juggler);
    };

    _character = copyOf(record->character);
    _buildSaved(*record, slot, atlases, *_character);
    // Measured before the balloons are added, as they would make the car taller.
    _carHeight = height();

    for (const Balloon& balloon : BALLOONS) {
        _balloons[balloon.turnToPop] = copyOf(balloon.armature);
        // Each goes in at the very back, so the first of the list ends up in front of the other
        // two, and all three behind the car.
        const auto display = addChildAt(_balloons[balloon.turnToPop]->sp(), 0);
        display->setName(balloon.armature);
        display->setPosition(TETHER);
        display->setDegrees(balloon.degrees);
    }
}

bool SoapBox::popBalloon() {
    if (_popped < _balloons.size()) _balloons[_popped++]->gotoAndPlay("anim");
    return _popped == _balloons.size();
}

void SoapBox::start() {
    _juggler->add(this);
    _startWheels();
}

void SoapBox::_dispose() {
    // Let go, not disposed: the copies share their factories with the screen's own animations.
    _character.reset();
    _balloons = {};
    // Marks all as popped, so that a late `popBalloon` returns true without touching the emptied
    // pointers.
    _popped = _balloons.size();
    Cart::_dispose();
}

}  // namespace game::bonus
