#pragma once

#include <cstdint>
#include <string_view>

#include "framework/prelude.h"

namespace framework {

// How descriptors read numbers. Hexadecimal ones begin with "0x".

/// The real with which the text begins; NaN when there is none.
double leadingNumber(std::string_view text);
/// The whole text as a number: 0 when it is blank, NaN when it is anything but a number.
double wholeTextNumber(std::string_view text);
/// Cut to a whole number and wrapped to 32 bits; NaN gives 0.
uint32_t wrapTo32Bits(double number);
inline int leadingInteger(std::string_view text) { return static_cast<int>(wrapTo32Bits(leadingNumber(text))); }
/// To the nearest whole number, halves upwards.
double roundHalfUp(double number);

}  // namespace framework
