/*
 * Builds skeletal animations from a factory's descriptor item, finds them by armature name, and
 * disposes of them together with their factory.
 */
#include "framework/sprites/armature_wrapper.h"

#include <algorithm>

namespace framework {

std::shared_ptr<ArmatureWrapper> ArmatureWrapper::build(const std::shared_ptr<BonesFactory>& bonesFactory,
                                                        std::string_view armatureName, Clock& clock) {
    const auto armature = bonesFactory->buildArmature(armatureName);
    if (!armature) return nullptr;
    const auto item = bonesFactory->bonesData();
    armature->userData = item;

    auto wrapper = make<ArmatureWrapper>(armature, bonesFactory);
    wrapper->sp()->setVisible(!item->hidden);
    // The display scale is the item's scale divided by the factory's pixel scale: an item scale of
    // 1 at pixel scale 2 gives 0.5.
    wrapper->sp()->setScale(item->scale / bonesFactory->pixelScale());
    wrapper->sp()->setPosition(item->x, item->y);
    if (item->addToJuggler) clock.add(wrapper);
    if (!item->motion.empty()) wrapper->gotoAndPlay(item->motion);
    wrapper->stop();
    return wrapper;
}

void ArmatureWrapper::stop() {
    // The step of zero seconds comes before the halt, so that a movement chosen just before, as in
    // `build`, shows its first pose without time passing.
    _armature->advanceTime(0);
    _armature->stop();
}

void ArmatureWrapper::_dispose() {
    _armature->dispose();
    factory->dispose();
    Container::_dispose();
}

std::shared_ptr<ArmatureWrapper> findArmature(const ArmatureWrappers& wrappers, std::string_view name) {
    const auto found =
        std::ranges::find_if(wrappers, [&](const auto& each) { return each->armature().name() == name; });
    return found == wrappers.end() ? nullptr : *found;
}

}  // namespace framework
