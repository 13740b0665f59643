/*
 * Fetches a page, lays it out in the background, and repeats the layout as long as it asks for
 * files that may still be fetched. _init gets the HTML, _layOut works on a copy of the source, and
 * _onLaidOut either fetches what was missing or hands the page over. _source.files grows with each
 * round, which brings the rounds to an end.
 */
#include "platform/web/page_loader.h"

#include "platform/core/background.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/services/http.h"

namespace platform {

bool withinReach(const Url& page, const Url& target) {
    if (!page.sameOrigin(target)) return false;
    if (!page.isFile() || liesWithin(page.path.parent_path(), target.path)) return true;
    log::error("ERROR : PageLoader : withinReach > {} names {}, which lies outside its folder, and was refused",
               page.address, target.address);
    return false;
}

void PageLoader::_init() {
    _fetch(_source.url, [this](const Fetched& page) {
        // The callback may let go of the loader, and this keeps it alive until the function
        // returns.
        const auto kept = keepAlive();
        if (!page.error.empty()) return _failed(page.error);
        // After a redirection, relative addresses have to resolve against where the page really
        // came from.
        _source.url = Url::parse(page.address).value_or(_source.url);
        _source.html = page.bytes;
        _layOut();
    });
}

PageLoader::Fetched PageLoader::_read(const Url& url) {
    try {
        // The size is checked before reading, so a huge file never reaches memory.
        if (isFile(url.path) && std::filesystem::file_size(url.path) > MAX_FILE_BYTES)
            throw Error("{} is too large", url.path.string());
        return {.address = url.address, .bytes = readText(url.path)};
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
}

// Files are read on the background thread and anything else goes through Http; both report through
// the same Fetched, with error empty on success.
void PageLoader::_fetch(const Url& url, std::function<void(const Fetched&)> done) {
    if (url.isFile()) return Background::inst().run(this, std::bind_front(_read, url), std::move(done));
    Http::inst().send(
        this, {.url = url.address, .maxBytes = MAX_FILE_BYTES}, [done = std::move(done)](const HttpResponse& response) {
            if (response.ok()) return done({.address = response.url, .bytes = response.body});
            done({.error = response.error.empty() ? fmt::format("status {}", response.status) : response.error});
        });
}

void PageLoader::_layOut() {
    Background::inst().run(
        this,
        [source = _source, viewport = _viewport, font = makePageFont()] { return layOutPage(source, viewport, *font); },
        [this](Page page) { _onLaidOut(std::move(page)); });
}

// Only laying a page out tells what else it needs. It is laid out again when all of that has come or failed.
void PageLoader::_onLaidOut(Page page) {
    const auto kept = keepAlive();
    for (const std::string& address : page.missing) {
        const auto url = Url::parse(address);
        // What is skipped here stays missing, and the page is shown without it.
        if (!url || !withinReach(_source.url, *url) || _source.files.size() == MAX_FILES) continue;
        // Claims a place among the 16 at once. A failed fetch leaves the entry empty, but it then
        // counts as present, so the next layout does not ask for it again.
        _source.files[address] = "";
        ++_filesAwaited;
        _fetch(*url, [this, address](const Fetched& file) {
            _source.files[address] = file.bytes;
            // Only the last arrival starts a layout: three files cost one more round, not three.
            if (--_filesAwaited == 0) _layOut();
        });
    }
    if (_filesAwaited == 0) _loaded(_source.url, std::move(page));
}

}  // namespace platform
