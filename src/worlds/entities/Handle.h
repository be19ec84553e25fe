#pragma once
#include <memory>

namespace tessaly {

// A reference to something the world owns that reads as empty once the world let it go. The
// owner keeps a life token; the handle watches it without keeping it.
class LifeToken {
public:
    LifeToken() : _life(std::make_shared<char>()) {}
    LifeToken(const LifeToken&) : LifeToken() {}  // a copy is a different life
    LifeToken& operator=(const LifeToken&) { return *this; }

    std::weak_ptr<const void> watch() const { return _life; }
    // Every handle made so far reads empty from now on; later handles watch a new life.
    void end() { _life = std::make_shared<char>(); }

private:
    std::shared_ptr<char> _life;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _life(target ? target->lifeToken().watch() : std::weak_ptr<const void>{}) {}

    // Null once the target left the world.
    T* get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True for a handle of this very object that still reads it.
    bool is(const T* other) const { return other && get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace tessaly
