#pragma once

#include "framework/app/statics.h"
#include "framework/app/tables.h"
#include "framework/screendata/data_item_base.h"
#include "platform/storage/files.h"

namespace framework {

struct AtlasData : DataItemBase {
    /// Throws an `Error` when the atlas XML cannot be read.
    explicit AtlasData(const XmlNode& element);

    bool isClip = false;  ///< drawn at run time from the symbol named by `gfx`
    std::string xmlPath;
    std::optional<XmlNode> xml;
    std::string gfx;  ///< the picture, below the asset folder
    /// The picture's file. A stored atlas that takes the place of a shipped one has its picture beside it, never the
    /// shipped one; when either of the stored pair cannot be read, the shipped pair serves in its place for this run.
    platform::Path pictureFile;
    /// The pair is from the storage directory, in the place of a shipped one: when it cannot be shown after all, it is
    /// left out rather than end the program.
    bool stored = false;
    int scale;  ///< the content scale factor that it was read at, which a resize does not change
};

struct FontData : DataItemBase {
    explicit FontData(const XmlNode& element);

    std::string xmlPath;
    std::optional<XmlNode> xml;
    std::string gfx;  ///< the picture, below the asset folder
};

struct BgData : DataItemBase {
    explicit BgData(const XmlNode& element);

    std::string bgImage;
    std::string atlas;
    Color bgColor = 0xFF0000;
    double alpha = 1;
    std::string alignH = "c";
    std::string alignV = "c";
    bool fit = true;
    bool tiled = false;
};

/// A sound of a screen. It joins its group in the sound manager as it is made.
struct AudioData : DataItemBase {
    explicit AudioData(const XmlNode& element);

    std::string filePath;  ///< below "audio/"
    bool isLibrary;
    bool compressed;
    int channels = 2;
    double volume = 1;
    std::string callback;
    std::string classPath;  ///< the sound's name in its library
    bool looped = false;
    bool autoplay = false;
    std::string group = Statics::DEFAULT_GROUP;

protected:
    void _init() override;
};

/// What an `AudioData` asks of the sound manager, which stands above this folder, as it is made: to join its group. The
/// application installs it as it starts; a sound made without it throws an `Error`.
class SoundGroups {
public:
    virtual void join(const std::shared_ptr<AudioData>& item) = 0;

protected:
    ~SoundGroups() = default;
};

struct TransitionData : DataItemBase {
    static constexpr const char* TYPE_NONE = "none";
    static constexpr const char* TYPE_FADE = "fade";
    static constexpr const char* TYPE_FRAME = "frame";
    static constexpr const char* MODE_IN = "in";
    static constexpr const char* MODE_OUT = "out";
    static constexpr const char* MODE_IN_OUT = "inout";

    explicit TransitionData(const XmlNode& element);

    std::string targetScreen;
    std::string transitionType = TYPE_NONE;
    std::string transitionMode = MODE_IN_OUT;
    Color color = BLACK;
    double delay = 0;
    double speed = 0.2;  ///< seconds for each half
};

/// A record of free attributes. One that is not there reads as the empty text.
struct CustomData : DataItemBase {
    explicit CustomData(const XmlNode& element);

    std::string getString(std::string_view name) const { return entryOf(atts, name); }
    double getNumber(std::string_view name) const;
    int getInt(std::string_view name) const;
    bool getBool(std::string_view name) const { return getString(name) == "true"; }

    ById<std::string> atts;
};

}  // namespace framework
