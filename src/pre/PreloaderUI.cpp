#include "pre/PreloaderUI.h"

#include <cstdint>

namespace tessaly {

PreloaderUI::PreloaderUI() {
    using namespace platform::display;
    Graphics& g = graphics();
    GradientStyle sky;
    sky.type = GradientType::LINEAR;
    sky.colors = {0x0B1026, 0x1F2A5A};
    sky.alphas = {1, 1};
    sky.ratios = {0, 255};
    sky.matrix = Matrix::gradientBox(WIDTH, HEIGHT, 1.5707963267948966, 0, 0);
    g.beginGradientFill(sky);
    g.drawRect(0, 0, WIDTH, HEIGHT);
    g.endFill();
    // Stars from a fixed little sequence, so the picture is the same every start.
    uint32_t s = 7;
    for (int i = 0; i < 90; ++i) {
        s = s * 1103515245u + 12345u;
        double x = (s >> 8) % WIDTH;
        s = s * 1103515245u + 12345u;
        double y = (s >> 8) % (HEIGHT - 200);
        g.beginFill(0xFFFFFF, 0.4 + ((s >> 4) % 6) * 0.1);
        g.drawRect(x, y, (i % 7 == 0) ? 2 : 1, (i % 7 == 0) ? 2 : 1);
        g.endFill();
    }
    // The planet rising at the bottom: ground, grass rim and a soft glow.
    g.beginFill(0x3B82C4, 0.18);
    g.drawCircle(WIDTH / 2.0, HEIGHT + 420, 760);
    g.endFill();
    g.beginFill(0x4E9A3A);
    g.drawCircle(WIDTH / 2.0, HEIGHT + 430, 700);
    g.endFill();
    g.beginFill(0x6B4A2B);
    g.drawCircle(WIDTH / 2.0, HEIGHT + 440, 690);
    g.endFill();
}

}  // namespace tessaly
