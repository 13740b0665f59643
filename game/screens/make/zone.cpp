/*
 * Assembles the backdrop of a build step from four pictures: floor, left side, right side and
 * canopy. The step picks the sides with their atlas and offsets, and the character picks the
 * canopy. Later pictures lie in front of earlier ones, so the order in which they are added
 * matters.
 */
#include "game/screens/make/zone.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/sprites/asset_creator.h"
#include "game/data/application_statics.h"

namespace game::workshop {
namespace {

using App = ApplicationStatics;

constexpr double FLOOR_Y = 80;
constexpr double SIDES_ABOVE_EDGE = 15;

struct Sides {
    std::string_view step;
    const char* atlas;
    Point left;
    Point right;
};
// The offsets are added to the places that createZone() works out from the floor. The step also
// goes into the names of the side pictures.
constexpr std::array<Sides, 5> SIDES{{{App::CAR_PART_BODIES, "gfx4", {-32, 0}, {50, -12}},
                                      {App::CAR_PART_WHEELS, "gfx5", {-32, -13}, {37, -8}},
                                      {App::CAR_PART_PAINT_CANS, "gfx5", {-25, 4}, {33, 3}},
                                      {App::CAR_PART_STICKERS, "gfx5", {-39, -13}, {69, -17}},
                                      {App::CAR_PART_ACCESSORIES, "gfx5", {-66, -6}, {77, -10}}}};

const char* canopyAtlas(std::string_view character) {
    if (character == App::CHARACTER_WOBRICK || character == App::CHARACTER_SLYDON) return "gfx4";
    if (character == App::CHARACTER_FLUFFIN || character == App::CHARACTER_HOPWELL ||
        character == App::CHARACTER_TWIRLMOSS)
        return "gfx10";
    // Any other character's canopy is looked up in gfx9, so one whose picture lies elsewhere has
    // to be named here.
    return character == App::CHARACTER_FLIPMOSS ? "gfx11" : "gfx9";
}

}  // namespace

std::shared_ptr<Container> createZone(const Atlases& atlases, std::string_view step, std::string_view character) {
    auto zone = make<Container>();
    const auto addPicture = [&](const char* atlas, const std::string& name) {
        return zone->addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, atlas), name));
    };
    // The step has to be one of the five in SIDES.
    const Sides& sides = *std::ranges::find(SIDES, step, &Sides::step);

    const auto floor = addPicture("gfx3", "zone_bottom");
    const auto left = addPicture(sides.atlas, fmt::format("bg_{}_left", step));
    const auto right = addPicture(sides.atlas, fmt::format("bg_{}_right", step));
    const auto canopy = addPicture(canopyAtlas(character), fmt::format("canopy_{}", character));

    const double edge = floor->width() / 2;
    // With a floor 600 wide and 100 high, edge is 300 and foot is 80 + 100 - 15 = 165; for the
    // bodies, a left side 200 high then goes to (-332, -35).
    const double foot = FLOOR_Y + floor->height() - SIDES_ABOVE_EDGE;
    floor->setPosition(-edge, FLOOR_Y);
    left->setPosition(Point{-edge, foot - left->height()} + sides.left);
    right->setPosition(Point{edge - right->width(), foot - right->height()} + sides.right);
    canopy->setX(-canopy->width() / 2);
    return zone;
}

}  // namespace game::workshop
