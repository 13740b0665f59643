#pragma once

#include "game/data/application_statics.h"
#include "platform/clips/clip.h"
#include "platform/core/clock.h"

namespace game::workshop {

struct LockPoint;

/// Something that the child handles in the workshop: a numbered symbol of its kind, in art units.
class Part : public Clip {
public:
    static constexpr int UNTINTED = -1;

    /// Its kind: "wheels", "stickers" and so on.
    std::string_view id() const { return _id; }
    /// Within its kind, from 0.
    virtual int index() const { return _index; }

    const CatalogueRow& data() const { return _data; }
    void parseData(const CatalogueRow& row) { _data = row; }
    int coinsUnlocked() const { return _data.coinsUnlocked; }
    double weight() const { return _data.weight; }
    bool rotatable() const { return _data.rotatable; }
    /// Those whose racks show it; none means everybody.
    std::vector<std::string_view> characters() const;

    void configure(Clock& clock) { _juggler = &clock; }
    /// Makes it a faint silhouette of that colour, or shows it as drawn again.
    void tintMe(int color);
    /// Where its origin is on the stage; nothing while it has no parent.
    std::optional<Point> trueGlobalPoint() const;
    /// Scales it so that its longer side measures `side`, whatever its rotation.
    void fitInto(double side);

    double speed() const { return _moveSpeed; }
    void setSpeed(double speed) { _moveSpeed = speed; }
    virtual void startMove(double speed) { setSpeed(speed); }
    virtual void stopMove() {}

    /// The one of its car that it is snapped to, if any.
    LockPoint* lockPoint = nullptr;

protected:
    Part(const char* className, const char* kind) : _className(className), _id(kind) {}
    void _init() override;

    Weak<Clock> _juggler;

private:
    std::string_view _className;
    std::string_view _id;
    int _index = -1;
    CatalogueRow _data;
    double _moveSpeed = 1;
};

/// "Wheel" for "wheels", and so on.
const char* partClassName(std::string_view kind);
/// The part of that kind and index, with its catalogue row; null when there is no such symbol or row.
std::shared_ptr<Part> makePart(std::string_view kind, int index);
/// The number at the end of a symbol's name, less one; -1 when nothing follows `stem`.
int indexInName(std::string_view symbolName, std::string_view stem);

}  // namespace game::workshop
