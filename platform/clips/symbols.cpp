/*
 * Finds symbols by name, in memory or in their files, and builds clips from them. `_create`
 * chooses the class and `build` gives the clip its timeline, which comes back to `create` for each
 * nested part, so one call makes the whole tree.
 */
#include "platform/clips/symbols.h"

#include "platform/clips/timeline.h"
#include "platform/core/error.h"
#include "platform/rig/rig_file.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

/// Deeper than any real symbol: one that contains itself stops here.
constexpr int MAX_NESTING = 16;

std::shared_ptr<const Rig> readSymbol(std::string_view name) {
    // A name with a slash is not looked for among the files; such a symbol can only come from
    // `define`.
    if (name.find('/') != std::string_view::npos) return nullptr;
    const auto path = shippedAsset(fmt::format("{}{}.xml", SYMBOL_FOLDER, name));
    if (!isFile(path)) return nullptr;

    RigFile file = readRigFile(readText(path), path.string());
    if (file.rigs.size() != 1 || file.rigs[0].movements.size() > 1) throw Error("{}: not a symbol", path.string());
    // `Timeline::movement` takes the first movement without asking, so there has to be one.
    if (file.rigs[0].movements.empty()) file.rigs[0].movements.emplace_back();
    return std::make_shared<const Rig>(std::move(file.rigs[0]));
}

// Counts one level of nesting for as long as it lives, so that a throw from deep inside also
// brings the count back.
class Deeper {
public:
    explicit Deeper(int& depth) : _depth(++depth) {}
    ~Deeper() { --_depth; }

private:
    int& _depth;
};

}  // namespace

Symbols::Symbols() { registerClass<SimpleButton>("SimpleButton"); }

bool Symbols::has(std::string_view name) { return _find(name) != nullptr; }

void Symbols::build(Clip& clip, std::string_view name) {
    auto symbol = _find(name);
    if (!symbol) throw Error("there is no symbol {}{}.xml", SYMBOL_FOLDER, name);
    const Deeper deeper(_nesting);
    // The outermost build counts as 1, so 16 levels pass and the 17th throws.
    if (_nesting > MAX_NESTING) throw Error("{}{}.xml: the symbol contains itself", SYMBOL_FOLDER, name);
    clip._start(std::make_unique<Timeline>(std::move(symbol), clip));
}

void Symbols::define(Rig rig) {
    if (rig.movements.empty()) rig.movements.emplace_back();
    // Copied first, because the rig is moved away in the next statement. A second definition
    // replaces the first, while clips already made keep the rig they hold.
    const std::string name = rig.name;
    _symbols[name] = std::make_shared<const Rig>(std::move(rig));
}

std::shared_ptr<SymbolPicture> Symbols::picture(const std::string& stem) {
    // Held weakly: shapes that live at the same time share a picture, and once the last has let
    // go, the next request makes a new one.
    std::weak_ptr<SymbolPicture>& known = _pictures[stem];
    auto picture = known.lock();
    if (!picture) known = picture = std::make_shared<SymbolPicture>(stem);
    return picture;
}

std::shared_ptr<const Rig> Symbols::_find(std::string_view name) {
    if (const auto known = _symbols.find(name); known != _symbols.end()) return known->second;
    // A null is stored too, so a missing symbol is not sought again, though `define` can still
    // supply it. A malformed one throws before anything is stored.
    return _symbols[std::string(name)] = readSymbol(name);
}

std::shared_ptr<Clip> Symbols::_create(std::string_view name) {
    const auto symbol = _find(name);
    if (!symbol) return nullptr;

    // A symbol without a class name may go unregistered and becomes a plain `Clip`; one that names
    // a class must find it.
    const auto registered = _classes.find(symbol->className.empty() ? symbol->name : symbol->className);
    if (registered == _classes.end() && !symbol->className.empty()) {
        throw Error("{}{}.xml: there is no class {}", SYMBOL_FOLDER, name, symbol->className);
    }
    auto clip = registered == _classes.end() ? std::make_shared<Clip>() : registered->second();
    build(*clip, name);
    return clip;
}

}  // namespace platform
