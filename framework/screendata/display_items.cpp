/*
 * Turns the elements of things shown on a screen into plain records. Each constructor first runs
 * `AlignableData`, which resolves sizes, percentages and alignment into stage units, and then
 * reads its own attributes over the member defaults. The stage size is taken from `AppData` at
 * that moment, so a record does not follow a later change of the stage.
 */
#include "framework/screendata/display_items.h"

#include "framework/app/statics.h"
#include "framework/evt/events.h"
#include "framework/utils/gfx_path.h"
#include "framework/utils/numbers.h"
#include "platform/storage/files.h"
#include "platform/widgets/button.h"

namespace framework {
namespace {

constexpr double DEFAULT_TEXT_WIDTH = 100;
constexpr double DEFAULT_TEXT_HEIGHT = 30;

// On a stage 800 wide, "25%" gives 800 * 0.01 * 25 = 200, while "25" gives 25.
double lengthOf(std::string_view text, int stageLength) {
    return text.ends_with('%') ? stageLength * 0.01 * leadingNumber(text) : leadingNumber(text);
}

void readLeadingColor(const XmlNode& element, std::string_view name, Color& value) {
    if (const auto text = element.find(name)) value = wrapTo32Bits(leadingNumber(*text));
}

}  // namespace

// The short names win: `w` over `width`, and the attribute `h` over a child element `height`.
AlignableData::AlignableData(const XmlNode& element)
    : DataItemBase(element), alignH(element.attribute("alignh")), alignV(element.attribute("alignv")) {
    const int stageW = AppData::inst().stageW;
    const int stageH = AppData::inst().stageH;
    const XmlNode* heightElement = element.element("height");
    width = lengthOf(element.attribute("w", element.attribute("width", "0")), stageW);
    height = lengthOf(element.attribute("h", heightElement ? heightElement->text() : "0"), stageH);
    // `width` must be known by now, since alignment shares out the space that is left. On a stage
    // 800 wide, an item 200 wide with x="-10" lands at -10 + 600 = 590 for "r", at -10 + 300 = 290
    // for "c", and at -10 for other letters.
    x = lengthOf(element.attribute("x", "0"), stageW) +
        (stageW - width) * ImageAlign::fraction(alignH, ImageAlign::RIGHT);
    y = lengthOf(element.attribute("y", "0"), stageH) +
        (stageH - height) * ImageAlign::fraction(alignV, ImageAlign::BOTTOM);

    readLeadingNumber(element, "pivotx", pivotX);
    readLeadingNumber(element, "pivoty", pivotY);
    readLeadingNumber(element, "scale", scale);
    readLeadingNumber(element, "rotation", rotation);
    // `rotation` is in radians. `degrees` is read after it and wins when both are given: 90
    // becomes about 1.571.
    if (const auto degrees = element.find("degrees")) rotation = toRadians(leadingNumber(*degrees));
    readFlag(element, "flip_h", flipH);
}

// `triggered` names the handler, and `callback` is used only when `triggered` is absent.
ImageData::ImageData(const XmlNode& element)
    : AlignableData(element),
      imageFile(element.attribute("texture_id")),
      imageAtlas(element.attribute("atlas")),
      callback(element.attribute("triggered", element.attribute("callback"))),
      press(element.attribute("press")) {
    readLeadingNumber(element, "alpha", alpha);
    readFlag(element, "drag", drag);
}

BtnData::BtnData(const XmlNode& element)
    : AlignableData(element),
      gfx(element.attribute("texture_id")),
      textureAtlas(element.attribute("atlas")),
      label(element.attribute("label")),
      triggered(element.attribute("triggered", element.attribute("callback"))),
      pressed(element.attribute("pressed")),
      screenid(element.attribute("screenid")),
      transitionid(element.attribute("transitionid")) {
    readFlag(element, "enabled", enabled);
    readWholeNumber(element, "press_scale", pressScale);
    readWholeNumber(element, "disabled_alpha", disabledAlpha);
}

// `fps` has no member default, so it falls back to the program's own rate here.
AnimData::AnimData(const XmlNode& element)
    : AlignableData(element),
      textureId(element.attribute("texture_id")),
      atlasId(element.attribute("atlas")),
      callback(element.attribute("callback")),
      fps(element.find("fps") ? leadingInteger(element.attribute("fps")) : Statics::inst().FPS) {
    // Two spellings set one flag; `loop` is read last and overrules `looped`.
    readFlag(element, "looped", loop);
    readFlag(element, "loop", loop);
    readFlag(element, "random", randomStart);
    readFlag(element, "paused", paused);
    // The attribute and the child elements add up rather than exclude each other, with the
    // attribute's path first.
    if (const auto path = element.find("asset")) atlasPaths.emplace_back(*path);
    for (const XmlNode* child : element.elements("asset")) atlasPaths.push_back(child->text());
}

TxtData::TxtData(const XmlNode& element) : AlignableData(element), txt(element.text()) {
    readText(element, "font", font);
    readLeadingColor(element, "color", color);
    readLeadingColor(element, "colour", color);
    readLeadingNumber(element, "pt", pt);
    readFlag(element, "border", border);
    // Other words leave the defaults, top and left.
    if (element.find("valign") == "center") vAlign = VAlign::Center;
    if (element.find("valign") == "bottom") vAlign = VAlign::Bottom;
    if (element.find("halign") == "center") hAlign = HAlign::Center;
    if (element.find("halign") == "right") hAlign = HAlign::Right;
    // Text cannot take its size from a picture, so 0 does not stand for the object's own size
    // here: the box becomes 100 by 30, each side on its own.
    if (width == 0) width = DEFAULT_TEXT_WIDTH;
    if (height == 0) height = DEFAULT_TEXT_HEIGHT;
}

TxtInputData::TxtInputData(const XmlNode& element) : TxtData(element) {
    readLeadingColor(element, "bgcolor", bgColor);
    readLeadingNumber(element, "bgalpha", bgAlpha);
    // The comparison is by the font's name, so an element that names the default font outright
    // gets Arial too.
    if (font == defaultFont) font = "Arial";
}

RegionData::RegionData(const XmlNode& element) : AlignableData(element) {
    readLeadingNumber(element, "alpha", alpha);
    readColor(element, "color", color);

    // Handlers are keyed by event type, so a later one replaces an earlier one of the same type.
    // An `events` child without a `type` counts as `TRIGGERED` and so takes the place of
    // `callback`.
    const auto addEvent = [this](std::string_view eventType, std::string_view selector) {
        events[std::string(eventType)] = {std::string(eventType), std::string(selector)};
        ++numEvents;
    };
    if (const auto handler = element.find("callback")) addEvent(Button::TRIGGERED.name, *handler);
    if (const auto handler = element.find("press")) addEvent(Events::EVT_PRESS.name, *handler);
    for (const XmlNode* child : element.elements("events"))
        addEvent(child->attribute("type", Button::TRIGGERED.name), child->text());
}

// The presence of `skeleton` decides the form. With it, `atlas` is kept just as written; without
// it, `atlas` is only a second name for `texture`, and `GfxPath` has its say in the path.
SkeletalAnimData::SkeletalAnimData(const XmlNode& element)
    : AlignableData(element), motion(element.attribute("motion")) {
    if (element.find("skeleton")) {
        skeleton = pathWithin(Statics::ANIMATION_FOLDER, element.attribute("skeleton"));
        atlas = element.attribute("atlas");
    } else {
        texture = GfxPath::setPath(
            pathWithin(Statics::ANIMATION_FOLDER, element.attribute("texture", element.attribute("atlas"))));
    }
    readFlag(element, "paused", isPaused);
    readFlag(element, "addToJuggler", addToJuggler);
}

}  // namespace framework
