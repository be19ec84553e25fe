#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "worlds/entities/CharacterEntity.h"

namespace tessaly {

// The small portrait of a character as currently dressed: head and shoulders of its picture.
class CharacterIcon final {
public:
    CharacterIcon() = delete;

    static constexpr int WIDTH = 34;
    static constexpr int HEIGHT = 57;

    // A new 34 x 57 picture; the caller owns it.
    static std::shared_ptr<platform::display::BitmapData> create(const CharacterEntity& character);
};

}  // namespace tessaly
