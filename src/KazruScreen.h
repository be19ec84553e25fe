#pragma once
#include <array>

#include "GameComponent.h"
#include "utils/Signal.h"

namespace tessaly {

// The view onto the world: its size (class-wide, read everywhere), its position, the zoom and
// the projection from view pixels to clip space.
class KazruScreen : public GameComponent {
public:
    static inline int WIDTH = 800;
    static inline int HEIGHT = 640;
    static inline int widthStage = 800;
    static inline int heightStage = 640;
    static inline int defaultWidth = 800;
    static inline int defaultHeight = 640;
    static inline double smartScale = 1;
    static inline int HALF_WIDTH = 400;
    static inline int HALF_HEIGHT = 320;
    static inline int WIDTH_IN_TILES = 25;
    static inline int HEIGHT_IN_TILES = 20;
    static inline double currentZoom = 1;
    static inline double nextZoom = 1;
    static inline double appendScaleX = 1;
    static inline double appendScaleY = 1;
    // The view's size or zoom changed, and the world and the light have taken it; what sits
    // above the engine (the heads-up display) listens here rather than being reached into.
    static inline Signal<> viewChangedSignal;

    KazruScreen();

    void setPosition(int x, int y);
    void update();
    void updateVariables();
    void ZoomInOut();

    int x = 0, y = 0;
    int endX = 0, endY = 0;
    int centerX = 0, centerY = 0;
    int tileX = 0, tileY = 0;
    int endTileX = 0, endTileY = 0;
    int widthOld;
    int heigthOld;

    // Row-major 4 x 4: clip = M * (px, py, 0, 1) as a column vector. Doubles, so that a full
    // zoom cycle of prepended scales returns to the start within rounding.
    std::array<double, 16> modelViewMatrix{};
    // The same matrix in the column-major floats GL uniforms take without transposing.
    std::array<float, 16> projectionForGpu() const;

    // Back to the start-of-run values of every static; tests use it between cases.
    static void resetStatics();

private:
    void prependScale(double sx, double sy);
    void recomputeSizes();
    void notifyDependants();
};

}  // namespace tessaly
