#pragma once

#include <functional>

#include "platform/core/object.h"
#include "platform/storage/files.h"
#include "platform/web/page.h"

namespace platform {

/// Whether a page may lead to, or draw on, an address: a remote page only its own host, a local one only its own
/// folder. A local page that names a file outside its folder is a line in the log.
bool withinReach(const Url& page, const Url& target);

/// Fetches one page with its style sheets and pictures and lays it out, all beside the frame thread. Letting go of the
/// loader abandons the work.
class PageLoader : public Object {
public:
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;
    static constexpr size_t MAX_FILES = 16;

    /// `url` is where any redirections ended.
    using Loaded = std::function<void(const Url& url, Page page)>;
    using Failed = std::function<void(const std::string& reason)>;

    PageLoader(Url url, Size viewport, Loaded loaded, Failed failed)
        : _source{.url = std::move(url)}, _viewport(viewport), _loaded(std::move(loaded)), _failed(std::move(failed)) {}

protected:
    void _init() override;

private:
    struct Fetched {
        std::string address;
        std::string bytes;
        std::string error;
    };

    static Fetched _read(const Url& url);
    void _fetch(const Url& url, std::function<void(const Fetched&)> done);
    void _layOut();
    void _onLaidOut(Page page);

    PageSource _source;
    Size _viewport;
    Loaded _loaded;
    Failed _failed;
    int _filesAwaited = 0;
};

}  // namespace platform
