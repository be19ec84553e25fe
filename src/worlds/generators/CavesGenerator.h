#pragma once
#include <cstdint>
#include <vector>

#include "worlds/generators/Generator.h"

namespace tessaly {

// The underground, cut from a noise field of the whole grid: tunnels under the ground line,
// caves through the stone, water caverns in the middle depths and magma caverns near the
// bottom. Sealed pockets are drained at their top and liquid that could run off is taken out
// (the settle sweep); small stone basins fill with water or magma; stalactites, corals, fire
// flowers, slug eggs, peresvet and mushrooms grow in the caves. Only stone, dirt and grass are
// cut, so what was built before stays whole.
class CavesGenerator final : public Generator {
public:
    static constexpr int TUNNELS_END_Y = 80;
    static constexpr int DRY_ROOF_BEG_Y = 140;
    static constexpr int WATER_BEG_Y = 150;
    static constexpr int WATER_END_Y = 370;
    static constexpr int MAGMA_ROOF_BEG_Y = 400;
    static constexpr int MAGMA_BEG_Y = 410;
    static constexpr int MAGMA_END_Y = 490;
    // The rows the settle sweep looks at.
    static constexpr int SETTLE_BEG_Y = 80;
    static constexpr int SETTLE_END_Y = 489;

    // The queue's calls of the pass: the noise field, then the cut and the pockets, then the
    // basins and the flora.
    static constexpr int STEPS = 3;

    explicit CavesGenerator(World& world) : Generator(world) {}
    void reset() override;
    // One step a call, STEPS calls in all.
    void generate() override;
    const char* name() const override { return "caves"; }

    // The steps, open to tests that hand in a field of their own. `noise` holds one value per
    // tile, row by row.
    void cutThroughCaves(const std::vector<double>& noise);
    void normalizeLiquid(int x, int y);
    void addPuddles(int x, int y);
    void addFlora(const std::vector<double>& noise);
    // Starts the settle state from the tiles as they are; normalizeLiquid keeps it after that.
    void beginSettling();
    // One settle sweep; normalizeLiquid runs one after every pocket it drains.
    void settle();
    // How many pockets were drained since beginSettling (each followed by a settle sweep).
    int drains() const { return _drains; }

private:
    static constexpr uint8_t LIQUID = 1;
    static constexpr uint8_t STONE = 2;

    bool hasCoralInRegion(int x, int y, int w, int h) const;
    void placeStalactite(int x, int y);
    // Under a cavern's or a drained pocket's roof, now and then.
    void roofStalactite(int x, int y);
    bool stalactiteFits(int x, int y) const;
    void clearLiquid(int x, int y);
    void refresh(int x, int y);
    void setFlags(int x, int y, uint8_t flags);
    uint8_t at(int x, int y) const { return _cells[static_cast<size_t>(x) * _height + y]; }
    bool liquidAt(int x, int y) const { return x >= 0 && x < _width && (at(x, y) & LIQUID); }

    // Liquid and stone of every tile, column by column, for the walks and the settle sweep.
    std::vector<uint8_t> _cells;
    // Per column, how many tiles of the swept rows hold liquid.
    std::vector<int> _settling;
    int _width = 0;
    int _height = 0;
    int _drains = 0;
    int _step = 0;
    std::vector<double> _noise;
};

}  // namespace tessaly
