#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "GameComponent.h"
#include "graphics/AtlasManager.h"

namespace tessaly {

class World;
struct Tile;

// Water and magma in the grid. Only sources are permanent (and stored); every flowing and
// falling tile is rebuilt from them, by the tile tick during play and by the settle before it.
//
// Each tile keeps a liquid id, a level (0-6 flowing, 0 farthest from the source; 7 source;
// 8 falling) and a timer of liquid ticks to wait before its next step.
class Liquids final : public GameComponent {
public:
    static constexpr int WATER_ID = 1;
    static constexpr int MAGMA_ID = 2;
    static constexpr int BEGIN_STATE = 6;
    static constexpr int SOURCE_STATE = 7;
    static constexpr int FALLING_STATE = 8;
    static constexpr int WATER_SPEED = 1;
    static constexpr int MAGMA_SPEED = 4;
    static constexpr uint32_t MAGMA_LIGHT_COLOR = 0xFF8000;
    static constexpr int MAGMA_LIGHT_RADIUS = 9;
    static constexpr double MIN_MAGMA_LIGHTNESS = 0.8;
    static constexpr double MAX_MAGMA_LIGHTNESS = 0.95;
    static constexpr double MAGMA_LIGHTNESS_SPEED = 0.003;
    static constexpr int LEFT_SIDE = 0;
    static constexpr int RIGHT_SIDE = 1;
    // Frames per liquid: the front layer's nine (levels 0-6, a full tile with a surface, a full
    // tile under more liquid), then the rear layer's nine, the liquid's body.
    static constexpr int FRAMES = 18;
    static constexpr int REAR_FRAMES = FRAMES / 2;
    // Magma's body is drawn from a set of this many members, one for each way of making a tile's
    // four corners hot or cool; every corner of the grid is one or the other at random, so
    // neighbours join and nothing repeats. Member 0 is magma's own rear frames, the others come
    // from the pattern frames, REAR_FRAMES each.
    static constexpr int MAGMA_PARTS = 16;

    // The frames from atlas "tiles" and the magma glow's colour, radius and first lightness.
    static void staticInit();

    // The liquids of the world that owns this object.
    explicit Liquids(World& owner) : _world(owner) {}

    // One step of a liquid tile whose timer ran out.
    void updateLiquid(int x, int y, Tile& tile);
    // Settles the whole flow of a source at once. The flow is walked with a work stack, in the
    // order a nested walk would take, so the longest fall or the widest cave needs no deep call
    // stack.
    void updateLiquidRecursive(int x, int y, Tile& tile);
    // Whether a bucket may pour into a tile inside the grid.
    bool canPlace(int x, int y) const;
    // The frame for a tile holding liquid; null while the frames are not loaded.
    const Texture2D* getTexture(int x, int y, const Tile& tile, bool rear) const;
    // The index of that frame within its liquid's sequence.
    int frameIndex(int x, int y, const Tile& tile, bool rear) const;
    // The member of magma's set that tile (x, y) draws: bit 0 for its top-left corner, 1 top
    // right, 2 bottom left, 3 bottom right, set where that corner of the grid is hot.
    static int magmaPart(int x, int y);
    // Whether the tile's body is opaque over its whole cell, as filtering reads it: such a body
    // hides the wall behind it, which then need not be drawn.
    bool bodyCovers(int x, int y, const Tile& tile) const;
    // One fixed step of the magma glow's pulse.
    void updateMagmasLight();
    double magmaLightness() const { return _magmaLighness; }

    // The level of the last tile stepped in the current sweep after its own decay (-1 when it
    // dried up), lowered further along the decay chain; the world resets it after each sweep.
    int prevLiquidState = 0;

    static inline std::shared_ptr<const FrameList> WATER_FRAMES;
    static inline std::shared_ptr<const FrameList> MAGMA_FRAMES;
    // The bodies of members 1-15 of magma's set, REAR_FRAMES each, in order.
    static inline std::shared_ptr<const FrameList> MAGMA_PATTERN_FRAMES;

private:
    // The parts of a tile's settle still to run once a nested settle has finished.
    enum class Resume : uint8_t { START, AFTER_FALL, LEFT_SIDE };
    struct SettleFrame {
        int x;
        int y;
        int liquidId;
        Resume resume;
    };
    // What a sideways spread of the settle did to its neighbour.
    enum class Spread : uint8_t { NOTHING, SETTLE, STOP };

    void checkSource(int x, int y, Tile& tile);
    void checkSourceSpecial(int x, int y, Tile& tile);
    // Feeds the tile's flowing level from its side neighbours; false when it dried up or sank.
    bool isFed(int x, int y, const Tile& tile) const;
    void checkSideLiquid(const Tile& from, int nx, int ny, int side);
    Spread settleSide(const Tile& from, int liquidId, int nx, int ny, int side);
    void liquidCollide(int x, int y);
    bool hasLiquidOrSolidBlock(const Tile& tile) const;
    Tile& at(int x, int y) const;

    World& _world;
    bool _magmaLightnessDown = false;
    double _magmaLighness = MIN_MAGMA_LIGHTNESS;
    // Reused between settles so that a world with thousands of sources allocates it once.
    std::vector<SettleFrame> _settleStack;
    // What bodyCovers found for each body frame of each liquid (-1 not yet asked), for the frame
    // lists it was found with.
    mutable std::vector<int8_t> _covers;
    mutable const void* _coversFor[3] = {};
};

}  // namespace tessaly
