#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"

namespace platform {

/// Owns one of each class that is reached through `singleton`, so that everything global ends with it, newest first.
/// The application has one; a test that needs no application makes its own. Only one exists at a time.
class Singletons {
public:
    Singletons();
    ~Singletons();
    Singletons(const Singletons&) = delete;
    Singletons& operator=(const Singletons&) = delete;

    /// The one instance, or null when nobody has asked for it yet or it has already ended. For destructors.
    template <class T>
    static T* find() {
        return static_cast<T*>(_find(typeid(T)));
    }

    /// Makes the one instance from these arguments, before anybody asks for it.
    template <class T, class... Args>
    static T& create(Args&&... args) {
        auto instance = std::make_shared<T>(std::forward<Args>(args)...);
        return install<T>(std::move(instance));
    }

    /// Takes `instance`, which may be of a derived class, as the one `T`. An object's `_init` is run here, where it can
    /// already reach itself through `singleton`.
    template <class T>
    static T& install(std::shared_ptr<T> instance) {
        T& installed = *instance;
        _add(typeid(T), std::move(instance));
        if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(installed)._init();
        return installed;
    }

    /// The one `T` that a floor above installed at start, for a service that a folder asks of one above it. Throws an
    /// `Error` when nothing installed it, so that a start that leaves it out fails at once instead of doing nothing.
    template <class T>
    static T& provided() {
        if (T* instance = find<T>()) return *instance;
        _missing(typeid(T));
    }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> instance;
    };

    static void* _find(const std::type_info& type);
    static void _add(const std::type_info& type, std::shared_ptr<void> instance);
    [[noreturn]] static void _missing(const std::type_info& type);

    std::vector<Entry> _entries;
};

/// The one `T`, made at first use: `static AppData& inst() { return singleton<AppData>(); }`.
template <class T>
T& singleton() {
    T* instance = Singletons::find<T>();
    return instance ? *instance : Singletons::create<T>();
}

}  // namespace platform
