#pragma once

#include "framework/sprites/armature_wrapper.h"
#include "platform/display/sliced_image.h"
#include "platform/widgets/button.h"

namespace framework::AssetCreator {

// What is made from a region takes the region's name. A missing region is logged and gives null; a null atlas just
// gives null.

using Atlas = std::shared_ptr<TextureAtlas>;
/// For a width or a height: leave it as drawn.
inline constexpr double NATURAL = -1;

/// A new container, on whose origin the object is centred.
std::shared_ptr<Container> placeCentrallyInContainer(const std::shared_ptr<Node>& object);

std::shared_ptr<Image> createImageFromAtlas(const Atlas& atlas, const std::string& region);
std::shared_ptr<Node> createImageFromAtlas(const Atlas& atlas, const std::string& region, bool centred);
std::shared_ptr<Button> createButtonFromAtlas(const Atlas& atlas, const std::string& region);

/// The slice sizes are in art units. Along the sliced direction the image is never made smaller than it was drawn.
std::shared_ptr<Node> create3SliceImageFromAtlas(const Atlas& atlas, const std::string& region, double firstRegionSize,
                                                 double secondRegionSize, bool horizontal, bool centred = false,
                                                 double width = NATURAL, double height = NATURAL);
/// `grid`, the part that stretches, is in art units.
std::shared_ptr<Node> create9SliceImageFromAtlas(const Atlas& atlas, const std::string& region, const Rect& grid,
                                                 bool centred = false, double width = NATURAL, double height = NATURAL);

/// Another animation from the same factory, standing in its first pose. The caller places its `sp`.
std::shared_ptr<ArmatureWrapper> cloneArmatureWrapper(const ArmatureWrapper& source, const std::string& name,
                                                      Clock& clock);

}  // namespace framework::AssetCreator
