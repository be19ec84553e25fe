/*
 * Copies a character's looks and worn pieces into a CharacterDrawing, has it draw the full
 * picture, then shrinks and crops that into the portrait.
 */
#include "ui/CharacterIcon.h"

#include "inventories/CharacterInventory.h"
#include "ui/CharacterDrawing.h"

namespace tessaly {

std::shared_ptr<platform::display::BitmapData> CharacterIcon::create(const CharacterEntity& character) {
    CharacterDrawing drawing;
    drawing.gender = character.gender;
    drawing.hairIndex = character.hairIndex;
    drawing.headIndex = character.headIndex;
    drawing.hairColorIndex = character.hairColorIndex;
    // Without an inventory the piece references stay null and the body is drawn undressed. The
    // drawing's hidden flags are left false here.
    if (const CharacterInventory* worn = character.inventory) {
        const CharacterInventory& inventory = *worn;
        drawing.headArmor = inventory.armors[CharacterInventory::HEAD_ARMOR_INDEX];
    drawing.bodyArmor = inventory.armors[CharacterInventory::BODY_ARMOR_INDEX];
    drawing.legsArmor = inventory.armors[CharacterInventory::LEGS_ARMOR_INDEX];
    drawing.headSocialArmor = inventory.socialArmors[CharacterInventory::HEAD_SOCIAL_ARMOR_INDEX];
    drawing.bodySocialArmor = inventory.socialArmors[CharacterInventory::BODY_SOCIAL_ARMOR_INDEX];
    drawing.legsSocialArmor = inventory.socialArmors[CharacterInventory::LEGS_SOCIAL_ARMOR_INDEX];
    }

    // The picture at 60 x 90, shifted so that the head and shoulders fill the portrait.
    auto full = drawing.create();
    auto icon = platform::display::BitmapData::create(WIDTH, HEIGHT, true, 0);
    // Both scales are 0.3, so proportions hold, and the shifts apply after scaling. The 34 x 57
    // portrait thus shows about x 57 to 170 and y 37 to 227 of the full picture.
    icon->draw(*full, {60.0 / CharacterDrawing::WIDTH, 0, 0, 90.0 / CharacterDrawing::HEIGHT, -17, -11}, true);
    return icon;
}

}  // namespace tessaly
