#pragma once

#include "game/screens/make/nativelayer/racks/part_icon.h"

namespace game::workshop {

/// The shelf of one kind of part, filled with those that the current character may use.
/// A *part index* counts within the kind; a *position* counts along the shelf, which leaves out other characters'
/// parts.
class Rack : public Clip {
public:
    Rack(Clock& clock, const char* kind) : _juggler(clock), _id(kind) {}

    std::string_view id() const { return _id; }
    /// Of the shelf alone.
    double startWidth() const { return _startWidth; }

    /// The part that is shown at that point of the stage or, with `lockedToo`, padlocked there.
    virtual Part* getIntersectionObject(Point global, bool lockedToo = false);
    /// Whether the point is in the shelf's window or, when not `strict`, near enough to go on dragging it.
    bool isIntersection(Point global, bool strict = true) const;
    /// Slides a shelf that is too long for its window, by logical units.
    void moveIcons(double movement);

    Part* getPartByIndex(int position) const;
    /// -1 for a part that is not on the shelf.
    int getIndexByPartIndex(int partIndex) const;
    Point getPartTrueGlobalPointByIndex(int position) const;
    bool isPartPriceTagged(int partIndex) const;

    void hidePart(int partIndex) { _withIcon(partIndex, &PartIcon::hide); }
    void showPart(int partIndex) { _withIcon(partIndex, &PartIcon::show); }
    void highlightPart(int partIndex) { _withIcon(partIndex, &PartIcon::highlight); }
    void showAllParts();
    /// Applies the padlocks and price tags again.
    void update();

protected:
    void _init() override;
    /// The candidate for the shelf's `n`th pass; null ends the shelf.
    virtual std::shared_ptr<Part> _makePart(int n);

    Clock& _juggler;
    std::vector<std::shared_ptr<PartIcon>> _parts;

private:
    void _instantiateParts();
    void _displayParts(double spacing);
    void _withIcon(int partIndex, void (PartIcon::*act)()) const;

    std::string_view _id;
    std::shared_ptr<Node> _window;
    std::shared_ptr<Container> _strip;
    double _startX = 0;
    double _startWidth = 0;
    double _iconXMovement = 0;
};

/// Five cans in the current character's colours, of which the one touched last is marked.
class PaintCanRack : public Rack {
public:
    explicit PaintCanRack(Clock& clock) : Rack(clock, ApplicationStatics::CAR_PART_PAINT_CANS) {}
    Part* getIntersectionObject(Point global, bool lockedToo) override;

protected:
    std::shared_ptr<Part> _makePart(int n) override;
};

// These differ only in their kind, and in the symbol of the same name.
using BodyRack = Rack;
using StickerRack = Rack;
using AccessoryRack = Rack;
using WheelRack = Rack;

}  // namespace game::workshop
