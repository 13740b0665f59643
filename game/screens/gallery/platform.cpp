/*
 * Builds one garage from the saved car of its slot and keeps its buttons in step with it. The
 * constructor lays out the picture, panel, road, car and buttons around the origin, and
 * showButtons then picks the buttons that apply. Presses leave as bubbling events for the screen
 * to act on. Deletion takes two steps: the garage asks and remembers that it did, and confirmed or
 * denied closes the request.
 */
#include "game/screens/gallery/platform.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/sprites/asset_creator.h"
#include "game/data/custom_user_data.h"
#include "game/screens/translation/translation.h"

namespace game::gallery {
namespace {

using AssetCreator::createButtonFromAtlas;
using AssetCreator::createImageFromAtlas;

constexpr double PANEL_SIZE = 248;
constexpr Color EMPTY_COLOUR = 0xEAB751;
constexpr double ROAD_TOP = 81;
constexpr double CAR_SCALE = 0.7;
constexpr double FLOOR_Y = 90;
constexpr double RACE_BUTTON_Y = 138;
constexpr double MAKE_BUTTON_Y = 20;
constexpr Point MAKE_PICTURE{-5, -50};
constexpr Point BALLOON_FROM_CORNER{-12, 33};
constexpr Point DELETE_FROM_CORNER{-68, 22};
constexpr double BIN_MARGIN = 5;

// Puts the node's middle at the given point, for a node whose own origin is its top left corner. A
// panel of 248 by 248 centred on the origin is placed at -124, -124.
void centre(Node& node, Point at = {}) { node.setPosition(at - Point{node.width(), node.height()} / 2); }

TranslationDisplayConfig buttonConfig(const NamedText& text, const Atlases& atlases, const char* region, double capSize,
                                      double padding) {
    return {.text = text,
            .arabicId = text.id,
            .atlas = atlases.at("gfx"),
            .textureId = region,
            .padding = padding,
            .firstRegionSize = capSize,
            .secondRegionSize = 50,
            .fontSize = 40,
            .nudgeTextY = 5};
}

}  // namespace

Platform::Platform(int slot, const Atlases& atlases) : _index(slot) {
    setName(fmt::format("slot{}", slot + 1));
    _platformImg = addChild(createImageFromAtlas(atlases.at("gfx4"), "platform"));
    centre(*_platformImg);
    _addTextButtons(atlases);

    // Measured while only the garage picture and the text buttons are in place; taken after the
    // panel and road, the size could differ and move the balloon.
    const Point corner = Point{width(), height()} / -2;
    addChild(createImageFromAtlas(atlases.at("gfx"), fmt::format("balloon{}", slot + 1)))
        ->setPosition(corner + BALLOON_FROM_CORNER);

    // Index 0 puts the panel behind what is there already, and the road, inserted at 0 after it,
    // goes behind the panel.
    _platformPanel = addChildAt(make<Quad>(PANEL_SIZE, PANEL_SIZE, EMPTY_COLOUR), 0);
    centre(*_platformPanel);
    const auto road = addChildAt(createImageFromAtlas(atlases.at("gfx3"), "road"), 0);
    road->setPosition(-road->width() / 2, ROAD_TOP);

    // The panel must exist by now, because _addCar colours it.
    if (const auto record = CustomUserData::inst().car(slot)) _addCar(*record, atlases);
    _addDeleteButtons(atlases);
    addChild(_makeButton);
    addChild(_raceButton);
    // Comes last, as it touches all four buttons and needs to know whether there is a car.
    showButtons();
}

void Platform::_addTextButtons(const Atlases& atlases) {
    _raceButton = add<TranslationDisplay>(atlases, buttonConfig(Translation::GALLERY_RACE, atlases, "race", 325, 85));
    _raceButton->setY(RACE_BUTTON_Y);
    _raceButton->setIsButton(true);
    _raceButton->addEventListener(TranslationDisplay::CLICK, this, &Platform::_onRace);

    _makeButton =
        add<TranslationDisplay>(atlases, buttonConfig(Translation::GALLERY_MAKE, atlases, "big_make", 125, 35));
    _makeButton->setY(MAKE_BUTTON_Y);
    _makeButton->setIsButton(true);
    _makeButton->addEventListener(TranslationDisplay::CLICK, this, [this] { bubble(MAKE_CAR, _index); });
    centre(*_makeButton->addChildAt(createImageFromAtlas(atlases.at("gfx"), "make_gfk"), 0), MAKE_PICTURE);
}

void Platform::_addCar(const CarData& record, const Atlases& atlases) {
    // Names count from 1 and slots from 0: slot 0 takes the region car1 from the atlas of the same
    // name.
    const std::string picture = fmt::format("car{}", _index + 1);
    _car = add<Container>();
    _car->addChild(createImageFromAtlas(entryOf(atlases, picture), picture));
    for (const WheelData& wheel : record.wheelDatas) {
        const std::string region = fmt::format("wheel{}", wheel.typeIndex + 1);
        // A wheel's saved offset marks its middle, not its corner, in the car's unscaled measure.
        centre(*_car->addChild(createImageFromAtlas(atlases.at("gfx"), region)), wheel.stageOffSet);
    }
    _car->setScale(CAR_SCALE);

    // The wheels with the least and greatest x. The record must hold at least one wheel, since
    // minmax needs a range that is not empty; with just one, both are the same.
    const auto [rear, front] =
        std::ranges::minmax(record.wheelDatas, {}, [](const WheelData& wheel) { return wheel.stageOffSet.x; });
    // Puts the midpoint between the outer wheels on the garage's centre line. Wheels at 40 and 200
    // have their midpoint at 120, or 84 when scaled by 0.7, so the car is moved to -84. The height
    // is subtracted so that the car stands on the floor line.
    _car->setPosition(-CAR_SCALE * (rear.stageOffSet.x + front.stageOffSet.x) / 2, FLOOR_Y - _car->height());
    _platformPanel->setColor(ApplicationStatics::characterPlatformColour(record.character));
}

void Platform::_addDeleteButtons(const Atlases& atlases) {
    const Rect garage = _platformImg->bounds();
    _deleteButton = addChild(createButtonFromAtlas(atlases.at("gfx"), "trash"));
    // Set in from the garage's top right corner, 68 to the left and 22 down.
    _deleteButton->setPosition(Point{garage.right(), garage.top()} + DELETE_FROM_CORNER);
    _bin = addChild(createButtonFromAtlas(atlases.at("gfx2"), "bin"));
    _bin->setPosition(-_bin->width() / 2, garage.bottom() - _deleteButton->height() - BIN_MARGIN);
    // Both ask for the same deletion; showButtons decides which of them can be seen.
    for (const auto& button : {_deleteButton, _bin})
        button->addEventListener(Button::TRIGGERED, this, &Platform::_onDelete);
}

// Read from the saved data at each call, so it turns empty as soon as the car is deleted.
std::string Platform::characterId() const {
    const auto record = CustomUserData::inst().car(_index);
    return record ? record->character : "";
}

void Platform::hideButtons() {
    for (Node* button : allButtons()) button->setVisible(false);
}

// An empty slot shows the make button in either mode. A slot with a car shows the bin in delete
// mode, and otherwise the race and delete buttons.
void Platform::showButtons() {
    const bool deleteMode = ApplicationStatics::inst().GALLERY_DELETE_MODE;
    _makeButton->setVisible(!isCar());
    _bin->setVisible(isCar() && deleteMode);
    _raceButton->setVisible(isCar() && !deleteMode);
    _deleteButton->setVisible(isCar() && !deleteMode);
}

void Platform::updateLanguage() {
    _makeButton->updateText(Translation::GALLERY_MAKE);
    _raceButton->updateText(Translation::GALLERY_RACE);
}

void Platform::_onRace() {
    ApplicationStatics::inst().RACING_CAR_INDEX = _index;
    bubble(RACE_CAR, _index);
}

void Platform::_onDelete() {
    // Set before the event goes out, since the answer finds its garage by this flag.
    _awaitingConfirmation = true;
    bubble(REQUEST_CONFIRM);
}

void Platform::confirmed() {
    _awaitingConfirmation = false;
    CustomUserData::inst().deleteCarData(_index);
    // _car is emptied before showButtons runs, because isCar tests that pointer; the slot then
    // offers its make button again.
    if (const auto car = std::exchange(_car, nullptr)) car->dispose();
    _platformPanel->setColor(EMPTY_COLOUR);
    showButtons();
}

}  // namespace game::gallery
