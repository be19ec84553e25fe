#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "worlds/ItemStack.h"

namespace tessaly {

// The still picture of a character: body, legs, head, head piece, hair and arm of its gender,
// looks and worn pieces stacked into one 200 x 300 picture. Set the fields, then create(); the
// drawing only reads the stacks and keeps nothing between calls.
class CharacterDrawing {
public:
    static constexpr int BALD_HAIR_INDEX = 0;
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 300;

    using StackRef = std::shared_ptr<const ItemStack>;

    // A new transparent 200 x 300 picture; the caller owns it.
    std::shared_ptr<platform::display::BitmapData> create() const;

    bool headArmorHidden = false;
    bool bodyArmorHidden = false;
    bool legsArmorHidden = false;

    bool gender = false;  // true for male
    int hairIndex = 0;
    int headIndex = 0;
    int hairColorIndex = 0;

    StackRef headArmor;
    StackRef bodyArmor;
    StackRef legsArmor;
    StackRef headSocialArmor;
    StackRef bodySocialArmor;
    StackRef legsSocialArmor;
};

}  // namespace tessaly
