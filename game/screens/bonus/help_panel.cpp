/*
 * Draws the practice panel and moves its little car. start() repeats _tick() on the frame clock,
 * and the touch methods merely set a flag that the next tick turns into a climb or a fall. The
 * car's height decides when the pointing hand goes and the Play button appears. Play and the close
 * button both send DONE; the panel does not stop itself, so its owner has to call stop() and take
 * it off the stage.
 */
#include "game/screens/bonus/help_panel.h"

#include <algorithm>

namespace game::bonus {
namespace {

constexpr double DIM_ALPHA = 0.6;
constexpr double TEXT_Y = 110;
constexpr double DONE_Y = 308;
// From the centre of the stage.
constexpr Point ARROW{50, 30};
constexpr Point HAND{0, 115};
constexpr Point CLOSE{68, -182};

constexpr double TICK_SECONDS = 0.016;
// As the car rises past these, the hand goes, Play appears, and the car stops.
constexpr double HAND_BOUND = 180;
constexpr double DETECTION_BOUND = 160;
// Smaller y is higher up. The stage must be at least 280 high, because std::clamp in _tick() needs
// this bound to be no greater than half the height.
constexpr double TOP_BOUND = 140;

constexpr NamedText TEXT = Translation::BONUS_GAME_HELP;
constexpr NamedText GO = Translation::BONUS_GAME_GO;

}  // namespace

HelpPanel::HelpPanel(double screenWidth, double screenHeight, const Atlases& atlases, const ArmatureWrappers& skeletons)
    : _bottomBound(screenHeight / 2), _help(findArmature(skeletons, "point_hand_down")) {
    const Point centre{screenWidth / 2, screenHeight / 2};
    const auto atlas = entryOf(atlases, "gfx");
    // Added first, so that it lies beneath the rest of the panel and darkens only what is behind
    // it.
    add<Quad>(screenWidth, screenHeight, BLACK)->setAlpha(DIM_ALPHA);
    _addCentred(entryOf(atlases, "gfx10"), "help_panel", centre);

    _text = add<TranslationDisplay>(
        atlases, TranslationDisplayConfig{.text = TEXT, .arabicId = TEXT.id, .width = 210, .nudgeTextY = -4});
    _text->setPosition(centre.x, TEXT_Y);

    _addCentred(atlas, "help_arrow", centre + ARROW);
    addChild(_help->sp())->setPosition(centre + HAND);
    _help->sp()->setVisible(true);
    _car = _addCentred(atlas, "help_car", centre);
    // Replaces the y that _addCentred chose. The bounds are compared with the node's own y, not
    // with the middle of the picture.
    _car->setY(_bottomBound);
    _createButtons(centre, atlases);
}

std::shared_ptr<Node> HelpPanel::_addCentred(const AssetCreator::Atlas& atlas, const std::string& picture,
                                             Point centre) {
    auto image = addChild(AssetCreator::createImageFromAtlas(atlas, picture));
    // Works because the new image has not been moved yet: if its bounds run from (0, 0) to (40,
    // 20), it is set 20 to the left of the centre and 10 above it.
    image->setPosition(centre - image->bounds().centre());
    return image;
}

void HelpPanel::_createButtons(Point centre, const Atlases& atlases) {
    _doneButton = add<TranslationDisplay>(atlases, TranslationDisplayConfig{.text = GO,
                                                                            .arabicId = GO.id,
                                                                            .atlas = entryOf(atlases, "gfx"),
                                                                            .textureId = "button",
                                                                            .padding = 20,
                                                                            .firstRegionSize = 110,
                                                                            .secondRegionSize = 55,
                                                                            .fontSize = 20,
                                                                            .letterSpacing = -1,
                                                                            .leading = -5,
                                                                            .color = 0x775E49,
                                                                            .nudgeTextY = 3});
    _doneButton->setPosition(centre.x, DONE_Y);
    _doneButton->setIsButton(true);
    _doneButton->setVisible(false);
    _doneButton->addEventListener(TranslationDisplay::CLICK, this, [this] { dispatch(DONE); });

    const auto close = addChild(AssetCreator::createButtonFromAtlas(entryOf(atlases, "gfx10"), "close_btn"));
    close->setPosition(centre + CLOSE);
    close->addEventListener(Button::TRIGGERED, this, [this] { dispatch(DONE); });
}

void HelpPanel::start() {
    // Ends the loop of an earlier start, so that two loops never move the car at once.
    stop();
    _gameLoop = frameClock().repeatCall(this, TICK_SECONDS, &HelpPanel::_tick);
    _help->gotoAndPlay("anim");
}

void HelpPanel::updateLanguage() {
    _text->updateText(TEXT);
    _doneButton->updateText(GO);
}

void HelpPanel::_tick() {
    // The hand gets its time from this loop, in step with the car.
    _help->advanceTime(TICK_SECONDS);
    // One unit per tick. On a stage 480 high the car starts at 240, so a held finger brings it to
    // 179 after 61 ticks, to 159 after 81 and to the top after 100, about 1.6 seconds.
    _car->setY(std::clamp(_car->y() + (_touching ? -1 : 1), TOP_BOUND, _bottomBound));
    // Neither change is undone when the car sinks again: the hand stays away and the button stays
    // visible.
    if (_car->y() < HAND_BOUND) _help->sp()->removeFromParent();
    if (_car->y() < DETECTION_BOUND) _doneButton->setVisible(true);
}

}  // namespace game::bonus
