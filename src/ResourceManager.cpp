#include "ResourceManager.h"

#include "assets/Images.h"
#include "assets/Sounds.h"

namespace tessaly {

void ResourceManager::init(const std::function<void()>& callback) {
    Images::bind();
    Sounds::bind();
    if (callback) callback();
}

}  // namespace tessaly
