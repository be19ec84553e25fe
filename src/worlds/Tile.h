#pragma once
#include <cstdint>

namespace tessaly {

class LightEffect;

// One grid cell, packed into two words.
//   data:           block id 0-8, block data 9-16, wall id 17-24, wall variant 25-26, liquid 27-28
//   additionalData: liquid level 0-3 (0-6 flowing, 7 source, 8 falling), liquid timer 4-7
// Every setter masks its value to its field, so a value out of range never reaches a neighbour.
struct Tile {
    static constexpr int SIZE = 32;
    static constexpr int HALF_SIZE = 16;

    int32_t data = 0;
    int32_t additionalData = 0;
    // The light the lighting made for this cell's glowing block. The light manager owns it and
    // clears this pointer when it drops the light; the tile never deletes it.
    LightEffect* blockLightEffect = nullptr;

    int blockId() const { return get(data, BLOCK_SHIFT, BLOCK_MASK); }
    int blockData() const { return get(data, BLOCK_DATA_SHIFT, BYTE_MASK); }
    int wallId() const { return get(data, WALL_SHIFT, BYTE_MASK); }
    int wallTextureIndex() const { return get(data, WALL_INDEX_SHIFT, TWO_BITS_MASK); }
    int liquidId() const { return get(data, LIQUID_SHIFT, TWO_BITS_MASK); }
    int liquidState() const { return get(additionalData, LIQUID_STATE_SHIFT, NIBBLE_MASK); }
    int liquidTimeCounter() const { return get(additionalData, LIQUID_TIMER_SHIFT, NIBBLE_MASK); }

    void setBlockId(int value) { set(data, BLOCK_SHIFT, BLOCK_MASK, value); }
    void setBlockData(int value) { set(data, BLOCK_DATA_SHIFT, BYTE_MASK, value); }
    void setWallId(int value) { set(data, WALL_SHIFT, BYTE_MASK, value); }
    void setWallTextureIndex(int value) { set(data, WALL_INDEX_SHIFT, TWO_BITS_MASK, value); }
    void setLiquidId(int value) { set(data, LIQUID_SHIFT, TWO_BITS_MASK, value); }
    void setLiquidState(int value) { set(additionalData, LIQUID_STATE_SHIFT, NIBBLE_MASK, value); }
    void setLiquidTimeCounter(int value) { set(additionalData, LIQUID_TIMER_SHIFT, NIBBLE_MASK, value); }

private:
    static constexpr uint32_t BLOCK_MASK = 0x1FF;
    static constexpr uint32_t BYTE_MASK = 0xFF;
    static constexpr uint32_t NIBBLE_MASK = 0xF;
    static constexpr uint32_t TWO_BITS_MASK = 0x3;
    static constexpr int BLOCK_SHIFT = 0;
    static constexpr int BLOCK_DATA_SHIFT = 9;
    static constexpr int WALL_SHIFT = 17;
    static constexpr int WALL_INDEX_SHIFT = 25;
    static constexpr int LIQUID_SHIFT = 27;
    static constexpr int LIQUID_STATE_SHIFT = 0;
    static constexpr int LIQUID_TIMER_SHIFT = 4;

    static int get(int32_t word, int shift, uint32_t mask) {
        return static_cast<int>((static_cast<uint32_t>(word) >> shift) & mask);
    }
    static void set(int32_t& word, int shift, uint32_t mask, int value) {
        const uint32_t cleared = static_cast<uint32_t>(word) & ~(mask << shift);
        word = static_cast<int32_t>(cleared | ((static_cast<uint32_t>(value) & mask) << shift));
    }
};

}  // namespace tessaly
