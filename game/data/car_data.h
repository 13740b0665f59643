#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/data/application_statics.h"
#include "platform/core/geometry.h"
#include "platform/storage/value.h"

namespace game {

/// A wheel as the workshop has it on a car.
struct PlacedWheel {
    int index;      ///< in the catalogue
    double height;  ///< in art units
};

/// One wheel of a built car, in logical units.
struct WheelData {
    /// Takes what the wheel is, and works out where its hub lies in a picture that has the body's origin at
    /// `carOffSet`.
    void parse(const PlacedWheel& wheel, Point carOffSet);

    int typeIndex = 0;  ///< in the catalogue
    double radius = 0;
    Point offSet{};       ///< of its lock point, on the ground, from the body's origin
    Point stageOffSet{};  ///< of its hub, in the car's picture

    bool operator==(const WheelData&) const = default;
};

/// What it takes, besides its picture, to show a built car. All in logical units.
struct CarData {
    /// A car for the current character, with a wheel record for each lock point. The places are in art units.
    static CarData forBody(int bodyIndex, Point seat, std::span<const Point> wheelLockPoints);

    /// Says where the body's origin lies in the picture, in art units.
    void applyOffSet(Point origin);
    /// Fills in the wheel records, after `applyOffSet`, from the wheels in their order from left to right.
    void applyWheels(std::span<const PlacedWheel> wheels);
    /// Whether the game can show and race it. A record read from storage may hold anything.
    bool isSound() const;

    std::string character = ApplicationStatics::inst().CURRENT_CHARACTER;
    int typeIndex = 0;             ///< of the body
    Point offSet{};                ///< of the body's origin, in the picture
    Point characterOffSet{};       ///< of the seat, from the body's origin
    Point characterStageOffSet{};  ///< of the seat, in the picture
    std::vector<WheelData> wheelDatas{};

    bool operator==(const CarData&) const = default;
};

/// Null for an empty slot.
using CarSlots = std::vector<std::shared_ptr<CarData>>;

/// A stored whole number of 32 bits, or `otherwise`.
int storedInteger(const Value& value, int otherwise = 0);

/// To and from the form in which the slots are stored.
namespace CarDataConvertor {

Value::List classToBasic(const CarSlots& slots);
/// Whatever is missing from a stored car makes it one that is not sound.
CarSlots basicToClass(const Value::List& stored);

}  // namespace CarDataConvertor
}  // namespace game
