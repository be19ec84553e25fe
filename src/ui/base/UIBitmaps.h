#pragma once
#include <memory>

#include "platform/ImageDecoder.h"
#include "platform/display/BitmapData.h"

namespace tessaly {

// The display-list bitmap of a catalogue picture, made at its first use and shared afterwards
// (catalogue entries never change while the program runs). Null for an empty picture.
class UIBitmaps final {
public:
    UIBitmaps() = delete;
    static std::shared_ptr<platform::display::BitmapData> of(const platform::Image& picture);
    // Bytes of the bitmaps made so far, for memory measurements.
    static double bytes();
    // Forgets every bitmap made so far (widgets keep theirs). For tests that put pixels of their
    // own in catalogue slots: a slot is known by its pixels' address, which the allocator may
    // hand out again, and would then bring back a bitmap of other pixels.
    static void forget();
};

}  // namespace tessaly
