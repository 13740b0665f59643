/*
 * Reads a screen's XML document in two steps. `readData` stores the document and takes the id,
 * flags, strings and background from it; `processData` later goes back to the stored document for
 * the display items and the resource tables. The first step must therefore have run before the
 * second, which also stamps the items with `screenId`. Display items stay in a list in document
 * order, while resources go into tables keyed by id.
 */
#include "framework/screendata/screen_data.h"

#include "platform/core/log.h"

namespace framework {
namespace {

// The type is matched exactly. An unknown one is logged and gives null, which the caller has to
// skip.
std::shared_ptr<DataItemBase> makeDisplayItem(std::string_view type, const XmlNode& element) {
    if (type == Statics::ASSET_TYPE_IMAGE) return make<ImageData>(element);
    if (type == Statics::ASSET_TYPE_BUTTON) return make<BtnData>(element);
    if (type == Statics::ASSET_TYPE_ANIMATION) return make<AnimData>(element);
    if (type == Statics::ASSET_TYPE_TEXT_FIELD) return make<TxtData>(element);
    if (type == Statics::ASSET_TYPE_INPUT_TEXT_FIELD) return make<TxtInputData>(element);
    if (type == Statics::ASSET_TYPE_REGION) return make<RegionData>(element);
    if (type == Statics::ASSET_TYPE_SKELETON) return make<SkeletalAnimData>(element);
    if (type == Statics::ASSET_TYPE_TEXTURE_ATLAS) return make<AtlasData>(element);
    if (type == Statics::ASSET_TYPE_TRANSITION) return make<TransitionData>(element);
    if (type == Statics::ASSET_TYPE_FONT) return make<FontData>(element);
    if (type == Statics::ASSET_TYPE_CUSTOM_DATA) return make<CustomData>(element);
    if (type == Statics::ASSET_TYPE_AUDIO) return make<AudioData>(element);
    log::error("ERROR : ScreenData : _setDisplayAssets > unknown asset type '{}'", type);
    return nullptr;
}

}  // namespace

template <class Item>
ScreenData::Table<Item> ScreenData::_readSection(std::string_view section) const {
    Table<Item> table;
    int index = -1;
    for (const XmlNode* occurrence : xData.elements(section)) {
        for (const XmlNode& node : occurrence->nodes()) {
            // Counts before the element check, so text between elements uses up numbers too: text,
            // element, text, element gives the elements 1 and 3. The count runs on through
            // repeated sections of the same name.
            ++index;
            if (!node.isElement()) continue;
            const auto item = make<Item>(node);
            item->index = index;
            item->screen = screenId;
            // With a duplicate id the later element replaces the earlier one.
            table[item->id] = item;
        }
    }
    return table;
}

void ScreenData::processData() {
    // A second pass would append the autoplay sounds to `autoPlaySnd` again.
    if (_processed) return;
    _setDisplayAssets();
    textureAtlases = _readSection<AtlasData>("textures");
    transitions = _readSection<TransitionData>("transitions");
    fonts = _readSection<FontData>("fonts");
    customData = _readSection<CustomData>("custom_data");
    audio = _readSection<AudioData>("audio");
    for (const auto& [id, item] : audio) {
        if (item->autoplay) autoPlaySnd.push_back(item);
    }
    // Has to follow the reading of `audio`, from which it takes the loops.
    restore();
    _processed = true;
}

std::vector<std::shared_ptr<DataItemBase>> ScreenData::getAllAssetsOfType(std::string_view type) const {
    // Filters a copy of the list, so `displayAssets` keeps its items and the result keeps their
    // order.
    auto items = displayAssets;
    std::erase_if(items, [&](const auto& item) { return item->type != type; });
    return items;
}

void ScreenData::restore() {
    for (const auto& [id, item] : audio) {
        if (item->looped) carryOverLoops[id] = item->filePath;
    }
}

void ScreenData::readData(const XmlNode& document) {
    xData = document;
    screenXmlPath = _xmlPath();
    screenId = document.attribute("id");
    readFlag(document, "underlay", isUnderlay);
    readFlag(document, "overlay", isOverlay);
    readFlag(document, "showLoading", showLoading);
    readFlag(document, "secondLoadingScreen", secondLoadingScreen);
    readFlag(document, "layout", showLayoutInfo);
    if (const XmlNode* type = document.element("type")) screenType = type->text();
    for (const XmlNode* section : document.elements("string_data")) {
        for (const XmlNode* entry : section->elements()) stringData[entry->attribute("id")] = entry->text();
    }
    const XmlNode* background = document.element("bg");
    // `bg` is set even without a background element; it is then built from an empty node.
    bg = make<BgData>(background ? *background : XmlNode());
}

void ScreenData::_setDisplayAssets() {
    displayAssets.clear();
    int index = -1;
    for (const XmlNode* section : xData.elements("display")) {
        for (const XmlNode* element : section->elements("asset")) {
            // Counts ahead of the type check, so a skipped asset leaves a gap: image, unknown,
            // button gives 0 and 2.
            ++index;
            const auto item = makeDisplayItem(element->attribute("type"), *element);
            if (!item) continue;
            item->index = index;
            item->type = element->attribute("type");
            item->screen = screenId;
            if (auto* skeletal = dynamic_cast<SkeletalAnimData*>(item.get())) skeletal->initDepthIndex = index;
            displayAssets.push_back(item);
        }
    }
}

}  // namespace framework
