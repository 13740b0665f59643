#pragma once

#include <optional>

#include "platform/core/error.h"
#include "tools/bake/jobs.h"

namespace bake {

/// One line of an .art file, with the lines beneath it, after loops and templates have been spelt out.
struct Statement {
    std::string where;  ///< file:line
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::vector<Statement> children;

    const std::string& keyword() const { return words.front(); }
    /// Fails when there are not that many.
    const std::string& word(size_t index) const;
    bool flag(std::string_view name) const;
    std::string option(const std::string& name, const std::string& otherwise = "") const;
    double number(const std::string& name, double otherwise) const;
    /// Exactly `count` numbers with commas between them; zeros when the option is not there.
    std::vector<double> numbers(const std::string& name, size_t count) const;
    double toNumber(const std::string& text) const;
    /// Fails for an option that is not among these.
    void allowOnly(std::string_view names) const;

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Error("{}: {}", where, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// `file`, and any that it includes, lie below `root`.
std::vector<Statement> readScript(const Path& root, const std::string& file);

/// Without empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);

}  // namespace bake
