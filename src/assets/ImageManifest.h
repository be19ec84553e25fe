#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "assets/ImageList.h"

namespace tessaly {

enum class ImageSlotKind { Single, VectorSlot, NumberKey, TextKey };

// One binding of the image catalogue: which resource goes to which slot, and what its users
// require of the picture.
struct ImageEntry {
    std::string resource;   // "LEVELUP_CLASS", "FEMALE_HEAD_2_CLASS", "ITEM_1024_CLASS", ...
    std::string container;  // the single's own name, or the vector's or dictionary's
    ImageSlotKind kind = ImageSlotKind::Single;
    int index = -1;          // vector slot
    int number = 0;          // number key
    std::string text;        // text key
    ImageFamily family = ImageFamily::Panel;
    int width = 0;           // the picture's, or one frame's for a strip
    int height = 0;
    int frames = 0;          // 0: a plain picture; n: a vertical strip of n frames, 1 px apart
    bool fixedSize = false;  // the users require this size
    std::string facts;

    int pictureWidth() const { return width; }
    int pictureHeight() const { return frames > 0 ? frames * height + frames - 1 : height; }
    std::string path() const { return "images/" + resource + ".png"; }
};

// Every binding in the catalogue's declaration order: singles, then vectors slot by slot, then
// number-keyed and text-keyed dictionaries key by key.
const std::vector<ImageEntry>& imageManifest();

// The manifest entry of a resource name, or nullptr.
const ImageEntry* findImageEntry(std::string_view resource);

const char* imageFamilyName(ImageFamily family);

// The resource name of a text key: the key in capitals and "_CLASS".
std::string textKeyResource(std::string_view key);

}  // namespace tessaly
