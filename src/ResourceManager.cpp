#include "ResourceManager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "assets/Images.h"
#include "assets/Sounds.h"

namespace tessaly {

void ResourceManager::init(const std::function<void()>& callback) {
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
