#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/picture.h"

namespace platform {

inline constexpr int MAX_PICTURE_SIDE = 4096;

/// Throws an `Error` that names `fileName` when the bytes are no PNG, or a side is longer than `MAX_PICTURE_SIDE`.
Picture decodePng(std::span<const uint8_t> bytes, std::string_view fileName);
/// `chunks` are texts to carry along, each under a four-letter name. Favours speed over size.
std::vector<uint8_t> encodePng(const Picture& picture, const std::map<std::string, std::string>& chunks = {});
std::optional<std::string_view> findPngChunk(std::span<const uint8_t> bytes, std::string_view name);

}  // namespace platform
