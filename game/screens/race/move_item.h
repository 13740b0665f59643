#pragma once

#include "game/screens/race/soapbox/soap_box.h"

namespace game::race {

/// What can lie on the road.
enum class ItemKind { Jump, Hay, Hole, Oil, Boost, Coin };

struct ItemRules {
    const char* id;
    double raisedBy;     ///< above its lane's row
    double speedChange;  ///< added to the speed of a racer that meets it
    bool reusable;       ///< when false, the first racer to meet it uses it up
    bool variesByTrack;  ///< its art's name ends in the track's number
    const char* sound;   ///< heard when the player meets it
};

const ItemRules& rulesOf(ItemKind kind);

/// A racer or a thing on the road, with its collision boxes. It owns what shows it.
class MoveItem : public Object {
public:
    explicit MoveItem(std::shared_ptr<SoapBox> soapBox, bool showBoxes = ApplicationStatics::SHOW_COLLISION_BOXES);
    /// `animation` is the one whose display `display` is, or null for a plain picture.
    MoveItem(ItemKind kind, std::shared_ptr<Node> display, std::shared_ptr<ArmatureWrapper> animation,
             bool showBoxes = ApplicationStatics::SHOW_COLLISION_BOXES);

    /// "soapBox", or that of its kind.
    std::string_view id() const { return racer ? ApplicationStatics::SOAP_BOX : rulesOf(kind).id; }
    /// Things with a greater depth are drawn over the others.
    double depth() const { return racer ? racer->jumpingY() : item->y(); }

    /// Moves the boxes to where the item is now.
    void placeBoxes();

    const std::shared_ptr<Node> item;
    const std::shared_ptr<SoapBox> racer;  ///< null for a thing on the road
    const std::shared_ptr<ArmatureWrapper> armatureWrapper;
    const ItemKind kind = ItemKind::Jump;  ///< means nothing for a racer

    Rect rect;
    Rect carRect;       ///< of a racer; it stays on the ground during a jump
    bool used = false;  ///< it acts on nobody any more

protected:
    void _dispose() override;

private:
    void _showBox(Quad* box, const Rect& place) const;

    std::shared_ptr<Quad> _collisionBox;
    std::shared_ptr<Quad> _carCollisionBox;
};

}  // namespace game::race
