#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The diagnostic log: one line for each entry, on standard error. Any thread may write to it.
namespace platform::log {

enum class Level { Info, Error };

void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something went wrong, and the program goes on.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps a copy of everything that is logged while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    /// How many lines contain the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

private:
    friend void write(Level, std::string_view);
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

}  // namespace platform::log
