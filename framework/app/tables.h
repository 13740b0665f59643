#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/prelude.h"
#include "platform/audio/sound.h"
#include "platform/display/texture_atlas.h"

namespace framework {

template <class T>
using ById = std::map<std::string, T, std::less<>>;

using Atlases = ById<std::shared_ptr<TextureAtlas>>;
using SoundTable = ById<std::shared_ptr<const Sound>>;
/// The file of each looping sound.
using LoopTable = ById<std::string>;

/// The table's entry, or an empty one.
template <class T>
T entryOf(const ById<T>& table, std::string_view id) {
    const auto found = table.find(id);
    return found == table.end() ? T{} : found->second;
}

}  // namespace framework
