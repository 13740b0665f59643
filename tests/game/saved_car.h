#pragma once

#include <string>

namespace tests {

/// Stores a plain car and its picture at every size, as the workshop would. Call it before going to a screen that shows
/// cars.
void saveCar(int slot = 0, const std::string& character = "arvella", int body = 0, int wheel = 0);

}  // namespace tests
