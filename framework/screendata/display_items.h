#pragma once

#include <vector>

#include "framework/app/tables.h"
#include "framework/screendata/data_item_base.h"
#include "platform/display/node.h"
#include "platform/text/text_format.h"

namespace framework {

namespace ImageAlign {

inline constexpr std::string_view LEFT = "l", RIGHT = "r", TOP = "t", BOTTOM = "b", CENTER = "c", NONE;

/// How far along the stage, or along an object, a letter points: 0.5 for the centre, 1 for `farEdge`, otherwise 0.
constexpr double fraction(std::string_view letter, std::string_view farEdge) {
    if (letter == CENTER) return 0.5;
    return letter == farEdge ? 1 : 0;
}

}  // namespace ImageAlign

/// An item with a place on the stage. Percentages and the alignment to the stage are worked out as it is read.
struct AlignableData : DataItemBase {
    explicit AlignableData(const XmlNode& element);

    double x = 0;
    double y = 0;
    double width = 0;  ///< 0 for the object's own
    double height = 0;
    double pivotX = 0;  ///< a fraction of the width
    double pivotY = 0;
    double scale = 1;
    double rotation = 0;
    bool flipH = false;
    std::string alignH;
    std::string alignV;
};

struct ImageData : AlignableData {
    explicit ImageData(const XmlNode& element);
    void clear() override { image = {}; }

    const std::string& imageID = id;
    std::string imageFile;
    std::string imageAtlas;
    std::string callback;
    std::string press;
    double alpha = 1;
    bool drag = false;
    Weak<Node> image;
};

struct BtnData : AlignableData {
    explicit BtnData(const XmlNode& element);

    const std::string& btnId = id;
    std::string gfx;
    std::string textureAtlas;
    std::string label;
    std::string triggered;
    std::string pressed;
    std::string screenid;
    std::string transitionid;
    bool enabled = true;
    double pressScale = 0.9;
    double disabledAlpha = 0.5;
};

struct AnimData : AlignableData {
    explicit AnimData(const XmlNode& element);

    std::string textureId;  ///< with which the frames' names begin
    std::string atlasId;
    std::string callback;
    int fps;
    bool loop = false;
    bool randomStart = false;
    bool paused = false;
    std::vector<std::string> atlasPaths;
    Weak<Node> sprite;
};

struct TxtData : AlignableData {
    static constexpr const char* defaultFont = MINI_FONT;

    explicit TxtData(const XmlNode& element);

    std::string txt;
    std::string font = defaultFont;
    Color color = BLACK;
    double pt = 12;
    bool border = false;
    VAlign vAlign = VAlign::Top;
    HAlign hAlign = HAlign::Left;
};

struct TxtInputData : TxtData {
    explicit TxtInputData(const XmlNode& element);

    Color bgColor = WHITE;
    double bgAlpha = 0.3;
};

/// The name of the screen's handler for one event of a region.
struct EventData {
    std::string eventType;
    std::string eventSelector;
};

struct RegionData : AlignableData {
    explicit RegionData(const XmlNode& element);
    bool hasEvents() const { return numEvents > 0; }

    const std::string& regionId = id;
    double alpha = 0;
    Color color = 0xFF0000;
    ById<EventData> events;
    int numEvents = 0;
};

/// Its id is the armature's name. It has either a `texture` with the data inside, or a `skeleton` XML and an `atlas`.
struct SkeletalAnimData : AlignableData {
    explicit SkeletalAnimData(const XmlNode& element);

    std::string skeleton;
    std::string texture;
    std::string atlas;
    std::string motion;
    bool isPaused = false;
    bool addToJuggler = true;
    int initDepthIndex = 0;
};

}  // namespace framework
