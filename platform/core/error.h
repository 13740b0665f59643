#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace platform {

/// Something that the caller cannot go on from. Its message is one line, and names the file when there is one.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace platform
