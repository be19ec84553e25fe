#pragma once
#include <memory>
#include <string>

#include "graphics/Texture2D.h"

namespace tessaly {

// A sheet of atlas "tiles" by name; none when the name is missing or no atlases are built (a
// catalogue row made in a test without a game process).
std::shared_ptr<Texture2D> tilesTexture(const std::string& name);

}  // namespace tessaly
