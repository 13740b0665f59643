#pragma once

#include "framework/screendata/display_items.h"
#include "platform/skeleton/armature_factory.h"

namespace framework {

/// An armature factory that remembers the descriptor item that it was made for.
class BonesFactory : public ArmatureFactory {
public:
    explicit BonesFactory(std::shared_ptr<const SkeletalAnimData> item) : _item(std::move(item)) {}

    /// Null once the factory is disposed.
    const std::shared_ptr<const SkeletalAnimData>& bonesData() const { return _item; }

protected:
    void _dispose() override {
        _item.reset();
        ArmatureFactory::_dispose();
    }

private:
    std::shared_ptr<const SkeletalAnimData> _item;
};

}  // namespace framework
