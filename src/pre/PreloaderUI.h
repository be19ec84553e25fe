#pragma once
#include "platform/display/Sprite.h"

namespace tessaly {

// The picture shown while the program gets ready: a night sky over a small planet.
class PreloaderUI : public platform::display::Sprite {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 640;

    PreloaderUI();
    // Changes nothing on screen; there is no progress figure.
    void setProgress(int /*kilobytesLoaded*/, int /*kilobytesTotal*/) {}
};

}  // namespace tessaly
