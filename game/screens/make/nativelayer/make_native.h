#pragma once

#include <list>

#include "game/screens/make/nativelayer/arms/arms.h"
#include "game/screens/make/nativelayer/car/car.h"
#include "game/screens/make/nativelayer/help.h"
#include "game/screens/make/nativelayer/racks/racks.h"

namespace game::workshop {

/// A part on a rack whose price tag was tapped.
struct ShopRequest {
    std::string type;
    int index;  ///< its position on the rack
};

/// The layer on which the car is built: the racks, the car, the arms, the help and whatever is being dragged. It runs
/// the five steps. It takes no touches itself: its host hands them over, and scrolls the scenery between the steps.
class MakeNative : public Container {
public:
    static constexpr std::array<std::string_view, 5> MAKE_ORDER{
        ApplicationStatics::CAR_PART_BODIES, ApplicationStatics::CAR_PART_WHEELS,
        ApplicationStatics::CAR_PART_PAINT_CANS, ApplicationStatics::CAR_PART_STICKERS,
        ApplicationStatics::CAR_PART_ACCESSORIES};
    static constexpr std::string_view DIRECTION_LEFT = "left";
    static constexpr std::string_view DIRECTION_RIGHT = "right";

    /// A step has ended: its rack is up and the arms have finished.
    static constexpr EventType<> RACK_HIDDEN{"onRackHidden"};
    /// The finished car has driven off.
    static constexpr EventType<> COMPLETE{"onComplete"};
    static constexpr EventType<> SHOW_NEXT_BUTTON{"onShowNextButton"};
    static constexpr EventType<> HIDE_NEXT_BUTTON{"onHideNextButton"};
    /// The first car begins to drive in, and then has arrived.
    static constexpr EventType<> DISABLE{"onDisable"};
    static constexpr ArgEvent<bool> CAR_SHOWING{"onCarShowing"};
    static constexpr ArgEvent<ShopRequest> SHOW_SHOP{"onShowShop"};
    // Reserved: the layer sends none of these.
    static constexpr EventType<> SHOW_BACK_BUTTON{"onShowBackButton"}, HIDE_BACK_BUTTON{"onHideBackButton"},
        ENABLE{"onEnable"}, SHOW_UNLOCK_PANEL{"onShowUnlockPanel"};

    MakeNative(double screenWidth, double screenHeight, Clock& clock, bool showHelp);

    Racks& racks() const { return *_racks; }
    /// In `MAKE_ORDER`; one beyond it once the last step has been left.
    int currRackIndex() const { return _currRackIndex; }
    /// Empty once the last step has been left.
    std::string_view step() const { return _finished() ? "" : MAKE_ORDER.at(_currRackIndex); }
    bool armsMoving() const { return _armsMoving; }
    bool shownFirstCar() const { return _shownFirstCar; }
    /// On the wheels step it also says whether Next should show.
    bool canMoveForwards();
    bool canMoveBackwards() const;

    void showRack() { _racks->show(step()); }
    /// Makes the racks narrow enough to leave that much room at either side of the screen.
    void keepRacksClearOfSides(double room) { _racks->fitWithin(_screenWidth - 2 * room); }
    /// Ends the step, towards `direction`. False when no rack was down.
    bool hideRack();
    /// The wheels turn with the ground while it scrolls.
    void setWheelTracking(EventDispatcher& ground);

    void enable(bool on = true) { _enabled = on; }
    /// One finger, from `Began` to its end, in logical units. `Cancelled` sends a dragged part back and stops the
    /// spray.
    void touchAt(TouchPhase phase, Point at, Point movement);
    /// Whether a finger is carrying a part about.
    bool carrying() const { return _gesture.dragged != nullptr; }

    /// Applies the padlocks and price tags again.
    void update() { _racks->update(); }
    void highlightPart(std::string_view kind, int partIndex) { _racks->getRackById(kind)->highlightPart(partIndex); }
    void showPart(std::string_view kind, int partIndex) { _racks->getRackById(kind)->showPart(partIndex); }

    /// The finished car, without its wheels, at one pixel to an art unit. It also completes `carRecord`.
    Bitmap getDrawingData();
    const CarData& carRecord() const { return _carDatas.at(_car->index()); }

    /// Left goes forward, as the scenery does.
    std::string_view direction = DIRECTION_LEFT;

private:
    /// All that lasts for one touch.
    struct Gesture {
        Point start;
        bool movingRack = false;
        bool paints = true;
        bool onPadlock = false;
        Weak<Part> priceTagged;
        std::shared_ptr<Part> dragged;
        std::optional<Point> lastPainted;
    };
    struct Flight {
        std::shared_ptr<Part> part;
        Point target;
        double degrees;
        bool toRack;
        Pending tween;
    };

    bool _finished() const { return _currRackIndex >= std::ssize(MAKE_ORDER); }
    void _play(const std::string& sound) { bubble(ApplicationStatics::PLAY_SOUND, sound); }
    void _createCars();
    void _chooseBody(int index);
    void _createCar(int index);
    void _highlightLockPoints(bool on = true);
    void _onRackHidden();
    void _carryOn();
    bool _checkWheels();

    void _touchBegan(Point at);
    void _touchMoved(Point at, Point movement);
    void _touchEnded(Point at);
    void _cutOffTouch();
    void _pickFromRack(Part& part);
    void _startDragging(const std::shared_ptr<Part>& part);
    void _liftFromCar(const std::shared_ptr<Part>& part);
    bool _placeSticker(const std::shared_ptr<Part>& sticker);
    bool _snap(const std::shared_ptr<Part>& part);
    ConnectionInfo _nearestLockPoint(const Part& part) const;
    void _sendBack(const std::shared_ptr<Part>& part);
    void _createTween(Flight flight);
    void _land(std::list<Flight>::iterator flight);
    void _landAll();
    void _setPaintColour(Color colour);
    void _paintTo(Point at);
    void _dab(Point at);

    double _screenWidth;
    double _screenHeight;
    Clock& _juggler;
    bool _showHelp;
    int _currRackIndex = 0;
    bool _madeChange = true;
    bool _armsMoving = false;
    bool _shownFirstCar = false;
    bool _enabled = true;

    std::vector<std::shared_ptr<Car>> _cars;
    std::vector<CarData> _carDatas;
    std::shared_ptr<Car> _car;
    Pending _carTween;
    std::shared_ptr<Racks> _racks;
    std::shared_ptr<Arms> _arms;
    std::shared_ptr<Help> _help;
    std::shared_ptr<Clip> _paint;  ///< one dab; never shown

    Gesture _gesture;
    bool _paintSelected = false;
    std::vector<std::shared_ptr<Part>> _stickers;  ///< on the car, the oldest first
    std::list<Flight> _tweens;
};

}  // namespace game::workshop
