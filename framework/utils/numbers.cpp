/*
 * Reads numbers from text and fits them to whole values, with `takeNumber` leaving the unread rest
 * for its caller to judge.
 */
#include "framework/utils/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace framework {
namespace {

constexpr const char* BLANKS = " \t\r\n";

/// Leaves in `text` what follows the number.
double takeNumber(std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    const size_t length = end - text.c_str();
    text.erase(0, length);
    // The length tells "abc", where nothing was read, from a true "0".
    return length == 0 ? NAN : number;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::string rest(text);
    return takeNumber(rest);
}

double wholeTextNumber(std::string_view text) {
    if (text.find_first_not_of(BLANKS) == std::string_view::npos) return 0;
    std::string rest(text);
    const double number = takeNumber(rest);
    return rest.find_first_not_of(BLANKS) == std::string::npos ? number : NAN;
}

uint32_t wrapTo32Bits(double number) {
    // The remainder fits a signed 64-bit integer, through which negatives wrap: -1 becomes
    // 0xFFFFFFFF.
    return std::isfinite(number) ? static_cast<uint32_t>(static_cast<int64_t>(std::fmod(number, 0x1p32))) : 0;
}

// -2.5 gives -2, where `std::round` gives -3.
double roundHalfUp(double number) { return std::floor(number + 0.5); }

}  // namespace framework
