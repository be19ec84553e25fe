#include "ui/base/UIBitmaps.h"

#include <unordered_map>

namespace tessaly {

std::shared_ptr<platform::display::BitmapData> UIBitmaps::of(const platform::Image& picture) {
    if (picture.width <= 0 || picture.height <= 0) return nullptr;
    struct Entry {
        const uint8_t* pixels;
        std::shared_ptr<platform::display::BitmapData> bitmap;
    };
    static std::unordered_map<const platform::Image*, Entry> cache;
    Entry& entry = cache[&picture];
    // A slot decoded again (tests rebind the catalogue) has new pixels.
    if (!entry.bitmap || entry.pixels != picture.rgba.data() || entry.bitmap->width() != picture.width ||
        entry.bitmap->height() != picture.height) {
        entry.pixels = picture.rgba.data();
        entry.bitmap = platform::display::BitmapData::fromImage(picture);
    }
    return entry.bitmap;
}

}  // namespace tessaly
