/*
 * Keeps an endless row out of a fixed set of garages by showing those near the screen and moving
 * hidden ones to whichever end needs them. Each advance hides what has left the screen, shows the
 * neighbours of the garage nearest the centre and reports how far the row moved. A garage's
 * visible flag also tells whether it is in the displayed list, so the two must change together.
 */
#include "game/screens/gallery/platforms.h"

#include <algorithm>
#include <cmath>

namespace game::gallery {
namespace {

constexpr int SLOTS = ApplicationStatics::NUM_CARS;

}  // namespace

Platforms::Platforms(double screenWidth, double screenHeight, const Atlases& atlases, Clock& clock, int startSlot)
    : _screenCentre{screenWidth / 2, screenHeight / 2}, _juggler(&clock) {
    for (int slot = 0; slot < SLOTS; ++slot) _platforms.emplace_back(add<Platform>(slot, atlases))->setVisible(false);
    // A start slot out of range is brought to the nearest valid one before it is used as an index.
    startSlot = std::clamp(startSlot, 0, SLOTS - 1);
    firstPlatform = startSlot == 0;
    _show(startSlot, 0);
    _showNeighbours(*_platforms[startSlot]);
}

void Platforms::advanceTime(double /*seconds*/) {
    // The nearest to the centre always stays, so that the row finds itself again after a swipe of any length.
    const auto nearest = std::ranges::min(
        _displayedPlatforms, {}, [&](const auto& platform) { return std::abs(x() + platform->x() - _screenCentre.x); });
    for (const auto& platform : _displayedPlatforms) {
        const Rect area = platform->globalBounds();
        platform->setVisible(platform == nearest || (area.right() >= 0 && area.left() <= 2 * _screenCentre.x));
    }
    // Hidden garages are dropped before neighbours are added, because _show passes over one that
    // is still visible, even if it is needed at the other end.
    std::erase_if(_displayedPlatforms, [](const auto& platform) { return !platform->visible(); });
    _showNeighbours(*nearest);

    // The movement since the last advance: from 100 to 112 it reports 12 and keeps 112 for next
    // time.
    bubble(ApplicationStatics::GROUND_UPDATE, x() - std::exchange(_prevPlatformsX, x()));
}

void Platforms::_showNeighbours(const Platform& platform) {
    const int slot = platform.index();
    _show((slot + 1) % SLOTS, platform.x() + platformDistance());
    // Adding SLOTS keeps the remainder from going negative: with six slots, the one left of 0 is
    // 5. While firstPlatform holds, slot 0 gets no left neighbour.
    if (slot > 0 || !firstPlatform) _show((slot + SLOTS - 1) % SLOTS, platform.x() - platformDistance());
}

void Platforms::_show(int slot, double at) {
    const auto& platform = _platforms[slot];
    // A garage can stand in only one place, so one already on show is not moved.
    if (platform->visible()) return;
    platform->setX(at);
    platform->setVisible(true);
    _displayedPlatforms.push_back(platform);
}

// Null when the centre of the screen falls in a gap between garages.
Platform* Platforms::currentPlatform() const {
    const auto found = std::ranges::find_if(_platforms, [&](const auto& platform) {
        return platform->visible() && platform->globalBounds().contains(_screenCentre);
    });
    return found == _platforms.end() ? nullptr : found->get();
}

int Platforms::currentPlatformIndex() const {
    const Platform* current = currentPlatform();
    return current ? current->index() : -1;
}

int Platforms::nextAvailablePlatformIndex() const {
    // The lowest empty slot, wherever the row stands, or -1 when all are taken.
    const auto found = std::ranges::find_if_not(_platforms, &Platform::isCar);
    return found == _platforms.end() ? -1 : (*found)->index();
}

void Platforms::enable(bool on) {
    // Hidden garages are included, so their buttons are right when they slide into view.
    for (const auto& platform : _platforms) platform->enable(on);
}

void Platforms::updateLanguage() {
    for (const auto& platform : _platforms) platform->updateLanguage();
}

void Platforms::requestConfirmed() {
    for (const auto& platform : _platforms) {
        // Only a garage that asked loses its car; the others are left alone.
        if (platform->awaitingConfirmation()) platform->confirmed();
    }
}

void Platforms::requestDenied() {
    // Needs no test, since a denial just clears the flag.
    for (const auto& platform : _platforms) platform->denied();
}

}  // namespace game::gallery
