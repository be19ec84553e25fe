#pragma once
#include "platform/ImageDecoder.h"

namespace tessaly {

// The game's mouse cursors, registered under fixed names and chosen by name. Each is a still
// picture from the image catalogue whose hot spot is its top-left pixel.
class Cursors final {
public:
    Cursors() = delete;

    static constexpr const char* FIRE = "FIRE_CURSOR";
    static constexpr const char* PET = "PET_CURSOR";
    static constexpr const char* ATTACK = "ATTACK_CURSOR";
    static constexpr const char* ACTIVE = "ACTIVE_CURSOR";
    static constexpr const char* BUILD = "BUILD_CURSOR";
    static constexpr const char* DEFAULT = "DEFAULT_CURSOR";
    static constexpr const char* TARGET = "TARGET_CURSOR";

    // Registers DEFAULT, ACTIVE, ATTACK, FIRE, PET and TARGET from their pictures, then shows
    // DEFAULT. Runs once, after the image catalogue is bound.
    static void init();
    static void setCursor(const char* name);
    // Composes the build cursor from CURSOR_BUILD with the icon squeezed to 16 x 16 at (14, 14),
    // registers it as BUILD and shows it. A new picture at every call.
    static void setBuildCursor(const platform::Image& icon);
    // The build cursor's picture for an icon, without registering it.
    static platform::Image composeBuildCursor(const platform::Image& icon);
};

}  // namespace tessaly
