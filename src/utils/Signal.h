#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "utils/Connection.h"

namespace tessaly {

// A typed notification list. The argument types are fixed by the template, so a dispatch with the
// wrong count or kind of arguments does not compile (a null pointer passes any pointer type).
//
// Listener identity decides duplicate registration and removal. A listener is one of:
//   add(object, &Class::method)  a member function bound to an object; identity is the pair
//                                (object address as passed, member-function pointer). The same
//                                method on another object is another listener.
//   add(&function)               a free or static function; identity is the function pointer.
//   add(key, callable)           any other callable (a lambda); identity is the pair (key, the
//                                callable's type). The key is an address the caller owns, usually
//                                `this`. Two lambda expressions are distinct types, so they never
//                                collide; the same lambda expression with the same key is the same
//                                listener whatever it captured.
// remove takes the same forms. The callable given to remove is only used for its type.
//
// Dispatch runs over the live list: listeners added during a pass are called in that pass, and a
// removal at or before the current position shifts the rest down, so the next one is skipped for
// this pass. Once-listeners are swept after a pass that completed; a throwing listener leaves the
// dispatch at once, without the sweep.
template <class... Args>
class Signal final {
    // A given argument passes when it converts to the declared type without narrowing, so an
    // integer takes no real and a pointer takes null or a derived pointer.
    template <class A, class G>
    static constexpr bool ACCEPTS = std::is_convertible_v<G, const A&> && requires { A{std::declval<G>()}; };

