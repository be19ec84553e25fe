#pragma once
#include <functional>

namespace tessaly {

// Decodes every embedded picture and sound into its catalogue, once, at start-up.
class ResourceManager final {
public:
    ResourceManager() = delete;

    // Binds all pictures (`Images`), then all sounds (`Sounds`), then calls `callback`, all
    // before returning. Nothing is caught: a resource that cannot be made stops the pass with its
    // error and the callback is not called.
    static void init(const std::function<void()>& callback);
    // Starts the pictures' reading and decoding ahead of init(), on other threads; forgotten
    // with forgetDecodedAhead() when no init() is to take it.
    static void decodeAhead();
    static void forgetDecodedAhead();
};

}  // namespace tessaly
