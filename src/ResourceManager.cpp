#include "ResourceManager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "assets/Images.h"
#include "assets/Sounds.h"

namespace tessaly {

namespace {
void mapLargeBuffers() {
#if defined(__GLIBC__)
    // Decoding reads whole files into large buffers on several threads. With the allocator's
    // sliding threshold those buffers soon come from the heaps, where they stay resident after
    // they are freed; mapped on their own, each goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
}  // namespace

void ResourceManager::decodeAhead() {
    mapLargeBuffers();
    Images::decodeAhead();
}

void ResourceManager::forgetDecodedAhead() { Images::forgetDecodedAhead(); }

void ResourceManager::init(const std::function<void()>& callback) {
    mapLargeBuffers();
    Images::bind();
    Sounds::bind();
#if defined(__GLIBC__)
    // The files and decoders' buffers, freed by now, go back to the system instead of staying
    // resident in the heaps of the threads that decoded them.
    malloc_trim(0);
#endif
    if (callback) callback();
}

}  // namespace tessaly
