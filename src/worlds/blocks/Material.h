#pragma once

namespace tessaly {

// What a block or wall is made of: chooses its step, hit and landing sounds and the mining
// rules. Items number their materials apart from these.
struct Material final {
    Material() = delete;

    static constexpr int NONE = 0;
    static constexpr int OBSIDIAN = 1;
    static constexpr int STONE = 2;
    static constexpr int EARTH = 3;
    static constexpr int GRASS = 4;
    static constexpr int SAND = 5;
    static constexpr int PLANT = 6;
    static constexpr int WOOD = 7;
    static constexpr int LEAVES = 8;
    static constexpr int GLASS = 9;
    static constexpr int COAL = 10;
    static constexpr int IRON = 11;
    static constexpr int GOLD = 12;
    static constexpr int DIAMOND = 13;
    static constexpr int FIRE_IRON = 14;
    static constexpr int CLOTH = 15;
    static constexpr int ORGANIC = 16;
    static constexpr int BRONZE = 17;
};

}  // namespace tessaly
