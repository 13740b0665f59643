#pragma once

#include "game/screens/race/move_item.h"

namespace game::race {

/// The referee: it decides what the racers run into, who may change lanes, and what is drawn over what.
/// Besides its own event it sends `PLAY_SOUND`.
class MoveManager : public EventDispatcher {
public:
    static constexpr EventType<> COIN_COLLECTED{"onCoinCollected"};
    /// Asked for in every frame in which two cars of one lane touch.
    static constexpr const char* BUMP_SOUND = "collision_front";

    /// The current race's. After that one has been disposed of, a new and empty one.
    static MoveManager& inst();

    /// Shows the item on top of `container`.
    void registerItem(std::shared_ptr<MoveItem> item);
    /// Disposes of a registered item.
    void unregisterItem(MoveItem& item);
    const std::vector<std::shared_ptr<MoveItem>>& items() const { return _items; }

    void updateZOrder();
    /// One frame of collisions, before the racers move.
    void checkCollision();
    /// Moves the racer over, pushing any that are in its way, or shakes it when one of them cannot give way.
    void moveLaneRequest(SoapBox& racer, LaneMove move);

    Weak<Container> container;

protected:
    void _dispose() override;

private:
    void _meetTrackItems(MoveItem& entry);
    void _hit(SoapBox& racer, MoveItem& item);
    void _separateCars();
    bool _canMove(const MoveItem& entry, LaneMove move, std::vector<SoapBox*>& moving) const;
    void _play(const std::string& sound) { dispatch(ApplicationStatics::PLAY_SOUND, sound); }

    std::vector<std::shared_ptr<MoveItem>> _items;
    std::vector<std::shared_ptr<MoveItem>> _soapBoxesItems;
};

}  // namespace game::race
