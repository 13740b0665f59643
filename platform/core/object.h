#pragma once

#include <memory>
#include <utility>

namespace platform {

template <class T>
class Weak;

/// The base of everything that listens, is listened to, moves on a clock or is shown.
///
/// An object is *gone* once it has been disposed or destroyed. Listeners, tweens, delayed calls, clocks and `Weak`
/// links all let go of an object that is gone, so nothing has to be unsubscribed by hand. Objects are usually made by
/// `make` and then outlive any call that the platform is making into them; a plain member works too, without that
/// promise.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_alive = false; }

    /// Detaches the object and releases what it holds. A second call does nothing.
    void dispose();
    bool disposed() const { return !*_alive; }

    /// Keeps the object in memory for as long as the result is held. Empty for an object that `make` did not make.
    [[nodiscard]] std::shared_ptr<Object> keepAlive() { return weak_from_this().lock(); }

protected:
    /// The second half of construction, run by `make`. Virtual calls and `share` work from here on.
    virtual void _init() {}
    /// The work of `dispose`, run once. An override releases its own things and calls its base last.
    virtual void _dispose() {}

private:
    template <class T>
    friend class Weak;
    friend class Singletons;
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&...);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Constructs an object and runs its `_init`.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object)._init();
    return object;
}

/// Another owning pointer to an object that `make` made.
template <class T>
std::shared_ptr<T> share(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// A link that does not own, and reads as null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _alive(object ? static_cast<const Object*>(object)->_alive : nullptr) {}
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get()) {}

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace platform
