/*
 * Takes addresses apart with the URL parser of libcurl. `parse` and `resolve` both lead to
 * `follow`, which feeds one or more texts into a single handle and then reads the parts back.
 */
#include "platform/services/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

std::string partOf(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    // A part that the address lacks is reported as an error, and becomes an empty string.
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) return "";
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

/// Each address is read relative to the one before it.
std::optional<Url> follow(std::initializer_list<std::string> addresses) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    for (const std::string& address : addresses) {
        if (curl_url_set(handle.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK)
            return std::nullopt;
    }
    // The port is filled in from the scheme: an https address without one gets 443, and so matches
    // one that spells it out in `sameOrigin`.
    Url url{.scheme = partOf(handle.get(), CURLUPART_SCHEME),
            .host = partOf(handle.get(), CURLUPART_HOST),
            .port = partOf(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT),
            .path = partOf(handle.get(), CURLUPART_PATH, CURLU_URLDECODE),
            .fragment = partOf(handle.get(), CURLUPART_FRAGMENT, CURLU_URLDECODE)};
    std::ranges::transform(url.host, url.host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Done after the fragment was read. `address` then ends without one, which lets `resolve`
    // append a new one directly.
    curl_url_set(handle.get(), CURLUPART_FRAGMENT, nullptr, 0);
    url.address = partOf(handle.get(), CURLUPART_URL);
    return url;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) { return follow({text}); }

std::optional<Url> Url::resolve(const std::string& link) const {
    // The library would take a bare fragment for a file name.
    return link.empty() || link.starts_with('#') ? parse(address + link) : follow({address, link});
}

}  // namespace platform
