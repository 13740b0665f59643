/*
 * Makes display objects from named atlas regions, and copies skeletal animations. Plain images and
 * buttons share one texture lookup and sliced images another; both give an empty result for a null
 * atlas or a missing region, which the image and button functions pass on as null. Slice sizes are
 * multiplied by `ART_SCALE`, whereas a requested width or height is applied without that
 * conversion. Centring comes last, because it measures the object at its final size.
 */
#include "framework/sprites/asset_creator.h"

#include "framework/app/statics.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace framework::AssetCreator {
namespace {

template <class T>
std::shared_ptr<T> fromRegion(const Atlas& atlas, const std::string& region, std::string_view operation) {
    if (!atlas) return nullptr;
    const Texture texture = atlas->getTexture(region);
    if (!texture) {
        log::error("ERROR : AssetCreator : {} > cannot find texture '{}'", operation, region);
        return nullptr;
    }
    auto object = make<T>(texture);
    object->setName(region);
    return object;
}

// The slice count, 3 or 9, only shapes the two log messages. An empty texture tells the caller to
// give up.
Texture textureToSlice(const Atlas& atlas, const std::string& region, int slices) {
    if (!atlas) return {};
    Texture texture = atlas->getTexture(region);
    if (!texture) {
        log::error("ERROR : AssetCreator : _create{}SliceTextureFromAtlas > cannot find texture id '{}'", slices,
                   region);
        log::error("ERROR : AssetCreator : create{0}SliceImageFromAtlas > cannot create {0}-slice texture id '{1}'",
                   slices, region);
    }
    return texture;
}

// A side of 40 wanted against a minimum of 60 is logged and becomes 60; exactly 60 passes
// silently.
double atLeast(double wanted, double minimum, std::string_view side, int slices) {
    if (wanted >= minimum) return wanted;
    log::error(
        "ERROR : AssetCreator : create{0}SliceImageFromAtlas > attempt to make image {1} less than the minimum {1} "
        "({2}) without distortion",
        slices, side, minimum);
    return minimum;
}

}  // namespace

std::shared_ptr<Container> placeCentrallyInContainer(const std::shared_ptr<Node>& object) {
    auto container = make<Container>();
    // An object of 80 by 40 goes to (-40, -20). The offset is worked out once, so an object
    // resized afterwards is no longer centred.
    container->addChild(object)->setPosition(-object->width() / 2, -object->height() / 2);
    return container;
}

std::shared_ptr<Image> createImageFromAtlas(const Atlas& atlas, const std::string& region) {
    return fromRegion<Image>(atlas, region, "createImageFromAtlas");
}

std::shared_ptr<Node> createImageFromAtlas(const Atlas& atlas, const std::string& region, bool centred) {
    const std::shared_ptr<Node> image = createImageFromAtlas(atlas, region);
    // The null test comes first because centring reads the object's size.
    return image && centred ? placeCentrallyInContainer(image) : image;
}

std::shared_ptr<Button> createButtonFromAtlas(const Atlas& atlas, const std::string& region) {
    return fromRegion<Button>(atlas, region, "createButtonFromAtlas");
}

std::shared_ptr<Node> create3SliceImageFromAtlas(const Atlas& atlas, const std::string& region, double firstRegionSize,
                                                 double secondRegionSize, bool horizontal, bool centred, double width,
                                                 double height) {
    const Texture texture = textureToSlice(atlas, region, 3);
    if (!texture) return nullptr;
    const std::shared_ptr<Node> image =
        SlicedImage::threeSlice(texture, firstRegionSize * ART_SCALE, secondRegionSize * ART_SCALE, horizontal);
    image->setName(region);
    // No size has been set yet, so `image->width()` is still the drawn one and can serve as the
    // minimum. With `horizontal`, a width of 30 for an image drawn 50 wide becomes 50, while the
    // height is taken unchecked; otherwise the roles are swapped.
    if (width != NATURAL) image->setWidth(horizontal ? atLeast(width, image->width(), "width", 3) : width);
    if (height != NATURAL) image->setHeight(horizontal ? height : atLeast(height, image->height(), "height", 3));
    return centred ? placeCentrallyInContainer(image) : image;
}

std::shared_ptr<Node> create9SliceImageFromAtlas(const Atlas& atlas, const std::string& region, const Rect& grid,
                                                 bool centred, double width, double height) {
    const Texture texture = textureToSlice(atlas, region, 9);
    if (!texture) return nullptr;
    const std::shared_ptr<Node> image = make<SlicedImage>(texture, grid * ART_SCALE);
    image->setName(region);
    // Nine slices stretch in both directions, so both sides are held to their minimum.
    if (width != NATURAL) image->setWidth(atLeast(width, image->width(), "width", 9));
    if (height != NATURAL) image->setHeight(atLeast(height, image->height(), "height", 9));
    return centred ? placeCentrallyInContainer(image) : image;
}

std::shared_ptr<ArmatureWrapper> cloneArmatureWrapper(const ArmatureWrapper& source, const std::string& name,
                                                      Clock& clock) {
    const auto& item = source.factory->bonesData();
    if (!item) throw Error("the skeletal animation '{}' is disposed, and cannot be copied", source.armature().name());
    // The lookup uses the item's id and not the source armature's name, because the next line
    // renames copies and a copy may itself be copied. Position, scale and visibility come from the
    // descriptor again, not from the source's present state.
    auto copy = ArmatureWrapper::build(source.factory, item->id, clock);
    copy->armature().setName(name);
    return copy;
}

}  // namespace framework::AssetCreator
