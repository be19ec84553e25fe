/*
 * Caches one shared bitmap per picture address and makes it anew when the picture's pixel address
 * or size no longer matches the entry.
 */
#include "ui/base/UIBitmaps.h"

#include <unordered_map>

namespace tessaly {

namespace {
struct Entry {
    const uint8_t* pixels;
    std::shared_ptr<platform::display::BitmapData> bitmap;
};
std::unordered_map<const platform::Image*, Entry>& cache() {
    static std::unordered_map<const platform::Image*, Entry> entries;
    return entries;
}
}  // namespace

double UIBitmaps::bytes() {
    double total = 0;
    // Counts 4 bytes a pixel, so 100 x 50 gives 20000; the product is formed in double, beyond int
    // overflow.
    for (const auto& [picture, entry] : cache())
        if (entry.bitmap) total += double(entry.bitmap->width()) * entry.bitmap->height() * 4;
    return total;
}

void UIBitmaps::forget() { cache().clear(); }

std::shared_ptr<platform::display::BitmapData> UIBitmaps::of(const platform::Image& picture) {
    if (picture.width <= 0 || picture.height <= 0) return nullptr;
    // A picture not seen before gets an empty entry here, whose null bitmap leads to the
    // conversion below.
    Entry& entry = cache()[&picture];
    // A slot decoded again (tests rebind the catalogue) has new pixels.
    if (!entry.bitmap || entry.pixels != picture.rgba.data() || entry.bitmap->width() != picture.width ||
        entry.bitmap->height() != picture.height) {
        entry.pixels = picture.rgba.data();
        entry.bitmap = platform::display::BitmapData::fromImage(picture);
    }
    return entry.bitmap;
}

}  // namespace tessaly
