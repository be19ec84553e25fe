#pragma once

namespace tessaly {

// Remembers which GPU context made a set of GL names. After a loss the old names died with their
// context and may already belong to new objects, so releasing them must be skipped, not done.
class ContextStamp {
public:
    // Marks the names made from now on as belonging to the current context.
    void take();
    // True while the context that made the names is the live one.
    bool current() const;
    void clear() { _generation = 0; }

private:
    int _generation = 0;
};

}  // namespace tessaly
