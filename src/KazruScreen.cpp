/*
 * Keeps the view's sizes, zoom and view-to-clip matrix in step. update notices a new stage size by
 * comparing it with widthOld and heigthOld; zoom changes come through ZoomInOut. Both roads
 * recompute the class-wide sizes, tell the dependants and multiply a relative factor into the
 * matrix instead of rebuilding it. setPosition is separate: it clamps the corner and derives
 * edges, centre and tile range from the sizes of that moment.
 */
#include "KazruScreen.h"

#include <algorithm>

#include "platform/GpuContext.h"
#include "lighting/LightManager.h"
#include "worlds/World.h"
#include "worlds/Tile.h"

namespace tessaly {

KazruScreen::KazruScreen() : widthOld(WIDTH), heigthOld(HEIGHT) {
    // Translate by (-W/2, -H/2), then scale by (2/W, -2/H): y grows downward on screen.
    auto& m = modelViewMatrix;
    m.fill(0);
    m[0] = 2.0 / WIDTH;
    m[3] = -1.0;
    m[5] = -2.0 / HEIGHT;
    m[7] = 1.0;
    m[10] = 1.0;
    m[15] = 1.0;
    setPosition(0, 0);
}

void KazruScreen::resetStatics() {
    WIDTH = 800, HEIGHT = 640;
    widthStage = 800, heightStage = 640;
    smartScale = 1;
    HALF_WIDTH = 400, HALF_HEIGHT = 320;
    WIDTH_IN_TILES = 25, HEIGHT_IN_TILES = 20;
    currentZoom = nextZoom = 1;
    appendScaleX = appendScaleY = 1;
}

std::array<float, 16> KazruScreen::projectionForGpu() const {
    std::array<float, 16> out{};
    // Element 3, the x translation in row 0, lands at index 12.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[c * 4 + r] = static_cast<float>(modelViewMatrix[r * 4 + c]);
    return out;
}

void KazruScreen::prependScale(double sx, double sy) {
    // M * S: scaling the view coordinates before the existing transform scales columns 0 and 1.
    for (int r = 0; r < 4; ++r) {
        modelViewMatrix[r * 4 + 0] *= sx;
        modelViewMatrix[r * 4 + 1] *= sy;
    }
}

void KazruScreen::setPosition(int px, int py) {
    x = px < 0 ? 0 : px;
    y = py < 0 ? 0 : py;
    if (world) {
        // In a world 1000 wide with a view of 800, asking for 300 gives x 200 and endX 1000.
        if (x + WIDTH > world->borderX) x = world->borderX - WIDTH;
        if (y + HEIGHT > world->borderY) y = world->borderY - HEIGHT;
    }
    endX = x + WIDTH;
    endY = y + HEIGHT;
    centerX = x + HALF_WIDTH;
    centerY = y + HALF_HEIGHT;
    tileX = x / Tile::SIZE;
    tileY = y / Tile::SIZE;
    endTileX = tileX + WIDTH_IN_TILES;
    endTileY = tileY + HEIGHT_IN_TILES;
}

void KazruScreen::update() {
    if (widthOld != widthStage || heigthOld != heightStage) updateVariables();
}

void KazruScreen::recomputeSizes() {
    WIDTH = static_cast<int>(widthStage / currentZoom);
    HEIGHT = static_cast<int>(heightStage / currentZoom);
    HALF_WIDTH = WIDTH / 2;
    HALF_HEIGHT = HEIGHT / 2;
    // Rounds up so that a partly covered tile counts: were tiles 32 wide, 801 would give 26.
    WIDTH_IN_TILES = (WIDTH + Tile::SIZE - 1) / Tile::SIZE;
    HEIGHT_IN_TILES = (HEIGHT + Tile::SIZE - 1) / Tile::SIZE;
}

void KazruScreen::notifyDependants() {
    if (world && world->_blocksShadowRender) world->_blocksShadowRender->updateVariables();
    // The light is sized for play, so it follows the view only while a game runs.
    if (game && lighting) {
        lighting->updateVariables(WIDTH, HEIGHT);
        if (lighting->_lighting) lighting->_lighting->updateVariables(WIDTH, HEIGHT);
    }
    viewChangedSignal.dispatch();
    if (world) world->UpdateResolution();
}

void KazruScreen::updateVariables() {
    // Old size over new: growing from 800 to 1600 gives 0.5, which turns the 2/800 in the matrix
    // into 2/1600. It must be taken before widthOld is overwritten below.
    appendScaleX = static_cast<double>(widthOld) / widthStage;
    appendScaleY = static_cast<double>(heigthOld) / heightStage;
    widthOld = widthStage;
    heigthOld = heightStage;
    recomputeSizes();
    smartScale = std::max(WIDTH / 800.0, HEIGHT / 640.0);
    notifyDependants();
    prependScale(appendScaleX, appendScaleY);
    if (gpuContext)
        gpuContext->configureBackBuffer(std::min(widthStage, platform::GpuContext::MAX_BACK_BUFFER),
                                        std::min(heightStage, platform::GpuContext::MAX_BACK_BUFFER));
}

void KazruScreen::ZoomInOut() {
    constexpr double FULL = 1.5 * 1.35 * 1.4 * 1.6;
    // nextZoom holds the factor of the last step and so tells where the cycle stands; currentZoom
    // is the product, running 1, 1.5, 2.025, 2.835, 4.536 and back to 1. The equality tests work
    // because the same literals are assigned.
    if (nextZoom <= 1) {
        nextZoom = 1.5;
        currentZoom = 1.5;
    } else if (nextZoom == 1.5) {
        nextZoom = 1.35;
        currentZoom = 1.5 * 1.35;
    } else if (nextZoom == 1.35) {
        nextZoom = 1.4;
        currentZoom = 1.5 * 1.35 * 1.4;
    } else if (nextZoom == 1.4) {
        nextZoom = 1.6;
        currentZoom = FULL;
    } else {
        // Undoes the four steps at once. The value is below 1, so the next call starts the cycle
        // again.
        nextZoom = 1 / FULL;
        currentZoom = 1;
    }
    prependScale(nextZoom, nextZoom);
    recomputeSizes();
    notifyDependants();
}

}  // namespace tessaly
