/*
 * Bundles the art, the clock and the screen size that the race's parts are built from, and turns a
 * picture or animation that is missing into an `Error` at the moment it is asked for. The image
 * and button helpers all pass through `_placed`, and so through the check in `texture`.
 */
#pragma once

#include "framework/sprites/asset_creator.h"
#include "game/prelude.h"
#include "platform/core/error.h"

namespace game::race {

/// What the race screen lends to everything on it.
struct RaceAssets {
    Atlases atlases;
    ArmatureWrappers skeletons;
    std::shared_ptr<Clock> juggler;
    double screenWidth = 0;
    double screenHeight = 0;

    // The race cannot do without any of its art: these throw an `Error` for what is missing.
    Texture texture(std::string_view atlasId, std::string_view region) const {
        // An unknown atlas yields an empty texture, so it ends in the same error as an unknown
        // picture.
        const auto atlas = entryOf(atlases, atlasId);
        Texture found = atlas ? atlas->getTexture(region) : Texture();
        if (!found) throw Error("the race's atlas '{}' has no picture '{}'", atlasId, region);
        return found;
    }
    // The animation is lent and not handed over: the reference is good only while `skeletons`
    // still holds it.
    ArmatureWrapper& skeleton(std::string_view name) const {
        const auto found = findArmature(skeletons, name);
        if (!found) throw Error("the race has no skeletal animation '{}'", name);
        return *found;
    }

    std::shared_ptr<Image> image(std::string_view atlasId, std::string_view region, Point topLeft = {}) const {
        return _placed<Image>(atlasId, region, topLeft);
    }
    std::shared_ptr<Button> button(std::string_view region, Point topLeft) const {
        return _placed<Button>("gfx", region, topLeft);
    }
    std::shared_ptr<Container> centredImage(std::string_view atlasId, std::string_view region) const {
        // The image keeps its own top left origin; it is the container around it that is
        // positioned by its centre.
        return AssetCreator::placeCentrallyInContainer(image(atlasId, region));
    }

private:
    // `T` is any node that can be made from a single texture.
    template <class T>
    std::shared_ptr<T> _placed(std::string_view atlasId, std::string_view region, Point topLeft) const {
        auto node = make<T>(texture(atlasId, region));
        node->setName(std::string(region));
        node->setPosition(topLeft);
        return node;
    }
};

}  // namespace game::race
