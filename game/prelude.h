#pragma once

#include "framework/prelude.h"

/// Each layer speaks the words of the ones beneath it without a prefix.
namespace game {
using namespace framework;
}
