#include "game/screens/logos/car_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/spritesheet/atlas_generator.h"
#include "game/data/application_statics.h"
#include "game/data/custom_user_data.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/png.h"

namespace game::logos {
namespace {

constexpr const char* FOLDER = "car/";
/// The largest first, which the others are made from, as the workshop makes them.
constexpr int FACTORS[]{4, 2, 1};
constexpr int LARGEST_FACTOR = FACTORS[0];

/// `picture` at `width` by `height` pixels, each no smaller than before: every new pixel is read between the four old
/// ones nearest to it.
Picture enlarged(const Picture& picture, int width, int height) {
    Picture result = Picture::blank(width, height);
    const auto nearest = [](int to, int from, int pixel) {
        const double at = std::clamp((pixel + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        const int first = static_cast<int>(at);
        return std::tuple{first, std::min(first + 1, from - 1), static_cast<float>(at - first)};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom, down] = nearest(height, picture.height, y);
        for (int x = 0; x < width; ++x) {
            const auto [left, right, across] = nearest(width, picture.width, x);
            uint8_t* pixel = result.at(x, y);
            for (int channel = 0; channel < Picture::CHANNELS; ++channel) {
                const auto mix = [&](int row) {
                    return picture.at(left, row)[channel] * (1 - across) + picture.at(right, row)[channel] * across;
                };
                pixel[channel] = static_cast<uint8_t>(std::lround(mix(top) * (1 - down) + mix(bottom) * down));
            }
        }
    }
    return result;
}

/// The picture at the factor `from`, as it is at the factor `to`: halved once for each step down, as the workshop makes
/// each size from the one above, or doubled for each step up.
Picture atFactor(const Picture& picture, int from, int to) {
    if (to >= from)
        return to == from ? picture : enlarged(picture, picture.width * to / from, picture.height * to / from);
    int width = picture.width, height = picture.height;
    for (int factor = from; factor > to; factor /= 2) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return shrunk(picture, width, height);
}

/// A car's picture as it is stored at that factor, if it is one that a screen can show and that the other sizes can
/// be made from. Throws an `Error` that says why not.
Picture readCarPicture(const std::string& id, int factor) {
    Picture picture = AtlasGenerator::readStoredAtlas(FOLDER, id, factor);
    const std::string file = AtlasGenerator::storedPicture(FOLDER, id, factor).string();
    // Nor may the smallest size made from it be, or that one would be taken for the stand-in.
    int smallest = picture.width;
    for (int step = factor; step > 1; step /= 2) smallest /= 2;
    if (smallest <= STAND_IN_MAX_PIXELS)
        throw Error("{} is too narrow: at the smallest size it is no wider than the stand-in for a missing picture",
                    file);
    // Each size is half of the one above, and the largest can be no larger than a picture can be.
    const int largest = MAX_PICTURE_SIDE * factor / LARGEST_FACTOR;
    if (picture.width > largest || picture.height > largest)
        throw Error("{} is larger than a car's picture can be at its size", file);
    return picture;
}

std::string carId(int slot) { return fmt::format("car{}", slot + 1); }

}  // namespace

bool mendCarPicture(int slot) {
    const std::string id = carId(slot);
    const bool filled = CustomUserData::inst().car(slot) != nullptr;
    std::map<int, Picture> readable;
    std::vector<int> wanted;
    bool unreachable = false;
    bool damaged = false;  // a size is there, and cannot be shown for what it holds
    for (const int factor : FACTORS) {
        if (!filled && !AtlasGenerator::isStored(FOLDER, id, factor)) continue;
        try {
            // An empty slot's picture has only to be one that a screen can read.
            readable.emplace(factor,
                             filled ? readCarPicture(id, factor) : AtlasGenerator::readStoredAtlas(FOLDER, id, factor));
        } catch (const Unreachable& error) {
            // Not damaged: it is left as it is, and read again at the next start.
            log::error("The picture of {} cannot be shown in this run: {}", id, error.what());
            unreachable = true;
        } catch (const Error& error) {
            damaged = damaged || AtlasGenerator::isStored(FOLDER, id, factor);
            log::error("The picture of {} cannot be shown: {}", id, error.what());
            for (const Path& file : AtlasGenerator::setAtlasAside(FOLDER, id, factor))
                log::info("{} is set aside", file.string());
            wanted.push_back(factor);
        }
    }
    if (!filled || wanted.empty()) return filled;
    if (readable.empty() && (unreachable || !damaged)) {
        // Gone, or out of reach: the car is drawn by its stand-in, and nothing of it is lost.
        log::error("{} cannot be shown in this run, and is kept", id);
        return true;
    }
    if (readable.empty()) {
        log::error("{} cannot be shown at any size, so its slot is emptied", id);
        CustomUserData::inst().deleteCarData(slot);
        return false;
    }

    const auto& [from, source] = *readable.rbegin();
    for (const int factor : wanted) {
        if (AtlasGenerator::generateAtlas(atFactor(source, from, factor), FOLDER, id, factor)) {
            log::info("{} is made again from {}", AtlasGenerator::storedPicture(FOLDER, id, factor).string(),
                      AtlasGenerator::storedPicture(FOLDER, id, from).string());
        }
    }
    return true;
}

void mendCarPictures() {
    for (int slot = 0; slot < ApplicationStatics::NUM_CARS; ++slot) mendCarPicture(slot);
}

void checkLoadedCarPicture(int slot, const XmlNode& xml, const std::string& xmlPath) {
    if (!CustomUserData::inst().car(slot)) return;
    const std::string id = carId(slot);
    const auto regions = xml.elements("SubTexture");
    if (regions.size() != 1 || regions[0]->attribute("name") != id ||
        !(regions[0]->number("width") <= STAND_IN_MAX_PIXELS))
        return;
    log::info("the data for the expeceted car image is too small - {} alone is mended ({})", id, xmlPath);
    mendCarPicture(slot);
}

}  // namespace game::logos
