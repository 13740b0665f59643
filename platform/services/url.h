#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// An absolute address, taken apart.
struct Url {
    /// Nothing when the text is not an absolute address.
    static std::optional<Url> parse(const std::string& text);
    /// Where a link on the page at this address leads.
    std::optional<Url> resolve(const std::string& link) const;

    bool isFile() const { return scheme == "file"; }
    /// The same scheme, host and port.
    bool sameOrigin(const Url& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }

    std::string address;  ///< all of it but the fragment
    std::string scheme;
    std::string host;  ///< in lower case
    std::string port;
    std::filesystem::path path;  ///< with its escapes undone
    std::string fragment;
};

}  // namespace platform
