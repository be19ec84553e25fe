/*
 * Maps a gender and hair index to a static set of hair pictures, so callers receive a pointer they
 * must not free.
 */
#include "ui/PlayerImages.h"

namespace tessaly {

const PlayerImages::HairSet* PlayerImages::getHairsImages(bool gender, int hairIndex) {
    if (gender) {
        // Index 0 has no case here and gives null, like 5 or -1, while for a female 0 is a real
        // hairstyle.
        switch (hairIndex) {
            case 1: return &Images::MALE_HAIR_1;
            case 2: return &Images::MALE_HAIR_2;
            case 3: return &Images::MALE_HAIR_3;
            case 4: return &Images::MALE_HAIR_4;
            default: return nullptr;
        }
    }
    switch (hairIndex) {
        case 0: return &Images::FEMALE_HAIR_0;
        case 1: return &Images::FEMALE_HAIR_1;
        case 2: return &Images::FEMALE_HAIR_2;
        case 3: return &Images::FEMALE_HAIR_3;
        case 4: return &Images::FEMALE_HAIR_4;
        default: return nullptr;
    }
}

}  // namespace tessaly
