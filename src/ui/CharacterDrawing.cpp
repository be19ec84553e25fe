#include "ui/CharacterDrawing.h"

#include <array>
#include <vector>

#include "assets/Images.h"
#include "ui/PlayerImages.h"
#include "ui/base/UIBitmaps.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {

namespace {

using Picture = Images::Picture;
using platform::display::BitmapData;

// What is worn on one part: clothing wins over armour whatever its wear, broken armour shows
// nothing, and an item of another part is no piece of this one.
template <class Kind>
const Kind* wornPiece(bool hidden, const CharacterDrawing::StackRef& clothing,
                      const CharacterDrawing::StackRef& armour) {
    if (hidden) return nullptr;
    if (clothing) return dynamic_cast<const Kind*>(clothing->item);
    if (armour && armour->durability() != 0) return dynamic_cast<const Kind*>(armour->item);
    return nullptr;
}

// Indices outside the lists draw no layer rather than read past them.
template <size_t N>
const Picture* at(const std::array<Picture, N>& list, int index) {
    return index >= 0 && index < int(N) ? &list[size_t(index)] : nullptr;
}

}  // namespace

std::shared_ptr<BitmapData> CharacterDrawing::create() const {
    const auto* head = wornPiece<HeadArmorItem>(headArmorHidden, headSocialArmor, headArmor);
    const auto* body = wornPiece<BodyArmorItem>(bodyArmorHidden, bodySocialArmor, bodyArmor);
    const auto* legs = wornPiece<LegsArmorItem>(legsArmorHidden, legsSocialArmor, legsArmor);

    // A bald male's hairstyle has no set, so no hair whatever the colour.
    const Picture* hair = nullptr;
    if (const auto* set = PlayerImages::getHairsImages(gender, hairIndex)) hair = at(*set, hairColorIndex);
    const Picture* headPiece = nullptr;
    if (head) {
        headPiece = &Images::get(gender ? Images::MALE_ARMOR_HEAD : Images::FEMALE_ARMOR_HEAD, head->id);
        if (!Item::GNOME_GLASSES || head->id != Item::GNOME_GLASSES->id) hair = nullptr;
    }

    const std::vector<const Picture*> layers = {
        body ? &Images::get(gender ? Images::MALE_ARMOR_BODY : Images::FEMALE_ARMOR_BODY, body->id)
             : &(gender ? Images::MALE_BODY : Images::FEMALE_BODY),
        legs ? &Images::get(gender ? Images::MALE_ARMOR_LEGS : Images::FEMALE_ARMOR_LEGS, legs->id)
             : &(gender ? Images::MALE_LEGS : Images::FEMALE_LEGS),
        at(gender ? Images::MALE_HEADS : Images::FEMALE_HEADS, headIndex),
        headPiece,
        hair,
        body ? &Images::get(gender ? Images::MALE_ARMOR_HAND : Images::FEMALE_ARMOR_HAND, body->id)
             : &(gender ? Images::MALE_HAND : Images::FEMALE_HAND),
    };

    auto picture = BitmapData::create(WIDTH, HEIGHT, true, 0);
    const platform::display::Rect frame{0, 0, WIDTH, HEIGHT};
    for (const Picture* layer : layers) {
        if (!layer) continue;
        if (auto bitmap = UIBitmaps::of(*layer)) picture->copyPixels(*bitmap, frame, {0, 0}, true);
    }
    return picture;
}

}  // namespace tessaly
