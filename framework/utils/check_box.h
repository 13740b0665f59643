/*
 * Declares a toggle that keeps no flag of its own: the visibility of its cross is the state.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/display/container.h"

namespace framework {

/// The layout tool's check box, centred on its origin.
class CheckBox : public Container {
public:
    struct Toggled {
        // The state after the flip.
        bool state;
        int id;
    };
    static constexpr EventType<Toggled> CLICK{"onClick"};

    explicit CheckBox(double size, int id = -1, bool state = true);

    int id() const { return _id; }
    bool state() const { return _cross->visible(); }
    // Needs `_cross`, so the constructor builds the cross before it calls this.
    void setState(bool state) { _cross->setVisible(state); }
    void enable(bool on) { setTouchable(on); }

private:
    int _id;
    std::shared_ptr<Container> _cross;
};

}  // namespace framework
