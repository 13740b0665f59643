#pragma once

#include "framework/sprites/bones_factory.h"
#include "platform/core/clock.h"

namespace framework {

/// A skeletal animation as the screens hold it. The wrapper is never drawn: what goes into the display tree is `sp`.
class ArmatureWrapper : public Container, public Animatable {
public:
    static constexpr EventType<std::string> ANIM_COMPLETE = Armature::COMPLETE;

    ArmatureWrapper(std::shared_ptr<Armature> armature, std::shared_ptr<BonesFactory> bonesFactory)
        : factory(std::move(bonesFactory)), _armature(std::move(armature)) {}

    /// Builds the armature `armatureName` as its descriptor item asks: placed, scaled, perhaps hidden, perhaps on the
    /// clock, and standing in the first pose of its motion. Null when the factory has no such armature.
    static std::shared_ptr<ArmatureWrapper> build(const std::shared_ptr<BonesFactory>& bonesFactory,
                                                  std::string_view armatureName, Clock& clock);

    Armature& armature() const { return *_armature; }
    const std::shared_ptr<Container>& sp() const { return _armature->display(); }

    /// A negative time leaves it to the movement.
    void gotoAndPlay(std::string_view movement, double fadeIn = -1, double duration = -1) {
        _armature->gotoAndPlay(movement, fadeIn, duration);
    }
    void play() { _armature->play(); }
    /// Holds the current pose.
    void stop();
    std::string_view movementID() const { return _armature->movementID(); }
    void advanceTime(double seconds) override { _armature->advanceTime(seconds); }

    // Those of `sp`.
    double x() const { return sp()->x(); }
    double y() const { return sp()->y(); }
    void setX(double x) { sp()->setX(x); }
    void setY(double y) { sp()->setY(y); }
    double width() const { return sp()->width(); }
    double height() const { return sp()->height(); }

    /// Shared with every copy, and disposed with the first of them.
    const std::shared_ptr<BonesFactory> factory;

protected:
    void _dispose() override;

private:
    std::shared_ptr<Armature> _armature;
};

using ArmatureWrappers = std::vector<std::shared_ptr<ArmatureWrapper>>;
/// The first whose armature has that name, or null.
std::shared_ptr<ArmatureWrapper> findArmature(const ArmatureWrappers& wrappers, std::string_view name);

}  // namespace framework
