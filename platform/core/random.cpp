#include "platform/core/random.h"

#include <random>

#include "platform/core/singletons.h"

namespace platform {
namespace {

struct RandomSource {
    std::mt19937_64 engine{std::random_device{}()};
};

}  // namespace

void seedRandom(uint64_t seed) { singleton<RandomSource>().engine.seed(seed); }

double randomReal() {
    // The top 53 bits, by hand: the standard distributions differ from one library to the next.
    return static_cast<double>(singleton<RandomSource>().engine() >> 11) * 0x1p-53;
}

}  // namespace platform
