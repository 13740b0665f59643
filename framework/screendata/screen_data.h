#pragma once

#include "framework/app/xml_handler.h"
#include "framework/screendata/display_items.h"
#include "framework/screendata/resource_items.h"

namespace framework {

/// One screen descriptor. Reading it gives the first group of members; `processData` gives the rest.
class ScreenData : public XMLHandler {
public:
    template <class Item>
    using Table = ById<std::shared_ptr<Item>>;

    /// Does nothing after the first call.
    void processData();
    std::vector<std::shared_ptr<DataItemBase>> getAllAssetsOfType(std::string_view type) const;
    /// Puts every looping sound back into `carryOverLoops`.
    void restore();

    XmlNode xData;
    std::string screenXmlPath;
    std::string screenId;
    std::string screenType;
    bool isUnderlay = false;
    bool isOverlay = false;
    bool showLoading = false;
    bool secondLoadingScreen = false;
    bool showLayoutInfo = false;
    std::shared_ptr<BgData> bg;
    ById<std::string> stringData;

    std::vector<std::shared_ptr<DataItemBase>> displayAssets;
    Table<AtlasData> textureAtlases;
    Table<TransitionData> transitions;
    Table<FontData> fonts;
    Table<CustomData> customData;
    Table<AudioData> audio;
    std::vector<std::shared_ptr<AudioData>> autoPlaySnd;
    LoopTable carryOverLoops;

    std::string lastScreenId;  ///< of the screen from which this one was last entered

protected:
    void readData(const XmlNode& document) override;

private:
    void _setDisplayAssets();
    template <class Item>
    Table<Item> _readSection(std::string_view section) const;

    bool _processed = false;
};

}  // namespace framework
