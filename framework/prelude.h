#pragma once

namespace platform {}

/// Each layer speaks the words of the one beneath it without a prefix.
namespace framework {
using namespace platform;
}