    template <class... Given>
    static constexpr bool acceptsAll() {
        if constexpr (sizeof...(Given) != sizeof...(Args)) {
            return false;
        } else {
            return (ACCEPTS<Args, Given> && ...);
        }
    }

public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // Connections made before a move follow the signal to its new place.
    Signal(Signal&& other) noexcept : _listeners(std::move(other._listeners)), _home(std::move(other._home)) {
        if (_home) *_home = this;
    }
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            _listeners = std::move(other._listeners);
            _home = std::move(other._home);
            if (_home) *_home = this;
        }
        return *this;
    }

    // As add and addOnce, for a listener that keeps the returned connection.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_v<Method, T*, const Args&...>
    [[nodiscard]] Connection connect(T* object, Method method) {
        return connection(subscribe(memberKey(object, method), bind(object, method), false));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_v<Method, T*, const Args&...>
    [[nodiscard]] Connection connectOnce(T* object, Method method) {
        return connection(subscribe(memberKey(object, method), bind(object, method), true));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_v<Method, T*, const Args&...>
    void add(T* object, Method method) { subscribe(memberKey(object, method), bind(object, method), false); }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_v<Method, T*, const Args&...>
    void addOnce(T* object, Method method) { subscribe(memberKey(object, method), bind(object, method), true); }

    template <class R, class... P>
        requires std::is_invocable_v<R (*)(P...), const Args&...>
    void add(R (*function)(P...)) { subscribe(functionKey(function), Call(function), false); }

    template <class R, class... P>
        requires std::is_invocable_v<R (*)(P...), const Args&...>
    void addOnce(R (*function)(P...)) { subscribe(functionKey(function), Call(function), true); }

    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_v<std::decay_t<F>&, const Args&...>
    void add(const void* key, F&& callable) {
        subscribe(callableKey<std::decay_t<F>>(key, callable), Call(std::forward<F>(callable)), false);
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_v<std::decay_t<F>&, const Args&...>
    void addOnce(const void* key, F&& callable) {
        subscribe(callableKey<std::decay_t<F>>(key, callable), Call(std::forward<F>(callable)), true);
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void remove(T* object, Method method) { unsubscribe(memberKey(object, method)); }

    template <class R, class... P>
    void remove(R (*function)(P...)) { unsubscribe(functionKey(function)); }

    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    void remove(const void* key, const F& callable) { unsubscribe(callableKey<std::decay_t<F>>(key, callable)); }

    void removeAll() { _listeners.reset(); }

    // Takes exactly the declared number of arguments, each convertible without narrowing.
    template <class... Given>
        requires(acceptsAll<Given...>())
    void dispatch(Given&&... given) {
        run(std::forward<Given>(given)...);
    }

    // 0 while there is no list.
    std::size_t numListeners() const { return _listeners ? _listeners->size() : 0; }

private:
    using Call = std::function<void(const Args&...)>;

    // Ends the one subscription it was made for, never a later one of the same listener.
    Connection connection(std::uint64_t id) {
        if (!_home) _home = std::make_shared<Signal*>(this);
        return Connection([home = std::weak_ptr<Signal*>(_home), id] {
            if (auto signal = home.lock()) (*signal)->unsubscribeId(id);
        });
    }
    using Target = std::array<unsigned char, 4 * sizeof(void*)>;

    struct Key {
        const void* owner = nullptr;  // bound object, caller's key, or null for a free function
        const void* kind = nullptr;   // one tag per pointer or callable type
        Target target{};              // bytes of the function or member pointer; unused for callables
        bool (*sameTarget)(const Target&, const Target&) = nullptr;

        bool operator==(const Key& other) const {
            return owner == other.owner && kind == other.kind &&
                   (sameTarget == nullptr || sameTarget(target, other.target));
        }
    };

    struct Listener {
        Key key;
        // Shared so that a listener which unsubscribes itself mid-call keeps running.
        std::shared_ptr<const Call> call;
        bool once = false;
        std::uint64_t id = 0;
    };

    template <class T>
    static inline constexpr char KIND_TAG = 0;

    template <class P>
    static bool samePointer(const Target& a, const Target& b) {
        P left;
        P right;
        std::memcpy(&left, a.data(), sizeof(P));
        std::memcpy(&right, b.data(), sizeof(P));
        return left == right;
    }

    template <class P>
    static Key pointerKey(const void* owner, P pointer) {
        static_assert(sizeof(P) <= sizeof(Target) && std::is_trivially_copyable_v<P>);
        Key key{owner, &KIND_TAG<P>, {}, &samePointer<P>};
        std::memcpy(key.target.data(), &pointer, sizeof(P));
        return key;
    }

    template <class T, class Method>
    static Key memberKey(T* object, Method method) {
        return pointerKey(static_cast<const void*>(object), method);
    }

    template <class R, class... P>
    static Key functionKey(R (*function)(P...)) { return pointerKey(nullptr, function); }

    template <class F>
    static Key callableKey(const void* key, const F& callable) {
        // Function pointers share one type per signature, so their value has to tell them apart.
        if constexpr (std::is_pointer_v<F>) {
            return pointerKey(key, callable);
        } else {
            return Key{key, &KIND_TAG<F>, {}, nullptr};
        }
    }

    template <class T, class Method>
    static Call bind(T* object, Method method) {
        return [object, method](const Args&... args) { std::invoke(method, object, args...); };
    }

    std::uint64_t subscribe(const Key& key, Call call, bool once) {
        if (!_listeners) _listeners.emplace();
        for (const Listener& listener : *_listeners) {
            if (listener.key == key) throw std::invalid_argument("Попытка добавить один и тот же обработчик сигнала.");
        }
        _listeners->push_back(Listener{key, std::make_shared<const Call>(std::move(call)), once, ++_lastId});
        return _lastId;
    }

    void unsubscribeId(std::uint64_t id) {
        if (!_listeners) return;
        auto found = std::find_if(_listeners->begin(), _listeners->end(),
                                  [id](const Listener& listener) { return listener.id == id; });
        if (found != _listeners->end()) _listeners->erase(found);
        if (_listeners->empty()) _listeners.reset();
    }

    void unsubscribe(const Key& key) {
        if (!_listeners) return;
        auto found = std::find_if(_listeners->begin(), _listeners->end(),
                                  [&](const Listener& listener) { return listener.key == key; });
        if (found != _listeners->end()) _listeners->erase(found);
        if (_listeners->empty()) _listeners.reset();
    }

    void run(const Args&... args) {
        if (!_listeners) return;
        // Length and list are read afresh on every step: listeners may add, remove or clear.
        for (std::size_t i = 0; _listeners && i < _listeners->size(); ++i) {
            std::shared_ptr<const Call> call = (*_listeners)[i].call;
            (*call)(args...);
        }
        if (!_listeners) return;
        for (std::size_t i = _listeners->size(); i-- > 0;) {
            if ((*_listeners)[i].once) _listeners->erase(_listeners->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // Absent until the first registration and again after the last removal; a sweep that empties
    // it leaves it present.
    std::optional<std::vector<Listener>> _listeners;
    // Where the signal lives now, for its connections; they read it empty once it is gone.
    std::shared_ptr<Signal*> _home;
    std::uint64_t _lastId = 0;
};

}  // namespace tessaly
