/*
 * Carries built cars between the workshop's art units, the game's logical units and the stored
 * form. The build order is fixed: `forBody` sets the places measured from the body, `applyOffSet`
 * adds where the body lies in the picture, and `applyWheels` then works out the hubs from that.
 * Reading a stored car does not stop at a gap: a missing measure becomes NaN and a missing wheel
 * index becomes -1, and `isSound` refuses both.
 */
#include "game/data/car_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/app/statics.h"

namespace game {
namespace {

bool isFinite(Point point) { return std::isfinite(point.x) && std::isfinite(point.y); }

bool isSoundWheel(const WheelData& wheel) {
    return wheel.typeIndex >= 0 && wheel.typeIndex < std::ssize(ApplicationStatics::WHEELS) &&
           std::isfinite(wheel.radius) && isFinite(wheel.offSet) && isFinite(wheel.stageOffSet);
}

void putPoint(Value::Map& map, const std::string& key, Point point) {
    map[key + "X"] = point.x;
    map[key + "Y"] = point.y;
}

// NaN marks whatever is not a number, since a 0 would pass for a real place or radius.
double storedReal(const Value& value) { return value.number().value_or(std::numeric_limits<double>::quiet_NaN()); }

Point storedPoint(const Value& map, const std::string& key) {
    return {storedReal(map[key + "X"]), storedReal(map[key + "Y"])};
}

Value toStored(const WheelData& wheel) {
    Value::Map map{{"typeIndex", wheel.typeIndex}, {"radius", wheel.radius}};
    putPoint(map, "offSet", wheel.offSet);
    putPoint(map, "stageOffSet", wheel.stageOffSet);
    return map;
}

Value toStored(const CarData& car) {
    Value::List wheels;
    for (const WheelData& wheel : car.wheelDatas) wheels.push_back(toStored(wheel));
    Value::Map map{{"typeIndex", car.typeIndex}, {"character", car.character}, {"wheelDatas", std::move(wheels)}};
    putPoint(map, "offSet", car.offSet);
    putPoint(map, "characterOffSet", car.characterOffSet);
    putPoint(map, "characterStageOffSet", car.characterStageOffSet);
    return map;
}

WheelData storedWheel(const Value& map) {
    // The fallback is -1 because the usual 0 would name the first wheel of the catalogue.
    return {.typeIndex = storedInteger(map["typeIndex"], -1),
            .radius = storedReal(map["radius"]),
            .offSet = storedPoint(map, "offSet"),
            .stageOffSet = storedPoint(map, "stageOffSet")};
}

CarData storedCar(const Value& map) {
    const auto* character = map["character"].as<std::string>();
    CarData car{.character = character ? *character : "",
                .typeIndex = storedInteger(map["typeIndex"]),
                .offSet = storedPoint(map, "offSet"),
                .characterOffSet = storedPoint(map, "characterOffSet"),
                .characterStageOffSet = storedPoint(map, "characterStageOffSet")};
    if (const auto* wheels = map["wheelDatas"].as<Value::List>()) {
        for (const Value& wheel : *wheels) car.wheelDatas.push_back(storedWheel(wheel));
    }
    return car;
}

}  // namespace

// Needs `offSet` to be set already. The lock point is on the ground and y grows downwards, so the
// hub is one radius less in y: a body at (100, 50), a lock point at (20, 30) and a radius of 10
// give (120, 70).
void WheelData::parse(const PlacedWheel& wheel, Point carOffSet) {
    typeIndex = wheel.index;
    radius = wheel.height / 2 * ART_SCALE;
    stageOffSet = carOffSet + offSet - Point{0, radius};
}

CarData CarData::forBody(int bodyIndex, Point seat, std::span<const Point> wheelLockPoints) {
    CarData car{.typeIndex = bodyIndex, .characterOffSet = seat * ART_SCALE};
    for (const Point lockPoint : wheelLockPoints) car.wheelDatas.push_back({.offSet = lockPoint * ART_SCALE});
    return car;
}

void CarData::applyOffSet(Point origin) {
    offSet = origin * ART_SCALE;
    characterStageOffSet = offSet + characterOffSet;
}

// Surplus wheels are ignored, and a lock point without a wheel keeps its record as `forBody` left
// it, with a radius of 0.
void CarData::applyWheels(std::span<const PlacedWheel> wheels) {
    for (size_t i = 0; i < std::min(wheels.size(), wheelDatas.size()); ++i) wheelDatas[i].parse(wheels[i], offSet);
}

bool CarData::isSound() const {
    return std::ranges::count(ApplicationStatics::CHARACTERS, character) > 0 && isFinite(offSet) &&
           isFinite(characterOffSet) && isFinite(characterStageOffSet) && !wheelDatas.empty() &&
           std::ranges::all_of(wheelDatas, isSoundWheel);
}

int storedInteger(const Value& value, int otherwise) {
    using Limits = std::numeric_limits<int>;
    const double number = storedReal(value);
    // NaN equals nothing, itself included, so it fails the first test, as 2.5 does. The range has
    // to be checked before the cast, which is undefined for a double that does not fit an int.
    const bool fits = number == std::trunc(number) && number >= Limits::min() && number <= Limits::max();
    return fits ? static_cast<int>(number) : otherwise;
}

Value::List CarDataConvertor::classToBasic(const CarSlots& slots) {
    Value::List stored;
    // An empty slot is stored as a null entry, so that the cars after it keep their slot numbers.
    for (const auto& car : slots) stored.push_back(car ? toStored(*car) : Value());
    return stored;
}

CarSlots CarDataConvertor::basicToClass(const Value::List& stored) {
    CarSlots slots;
    for (const Value& entry : stored)
        slots.push_back(entry.isNull() ? nullptr : std::make_shared<CarData>(storedCar(entry)));
    return slots;
}

}  // namespace game
