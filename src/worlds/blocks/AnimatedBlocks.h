#pragma once
// Blocks whose picture moves while they are on screen: every 100 ms the world's animation step
// advances a frame kept in the tile's data, which picks the cell drawn.
#include <array>
#include <vector>

#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// The furnace's main tile; only the lit row animates (16 frames in bits 1-4) and draws by frame.
class FurnaceBlock final : public KeptDataBlock {
public:
    FurnaceBlock(int id, int material = Material::STONE, bool lit = false);
    void setTexturePosition(int data, TextureCell& cell) const override;
    void updateAnimation(int x, int y, Tile& tile) override;

    static int getFrame(int data) { return (data >> 1) & 15; }
    static int setFrame(int frame, int data) { return (data & 225) | ((frame & 15) << 1); }
};

// The furnace's other four tiles: bit 0 set, bits 1-2 the part number, which is the cell row.
class FurnacePartBlock final : public SpecialTextureBlock {
public:
    explicit FurnacePartBlock(int id, int material = Material::STONE) : SpecialTextureBlock(id, material) {}
    void setTexturePosition(int data, TextureCell& cell) const override { cell.y = (data >> 1) & 3; }
};

// Bits 0-1 the mount (the cell row), 2-5 one of nine flame frames.
class TorchBlock final : public SpecialTextureBlock {
public:
    static constexpr int FRAME_COUNT = 9;

    explicit TorchBlock(int id, int material = Material::WOOD);
    // A random start frame, so neighbouring torches flicker out of step.
    int initBlockData(int data) const override;
    void setTexturePosition(int data, TextureCell& cell) const override;
    void updateAnimation(int x, int y, Tile& tile) override;

private:
    static int getFrame(int data) { return (data >> 2) & 15; }
    static int setFrame(int frame, int data) { return (data & 195) | ((frame & 15) << 2); }
};

// A torch's layout whose frame nothing advances; its look bits follow the base rule.
class IronLampBlock final : public Block {
public:
    static constexpr int FRAME_COUNT = 2;

    explicit IronLampBlock(int id, int material = Material::WOOD);
    void setTexturePosition(int data, TextureCell& cell) const override;

private:
    static int getFrame(int data) { return (data >> 2) & 15; }
};

// Part grid in bits 0-3, frame in bits 4-7 advanced in one part only.
class FramedGridBlock : public SpecialTextureBlock {
public:
    using SpecialTextureBlock::SpecialTextureBlock;
    static int getFrame(int data) { return (data >> 4) & 15; }
    static int setFrame(int frame, int data) { return (data & 15) | ((frame & 15) << 4); }

protected:
    static int column(int data) { return data & 3; }
    static int row(int data) { return (data >> 2) & 3; }
};

// The counter's top-left part shows cells (0, 0), (3, 0), (4, 0) and (5, 0) in turn.
class ShopExchangeBlock final : public FramedGridBlock {
public:
    explicit ShopExchangeBlock(int id, int material = Material::WOOD);
    void setTexturePosition(int data, TextureCell& cell) const override;
    void updateAnimation(int x, int y, Tile& tile) override;
};

// The table's top-right part shows cells (1, 0) to (16, 0) in turn.
class AlchemicalTableBlock final : public FramedGridBlock {
public:
    explicit AlchemicalTableBlock(int id, int material = Material::WOOD);
    void setTexturePosition(int data, TextureCell& cell) const override;
    void updateAnimation(int x, int y, Tile& tile) override;
};

class AquariumBlock final : public FramedGridBlock {
public:
    explicit AquariumBlock(int id, int material = Material::GLASS);
    void setTexturePosition(int data, TextureCell& cell) const override;
    void updateAnimation(int x, int y, Tile& tile) override;
};

// Bits 0-4 the step, 5-6 the program; each step names the picture row and the light colour.
class GarlandsBlock final : public SpecialTextureBlock {
public:
    static constexpr int ALL_COLOR = 0, WITHOUT_LIGHT = 1, RED_COLOR = 2, BLUE_COLOR = 3, GREEN_COLOR = 4,
                         ORANGE_COLOR = 5;
    // The light of each picture row, 0xRRGGBB.
    static const std::array<uint32_t, 8> LIGHTS;
    static const std::array<std::vector<int>, 4> PROGRAMS;

    explicit GarlandsBlock(int id, int material = Material::IRON);
    void setTexturePosition(int data, TextureCell& cell) const override;
    void updateAnimation(int x, int y, Tile& tile) override;

    static int getProgram(int data) { return (data >> 5) & 3; }
    // A new program starts at step 0.
    static int setProgram(int program, int data);

private:
    static int getStep(int data) { return data & 31; }
    static int setStep(int step, int data) { return (data & 224) | (step & 31); }
    // The picture row of a stored step; a step past its program's end (a damaged file) shows
    // row 0.
    static int pictureRow(int data);
};

}  // namespace tessaly
