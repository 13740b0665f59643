/*
 * Keeps the racers and things of one race, and settles what happens when they meet. Racers are
 * held in two lists, with everything else in `_items` and by themselves in `_soapBoxesItems`, and
 * both have to stay in step. `container` has to be set before items are registered, as their
 * positions are compared in its coordinates. `checkCollision` places the boxes, then handles
 * things on the road, then cars that run into each other; lane changes come separately, through
 * `moveLaneRequest`.
 */
#include "game/screens/race/move_manager.h"

#include <algorithm>

#include "framework/utils/math_utils.h"
#include "platform/core/log.h"

namespace game::race {
namespace {

/// The stage x beyond which an opponent counts as out of sight.
constexpr double FAR_AHEAD = 800;
constexpr double IN_LANE_TOLERANCE = 1e-6;

struct CurrentRace {
    std::shared_ptr<MoveManager> manager;
};

// False while a racer is between rows, because `lane` already names the new lane before y has
// arrived there.
bool standsInLane(const SoapBox& racer) { return std::abs(racer.y() - racerY(racer.lane)) < IN_LANE_TOLERANCE; }

// Compares only the horizontal extent. Boxes from 0 to 50 and from 40 to 90 are level; boxes from
// 0 to 50 and from 50 to 100 only touch, and are not.
bool levelWith(const Rect& one, const Rect& other) { return one.left() < other.right() && other.left() < one.right(); }

}  // namespace

MoveManager& MoveManager::inst() {
    auto& manager = singleton<CurrentRace>().manager;
    // A disposed manager is replaced at the next call, so a reference kept from an earlier race
    // does not lead to the current one.
    if (!manager || manager->disposed()) manager = make<MoveManager>();
    return *manager;
}

void MoveManager::registerItem(std::shared_ptr<MoveItem> item) {
    if (!container) return log::error("ERROR : MoveManager : registerItem > container has not yet been defined");
    container->addChild(item->item);
    if (item->racer) _soapBoxesItems.push_back(item);
    _items.push_back(std::move(item));
}

void MoveManager::unregisterItem(MoveItem& item) {
    if (!container || item.item->parent() != container.get()) return;
    item.dispose();
    const auto disposed = [](const auto& each) { return each->disposed(); };
    // Both lists are cleared by the disposed mark. They may hold the last owners of `item`, so it
    // must not be used after this.
    std::erase_if(_soapBoxesItems, disposed);
    std::erase_if(_items, disposed);
}

void MoveManager::updateZOrder() {
    // A stable sort keeps items of equal depth in their order, so they do not swap from one call
    // to the next. Moving each to the top in turn then leaves the deepest value uppermost: 120,
    // 80, 100 are drawn as 80, 100, 120.
    std::ranges::stable_sort(_items, {}, &MoveItem::depth);
    for (const auto& item : _items) container->setChildIndex(*item->item, container->numChildren() - 1);
}

void MoveManager::checkCollision() {
    // All boxes are placed before any is compared, so that every test sees the same moment.
    for (const auto& item : _items) item->placeBoxes();
    for (const auto& entry : _soapBoxesItems) {
        if (!entry->racer->jumping()) _meetTrackItems(*entry);
    }
    _separateCars();
}

void MoveManager::_meetTrackItems(MoveItem& entry) {
    SoapBox& racer = *entry.racer;
    const double stageX = container->localToGlobal({entry.carRect.right(), 0}).x;
    // An opponent this far ahead skips the real things on the road and gets its collisions by
    // chance instead.
    if (!racer.isUser() && stageX > FAR_AHEAD) {
        return racer.doRandomCollision() ? racer.randomlyCollide() : racer.prepareRandomCollision();
    }

    const bool leftBehind = !racer.isUser() && stageX < 0;
    // Nothing may be registered or unregistered during this loop, as that would invalidate its
    // iterators; spent things are only marked as used.
    for (const auto& item : _items) {
        if (item->racer || !item->rect.intersects(entry.rect)) continue;
        if (leftBehind && MathUtils::percChance(ApplicationStatics::LEVEL_PERC_CHANCE_OFF_SCREEN_RAMP)) {
            item->used = true;  // unseen luck, to keep the race close
            racer.jump();
        } else if (item->kind == ItemKind::Jump) {
            // `used` is not asked here, so a ramp serves one racer after another. The sound needs
            // both a jump that was accepted and the player's own racer.
            if (racer.jump() && racer.isUser()) _play(rulesOf(item->kind).sound);
        } else if (!item->used && racer.addCollisionItem(*item)) {
            _hit(racer, *item);
        }
    }
}

void MoveManager::_hit(SoapBox& racer, MoveItem& item) {
    const ItemRules& rules = rulesOf(item.kind);
    // Hay is spent by its first hit, while a reusable thing stays active; whether it counts again
    // for the same racer is decided by `addCollisionItem`.
    item.used = !rules.reusable;
    if (item.armatureWrapper) item.armatureWrapper->gotoAndPlay("hit");
    if (racer.isUser()) {
        if (item.kind == ItemKind::Coin) dispatch(COIN_COLLECTED);
        _play(rules.sound);
    }

    if (item.kind == ItemKind::Boost) racer.boost();
    // Boosts and coins end here. Hay, holes and oil go on: a hole takes a speed of 5 down to 4.3.
    if (rules.speedChange == 0) return;
    racer.setSpeed(racer.speed() + rules.speedChange);
    racer.decelerate();
    if (standsInLane(racer)) racer.shake();
}

void MoveManager::_separateCars() {
    for (auto earlier = _soapBoxesItems.begin(); earlier != _soapBoxesItems.end(); ++earlier) {
        for (auto later = earlier + 1; later != _soapBoxesItems.end(); ++later) {
            MoveItem* front = earlier->get();
            MoveItem* rear = later->get();
            if (front->racer->lane != rear->racer->lane || !front->carRect.intersects(rear->carRect)) continue;
            // The car further to the right is the front one; with equal left edges the earlier in
            // the list is.
            if (front->carRect.left() < rear->carRect.left()) std::swap(front, rear);
            _play(BUMP_SOUND);
            // Puts the rear car's right edge on the front car's left edge: with that edge at 200
            // and a width of 50, x becomes 175 and the box ends at 200.
            rear->racer->setX(front->carRect.left() - rear->carRect.width / 2);
            rear->racer->setSpeed(front->racer->speed());
        }
    }
}

void MoveManager::moveLaneRequest(SoapBox& racer, LaneMove move) {
    if (racer.jumping() || !isLane(laneAfter(racer.lane, move))) return;
    const auto entry = std::ranges::find(_soapBoxesItems, &racer, [](const auto& each) { return each->racer.get(); });
    if (entry == _soapBoxesItems.end()) return;
    // A request can come between two collision checks, so the boxes are brought up to date before
    // neighbours are compared.
    for (const auto& each : _soapBoxesItems) each->placeBoxes();

    std::vector<SoapBox*> moving;
    // All move or none does: on refusal `moving` may already hold some racers, but no lane has
    // been changed yet.
    if (!_canMove(**entry, move, moving)) {
        racer.shake();
        return _play("collision_side");
    }
    for (SoapBox* each : moving) {
        each->lane = laneAfter(each->lane, move);
        each->moveToY(racerY(each->lane));
    }
}

/// Adds the racer to `moving`, after all those that it would push.
bool MoveManager::_canMove(const MoveItem& entry, LaneMove move, std::vector<SoapBox*>& moving) const {
    const int target = laneAfter(entry.racer->lane, move);
    // A racer at the road's edge or in the air cannot be pushed, which also stops everyone pushing
    // it. Each push goes one lane further the same way, so the recursion ends at the edge at the
    // latest.
    if (!isLane(target) || entry.racer->jumping()) return false;
    for (const auto& other : _soapBoxesItems) {
        const bool inTheWay = other->racer->lane == target && levelWith(other->carRect, entry.carRect);
        if (inTheWay && !_canMove(*other, move, moving)) return false;
    }
    // Two racers may both push a third, which still moves only one lane.
    if (std::ranges::find(moving, entry.racer.get()) == moving.end()) moving.push_back(entry.racer.get());
    return true;
}

void MoveManager::_dispose() {
    _soapBoxesItems.clear();
    // The list is emptied before its items are disposed, so a call back into the manager meanwhile
    // finds no half-disposed items.
    for (const auto& item : std::exchange(_items, {})) item->dispose();
    container = {};
    EventDispatcher::_dispose();
}

}  // namespace game::race
