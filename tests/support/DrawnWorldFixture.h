#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "KazruScreen.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "support/Catalogues.h"
#include "support/DrawnCatalogues.h"
#include "worlds/Tile.h"
#include "worlds/World.h"

namespace tessaly::test {

// A live drawing set-up with the world's rows and the item rows bound to the real "tiles" and
// "effects" atlases, for tests that draw the world and save it as a picture. The rows go back
// to the bare ones afterwards, as the next test expects.
class DrawnWorldFixture : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        buildDrawnCatalogues(manager, true);
        buildItemCatalogues();  // the item rows bind the block rows just made
    }
    void TearDown() override {
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        restoreBareCatalogues(manager);
        buildItemCatalogues();
        BatchFixture::TearDown();
    }

    // The frame drawn last and the blocks of the tiles it shows, to be compared with a later
    // frame of the same view.
    struct ViewShot {
        std::vector<const Block*> blocks;
        std::vector<uint32_t> pixels;
    };
    ViewShot shoot(const World& world) {
        ViewShot shot{{}, gpu().readBackBuffer()};
        forViewTiles([&](int tx, int ty) { shot.blocks.push_back(world.blockAt(tx, ty)); });
        return shot;
    }
    // Of the view's tiles whose block is not the one they held in `bare`, the share that the last
    // frame draws otherwise than `bare` did in at least a sixteenth of their pixels: every object
    // put up shows where it stands. -1 when no tile changed.
    double changedTilesShown(const World& world, const ViewShot& bare) {
        const std::vector<uint32_t> now = gpu().readBackBuffer();
        const int w = gpu().backBufferWidth();
        int changed = 0, shown = 0;
        size_t i = 0;
        forViewTiles([&](int tx, int ty) {
            if (world.blockAt(tx, ty) == bare.blocks[i++]) return;
            ++changed;
            const int x0 = tx * Tile::SIZE - screen->x, y0 = ty * Tile::SIZE - screen->y;
            int differ = 0;
            for (int y = y0; y < y0 + Tile::SIZE; ++y)
                for (int x = x0; x < x0 + Tile::SIZE; ++x) {
                    const size_t at = size_t(y) * size_t(w) + size_t(x);
                    differ += !nearColour(now[at], bare.pixels[at]);
                }
            shown += differ * 16 >= Tile::SIZE * Tile::SIZE;
        });
        return changed ? double(shown) / changed : -1;
    }

    AtlasManager manager;

private:
    // Every tile wholly inside the view, row by row.
    template <class F>
    void forViewTiles(F&& f) {
        const int x0 = (screen->x + Tile::SIZE - 1) / Tile::SIZE, y0 = (screen->y + Tile::SIZE - 1) / Tile::SIZE;
        const int x1 = (screen->x + gpu().backBufferWidth()) / Tile::SIZE;
        const int y1 = (screen->y + gpu().backBufferHeight()) / Tile::SIZE;
        for (int ty = y0; ty < y1; ++ty)
            for (int tx = x0; tx < x1; ++tx) f(tx, ty);
    }
    static bool nearColour(uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return false;
        return true;
    }
};

}  // namespace tessaly::test
