/*
 * Walks a display tree depth first and unites, in stage coordinates, the untrimmed parts of the
 * images that can be seen.
 */
#include "tests/game/ink.h"

#include "platform/display/container.h"
#include "platform/display/image.h"

namespace tests {
namespace {

using namespace platform;

void addInk(const Node& node, std::optional<Rect>& ink) {
    // Returning here skips the children too, so a hidden container hides all that is beneath it.
    if (!node.visible() || node.absent() || node.alpha() == 0) return;
    if (const auto* image = dynamic_cast<const Image*>(&node); image && image->texture()) {
        const Texture& texture = image->texture();
        const Rect area = image->localBounds();
        // The image may be stretched, so the trimmed margins are scaled with it. With bounds 100
        // wide, a frame 50 wide at x -5 and a region 30 wide, `across` is 2 and the ink starts at
        // 10 and is 60 wide.
        const double across = area.width / texture.frame().width;
        const double down = area.height / texture.frame().height;
        const Rect drawn{-texture.frame().x * across, -texture.frame().y * down, texture.region().width * across,
                         texture.region().height * down};
        const Rect onStage = image->matrixTo(nullptr).apply(drawn);
        ink = ink ? ink->united(onStage) : onStage;
    }
    if (const auto* container = dynamic_cast<const Container*>(&node))
        for (const auto& child : container->children()) addInk(*child, ink);
}

}  // namespace

std::optional<Rect> inkOnStage(const Node& node) {
    std::optional<Rect> ink;
    addInk(node, ink);
    return ink;
}

}  // namespace tests
