#pragma once

#include <pugixml.hpp>

#include "platform/core/geometry.h"
#include "tools/bake/jobs.h"

namespace bake {

/// Turns every data-shade and data-outline beneath `element` into plain SVG.
void applyEffects(pugi::xml_node element);
/// A new child group that shows only inside `box`.
pugi::xml_node clippedGroup(pugi::xml_node parent, const Rect& box);

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
std::vector<double> numbersIn(const std::string& text);

}  // namespace bake
