#pragma once
#include <memory>

#include "platform/display/Filters.h"

namespace tessaly {

class Sound;

// What every widget shares: the display filters, made once, and the default interface sounds,
// set by the application at start-up (none until then, which plays nothing).
class UIStyle final {
public:
    UIStyle() = delete;
    using Filter = std::shared_ptr<const platform::display::BitmapFilter>;

    static inline const Sound* DEFAULT_CLICK_SOUND = nullptr;
    static inline const Sound* DEFAULT_SELECT_ITEM_SOUND = nullptr;
    static inline const Sound* DEFAULT_OPEN_DIALOG_SOUND = nullptr;

    // Small captions of the inventory window.
    static const Filter GRAY_SHADOW_FILTER;
    // The outline around label and button texts.
    static const Filter BLACK_STROKE_FILTER;
    static const Filter BLACK_SHADOW_FILTER;
    // Golden numbers.
    static const Filter COINS_FILTER;
    static const Filter NAME_FILTER;
    // Greyed icons.
    static const Filter BLACK_WHITE_FILTER;
    static const Filter DARK_FILTER;
};

}  // namespace tessaly
