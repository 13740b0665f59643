#pragma once

#include "game/screens/common/part.h"

namespace game::workshop {

/// One slot of a rack: its part, shown or as a silhouette, and perhaps a padlock, a price tag or an indicator.
class PartIcon : public Clip {
public:
    /// Fits the part into the slot.
    void addPart(std::shared_ptr<Part> part);
    Part& part() const { return *_part; }

    bool partShown() const { return !_part->flatColor(); }
    bool locked() const { return _padlock->parent() != nullptr; }
    bool priceTagged() const { return _priceTag->parent() != nullptr; }
    bool isAt(Point global) const { return base->globalBounds().contains(global); }

    /// A part that cannot be had gets its padlock too.
    void hide();
    /// Does nothing for a body that has not been won.
    void show();
    void showPriceTag() { addChild(_priceTag); }
    void hidePriceTag() { _priceTag->removeFromParent(); }
    /// Draws the eye to it for a few seconds.
    void highlight();
    /// Brings the padlock and the price tag up to date with the save data.
    void applyLock();

protected:
    void _init() override;

private:
    bool _outOfReach() const;

    std::shared_ptr<Node> base;
    std::shared_ptr<Part> _part;
    std::shared_ptr<Node> _padlock;
    std::shared_ptr<Node> _priceTag;
};

}  // namespace game::workshop
