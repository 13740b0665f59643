#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/clips/clip.h"
#include "platform/core/singletons.h"

namespace platform {

struct Rig;
class SymbolPicture;

/// The library of the symbols that the build made, and of the classes that bring them to life.
/// A symbol's pictures are loaded when they are first drawn, and released with the last clip that shows them.
class Symbols {
public:
    static Symbols& inst() { return singleton<Symbols>(); }
    Symbols();

    /// Symbols that have this class name, or no class name and this as their own name, are made as `T(args...)`.
    template <class T, class... Args>
    void registerClass(const std::string& className, Args... args) {
        _classes[className] = [args...] { return std::make_shared<T>(args...); };
    }

    bool has(std::string_view name);
    /// An instance of the symbol's class; null when there is no such symbol, or it is not a `T`.
    /// Throws an `Error` that names the file when the symbol is malformed.
    template <class T = Clip>
    std::shared_ptr<T> create(std::string_view name) {
        return std::dynamic_pointer_cast<T>(_create(name));
    }
    /// Gives a newly constructed clip the symbol's children and runs its `_init`. Throws when there is no such symbol.
    void build(Clip& clip, std::string_view name);

    /// Adds a symbol that has no file.
    void define(Rig rig);
    std::shared_ptr<SymbolPicture> picture(const std::string& stem);

private:
    std::shared_ptr<const Rig> _find(std::string_view name);
    std::shared_ptr<Clip> _create(std::string_view name);

    std::map<std::string, std::function<std::shared_ptr<Clip>()>, std::less<>> _classes;
    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> _symbols;
    std::map<std::string, std::weak_ptr<SymbolPicture>> _pictures;
    int _nesting = 0;
};

/// An instance of the symbol as a `T` constructed from `args`, whatever class the symbol names:
/// `makeSymbol<MenuPopup>("MenuPopup", width, height)`.
template <class T = Clip, class... Args>
std::shared_ptr<T> makeSymbol(std::string_view name, Args&&... args) {
    auto clip = std::make_shared<T>(std::forward<Args>(args)...);
    Symbols::inst().build(*clip, name);
    return clip;
}

}  // namespace platform
