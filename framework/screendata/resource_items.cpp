/*
 * Turns the elements for atlases, fonts, backgrounds, sounds, transitions and free records into
 * data for the loaders and the screen. Most of the work is in choosing files: an atlas settles
 * here whether its XML and picture come from storage or from the shipped assets, and the asset
 * loader later reads `pictureFile` and `stored` as they were left. A broken font is only logged,
 * whereas an atlas with no usable XML throws.
 */
#include "framework/screendata/resource_items.h"

#include "framework/app/file_lookup.h"
#include "framework/utils/gfx_path.h"
#include "framework/utils/numbers.h"
#include "platform/audio/sound.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace framework {

AtlasData::AtlasData(const XmlNode& element)
    : DataItemBase(element),
      xmlPath(GfxPath::setPath(pathWithin(Statics::GFX_FOLDER, element.text()))),
      gfx(element.text()),
      scale(AppData::inst().contentScaleFactorIndex) {
    readFlag(element, "clip", isClip);
    // For a clip the element's text is a symbol name, not a file, so nothing is looked up.
    if (isClip) return;
    // "gfx/a/hero.xml" gives "gfx/a/". With no slash, `npos` + 1 wraps to 0 and the folder is
    // empty.
    const std::string folder = xmlPath.substr(0, xmlPath.rfind('/') + 1);
    const std::string root = Statics::ASSET_FOLDER;
    // A stored atlas counts as a replacement only if a shipped one exists to fall back on. One
    // that exists in storage alone leaves `stored` false, so its failures are errors.
    stored = isStoredFile(lookUpFile(root + xmlPath)) && isFile(lookUpShippedFile(root + xmlPath));
    xml = loadXMLFile(xmlPath);
    std::string passedOver;  // why the stored pair is not used
    bool shipped = !isStoredFile(lookUpFile(root + xmlPath));
    if (stored) {
        std::string picture;
        try {
            // `pathWithin` can refuse the path with an `Error`; the reason is kept for the log,
            // and the shipped pair is tried.
            if (xml && xml->find("imagePath")) picture = pathWithin(folder, xml->attribute("imagePath"));
        } catch (const Error& error) {
            passedOver = error.what();
        }
        // The picture is looked for in storage alone, so that a stored XML is never paired with a
        // shipped picture whose regions may differ.
        if (!picture.empty() && isFile(Directories::inst().storage / (root + picture))) {
            gfx = picture;
            pictureFile = Directories::inst().storage / (root + gfx);
            return;
        }
        if (passedOver.empty()) passedOver = xml ? "its picture cannot be read" : "it cannot be read";
        log::error("DataItemBase {}: the stored {} is passed over, for the shipped one: {}", id, xmlPath, passedOver);
        // From here on the atlas is an ordinary shipped one, and `AssetLoader` will treat a
        // failure of its picture as an error. The XML is read by its shipped location, since a
        // plain lookup would find the stored file again.
        stored = false;
        shipped = true;
        try {
            xml = XmlNode::parse(platform::readText(lookUpShippedFile(root + xmlPath)), xmlPath);
        } catch (const Error&) {
            xml.reset();
        }
    }
    if (!xml || !xml->find("imagePath")) throw Error("AtlasData - BOTHER! ({}) {}", xmlPath, passedOver);
    gfx = pathWithin(folder, xml->attribute("imagePath"));
    pictureFile = shipped ? lookUpShippedFile(root + gfx) : lookUpFile(root + gfx);
}

FontData::FontData(const XmlNode& element) : DataItemBase(element), xmlPath(element.text()) {
    try {
        xml = loadXMLFile(pathWithin(Statics::FONT_FOLDER, xmlPath));
        const XmlNode* pages = xml ? xml->element("pages") : nullptr;
        if (const XmlNode* page = pages ? pages->element("page") : nullptr)
            gfx = pathWithin(Statics::FONT_FOLDER, page->attribute("file"));
    } catch (const Error& error) {
        log::error("DataItemBase {} refused a path: {}", id, error.what());
        gfx.clear();
    }
    // Keeps the rule that a font with `xml` also has a picture: `AssetLoader` tests only `xml`
    // before it reads `gfx`.
    if (gfx.empty()) xml.reset();
}

BgData::BgData(const XmlNode& element)
    : DataItemBase(element), bgImage(element.text()), atlas(element.attribute("atlas")) {
    readColor(element, "color", bgColor);
    readWholeNumber(element, "alpha", alpha);
    readText(element, "alignh", alignH);
    readText(element, "alignv", alignV);
    readFlag(element, "fit", fit);
    readFlag(element, "tiled", tiled);
    // Tiling overrules whatever the element said about fitting and alignment.
    if (!tiled) return;
    fit = false;
    alignH = alignV = "";
}

// A library also counts as `compressed`, as it has none of the three extensions; `AssetLoader`
// therefore tests `isLibrary` first.
AudioData::AudioData(const XmlNode& element)
    : DataItemBase(element),
      filePath(pathWithin("", element.text())),
      isLibrary(filePath.ends_with(SOUND_LIBRARY_EXTENSION)),
      compressed(!filePath.ends_with(".wav") && !filePath.ends_with(".caf") && !filePath.ends_with(".aif")),
      callback(element.attribute("callback")),
      classPath(element.attribute("classpath")) {
    // Capped at two: "1" stays 1 and "8" becomes 2. A negative number wraps to a huge unsigned
    // one, so "-1" becomes 2 as well.
    channels = static_cast<int>(std::min(wrapTo32Bits(leadingNumber(element.attribute("channels", "2"))), 2U));
    readLeadingNumber(element, "volume", volume);
    readFlag(element, "looped", looped);
    readFlag(element, "loop", looped);
    readFlag(element, "autoplay", autoplay);
    readText(element, "group", group);
}

// Runs after the constructor, so `group` has been read by the time the item joins.
void AudioData::_init() { Singletons::provided<SoundGroups>().join(share(this)); }

TransitionData::TransitionData(const XmlNode& element)
    : DataItemBase(element), targetScreen(element.attribute("target")) {
    readText(element, "transType", transitionType);
    readColor(element, "color", color);
    readWholeNumber(element, "delay", delay);
    readWholeNumber(element, "speed", speed);
}

// Copies all the attributes, so `id`, `hidden` and `load` can be read from `atts` as well as from
// the base fields.
CustomData::CustomData(const XmlNode& element) : DataItemBase(element) {
    for (const auto& [name, value] : element.attributes()) atts[name] = value;
}

double CustomData::getNumber(std::string_view name) const { return leadingNumber(getString(name)); }

int CustomData::getInt(std::string_view name) const { return leadingInteger(getString(name)); }

}  // namespace framework
