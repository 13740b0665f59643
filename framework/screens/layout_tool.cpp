/*
 * Shows a panel and lets the given items be dragged, turning their positions into alignment
 * offsets. The start of a touch adopts the item's alignment from the screen data, and the touch
 * then measures the item and refreshes the readout. The check boxes change which of the measures
 * are shown. `TABLE`, `_config`, `_checkBoxes` and the stored measures share one index, so their
 * order must stay the same. The readout and the clipboard text both come from `_infoLines`.
 */
#include "framework/screens/layout_tool.h"

#include "framework/app/app_data.h"
#include "framework/sprites/dragging.h"
#include "framework/sprites/region_sprite.h"
#include "framework/utils/numbers.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/widgets/button.h"

namespace framework {
namespace {

// `key` names and labels the check box, `letter` is compared with the item's alignment, `caption`
// starts the line in the readout, and `label` places the box on the panel.
struct Measure {
    const char* key;
    std::string_view letter;
    const char* caption;
    Point label;
};
// Horizontal rows come first, then vertical ones. The centre letter occurs in both halves, so the
// index, not the letter, tells the axis.
constexpr std::array<Measure, 6> TABLE{{{"hl", ImageAlign::LEFT, "alignh:L, x:", {0, 16}},
                                        {"hc", ImageAlign::CENTER, "alignh:C, x:", {54, 16}},
                                        {"hr", ImageAlign::RIGHT, "alignh:R, x:", {108, 16}},
                                        {"vt", ImageAlign::TOP, "alignv:T, y:", {150, 43}},
                                        {"vc", ImageAlign::CENTER, "alignv:C, y:", {150, 70}},
                                        {"vb", ImageAlign::BOTTOM, "alignv:B, y:", {150, 97}}}};
constexpr size_t PER_AXIS = 3;

std::shared_ptr<TextField> miniText(const Rect& box, const std::string& text, double size, bool centred) {
    const TextFormat format{
        .font = MINI_FONT, .size = size, .color = WHITE, .align = centred ? HAlign::Center : HAlign::Left};
    auto field = make<TextField>(box.width, box.height, text, format);
    field->setPosition(box.topLeft());
    return field;
}

}  // namespace

LayoutTool::LayoutTool(const Items& images, const Items& regions, const Items& animations, const Items& buttons,
                       std::shared_ptr<const ScreenData> scrData, const LayoutConfig& config)
    : _scrData(std::move(scrData)), _config{config.hl, config.hc, config.hr, config.vt, config.vc, config.vb} {
    // Animations don't count here, so a screen with nothing else gets no panel and no dragging.
    // The listeners that use `_info` and `_checkBoxes` are attached further down, after the panel
    // has filled them.
    if (images.empty() && regions.empty() && buttons.empty()) return;
    _buildPanel();
    _buildCopyButton();
    _makeDraggable(images, Statics::ASSET_TYPE_IMAGE);
    _makeDraggable(regions, Statics::ASSET_TYPE_REGION);
    _makeDraggable(animations, Statics::ASSET_TYPE_ANIMATION);
    _makeDraggable(buttons, Statics::ASSET_TYPE_BUTTON);
    addEventListener(TOUCH, this, [this](const Touch& touch) { dragWith(*this, touch); });
}

void LayoutTool::_dispose() {
    // The button is a child of the stage, not of this container, so it has to be disposed
    // separately. It is null when the constructor returned early.
    if (_copyItemButton) _copyItemButton->dispose();
    Container::_dispose();
}

void LayoutTool::_buildPanel() {
    add<Quad>(180, 120, BLACK)->setAlpha(0.6);
    addChild(miniText({0, 5, 180, 10}, "Layout Tool", 10, true));
    _info = addChild(miniText({10, 30, 135, 85}, "Waiting for image to be moved...", 8, false));
    for (size_t i = 0; i < MEASURES; ++i) {
        addChild(miniText(Rect{0, 0, 20, 10}.moved(TABLE[i].label), TABLE[i].key, 10, true));
        // The index serves as the box's id and comes back in `_onCheckBox`.
        _checkBoxes[i] = add<CheckBox>(10, static_cast<int>(i), false);
        _checkBoxes[i]->setName(TABLE[i].key);
        _checkBoxes[i]->setPosition(TABLE[i].label + Point{22, 6});
        _checkBoxes[i]->addEventListener(CheckBox::CLICK, this, &LayoutTool::_onCheckBox);
    }
}

void LayoutTool::_buildCopyButton() {
    const auto button = Stage::inst().add<RegionSprite>();
    button->setName("copyItemButton");
    button->setWidth(25);
    button->setHeight(10);
    button->setQuadColour(0x00FFFF);
    button->setX(AppData::inst().stageW - button->width());
    button->makeTouchListener();
    button->addEventListener(Button::TRIGGERED, this,
                             [this] { Device::inst().setClipboard("<!--" + _infoLines(true) + "\n-->"); });
    _copyItemButton = button;
}

void LayoutTool::_makeDraggable(const Items& items, const char* type) {
    for (const auto& each : items) {
        if (auto* button = dynamic_cast<Button*>(each.get())) button->setEnabled(false);
        each->setTouchable(true);
        // `item` refers to the node itself, not to the loop variable, which is gone when a touch
        // arrives. Dragging comes first so that the measuring sees the new position.
        each->addEventListener(TOUCH, this, [this, &item = *each, type](const Touch& touch) {
            dragWith(item, touch);
            if (touch.phase == TouchPhase::Began) _adoptAlignment(item, type);
            if (touch.over()) _measureItem(item);
        });
    }
}

// Finds the data by comparing its id with the node's name. Without a match the previous choice of
// measures stays.
void LayoutTool::_adoptAlignment(const Node& item, const char* type) {
    for (const auto& entry : _scrData->getAllAssetsOfType(type)) {
        if (entry->id != item.name()) continue;
        // Unchecked cast: `type` must be one whose data class derives from `AlignableData`.
        const auto& aligned = static_cast<const AlignableData&>(*entry);
        for (size_t i = 0; i < MEASURES; ++i) {
            // Right and top alignment, for example, switch on indices 2 and 3 and switch off the
            // other four.
            _config[i] = (i < PER_AXIS ? aligned.alignH : aligned.alignV) == TABLE[i].letter;
            _checkBoxes[i]->setState(_config[i]);
        }
    }
}

void LayoutTool::_measureItem(const Node& item) {
    // The room left over on the stage. An item 100 wide at x 200 on a stage 480 wide has 380 to
    // spare, which gives 200 from the left, 200 - 190 = 10 from the centre and 200 - 380 = -180
    // from the right.
    const Point spare{AppData::inst().stageW - item.width(), AppData::inst().stageH - item.height()};
    _currItemInfo = {
        item.name(),
        {item.x(), item.x() - spare.x / 2, item.x() - spare.x, item.y(), item.y() - spare.y / 2, item.y() - spare.y}};
    // Keeps one decimal: 12.34 becomes 12.3.
    for (double& measure : _currItemInfo->measures) measure = roundHalfUp(measure * 10) / 10;
    _refreshReadout();
}

void LayoutTool::_onCheckBox(const CheckBox::Toggled& toggled) {
    const auto chosen = static_cast<size_t>(toggled.id);
    if (!toggled.state) log::info("Sorry, you can't deselect that one!");
    // Makes the three boxes of an axis act as radio buttons. Box 4 gives 4 / 3 * 3 = 3, so 3 to 5
    // are visited and 4 alone stays on. A box that was just unticked is ticked again in the same
    // way.
    for (size_t first = chosen / PER_AXIS * PER_AXIS, i = first; i < first + PER_AXIS; ++i) {
        _config[i] = i == chosen;
        _checkBoxes[i]->setState(_config[i]);
    }
    _refreshReadout();
}

void LayoutTool::_refreshReadout() {
    _info->setText("\n" + _infoLines(false) + "\n\nBlue btn: copy current image info\nThen paste it into the XML");
}

// Gives the name and one line for each chosen measure, or nothing before the first measuring. For
// the clipboard it adds a leading line break and tabs.
std::string LayoutTool::_infoLines(bool forCopy) const {
    if (!_currItemInfo) return "";
    std::string lines = fmt::format("{}id: {}", forCopy ? "\n\t" : "", _currItemInfo->name);
    for (size_t i = 0; i < MEASURES; ++i) {
        if (_config[i])
            lines += fmt::format("\n{}{}{}", forCopy ? "\t\t" : "", TABLE[i].caption, _currItemInfo->measures[i]);
    }
    return lines;
}

}  // namespace framework
