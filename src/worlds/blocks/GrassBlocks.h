#pragma once
#include <array>

#include "worlds/blocks/Block.h"

namespace tessaly {

class World;

// Grass: smothered back into dirt by what covers it, creeping onto bare dirt beside it and
// sprouting small plants on top.
class GrassBlock : public Block {
public:
    static constexpr double CHANCE_SPREAD = 0.02;
    static constexpr double CHANCE_YELLOW_MUSHROOM = 0.001;
    static constexpr double CHANCE_BLUE_MUSHROOM = 0.001;
    static constexpr double CHANCE_TALL_GRASS = 0.005;
    static constexpr double CHANCE_FLOWER = 0.003;

    explicit GrassBlock(int id, int material = Material::GRASS);
    void update(int x, int y, Tile& tile) override;
    Item* getDroppedItem(int data, int index = 0) const override;

    // Whether what stands at (x, y) smothers grass below it: any liquid, a full block, or a plate
    // lying in the lower half of its tile.
    static bool smothers(const World& world, int x, int y);

private:
    void spread(int x, int y);
    void sprout(int x, int y);
};

// Cut down, it leaves nothing.
class TallGrassBlock : public Block {
public:
    explicit TallGrassBlock(int id, int material = Material::PLANT) : Block(id, material) {}
    int getDroppedItemCount(int data) const override;
    Item* getDroppedItem(int data, int index = 0) const override;
};

// A flower drops itself and its seed. Its type is its place in the order the flowers were built
// (rose 0, tulpan 1, letoch 2); seedlings keep it in their data and so in saved worlds.
class FlowerBlock : public Block {
public:
    explicit FlowerBlock(int id, int material = Material::PLANT);
    ~FlowerBlock() override;

    int getDroppedItemCount(int data) const override;
    Item* getDroppedItem(int data, int index = 0) const override;

    // None for a type no flower has.
    static FlowerBlock* getFlower(int flowerType);

    const int flowerType;

private:
    // Seedlings keep the type in five bits. A plain array: rows may still go while the program
    // ends, after anything with a destructor of its own could already be gone.
    static constexpr int MAX_FLOWERS = 32;
    static inline int _currentFlowerIndex = 0;
    static inline std::array<FlowerBlock*, MAX_FLOWERS> _flowers{};
};

// Falls one tile per tick through air, liquid and whatever gives way.
class SandBlock : public Block {
public:
    explicit SandBlock(int id, int material = Material::SAND);
    void update(int x, int y, Tile& tile) override;
};

// Slowly spreads into a small cluster of its own kind.
class MushroomBlock : public Block {
public:
    static constexpr double CHANCE_SPREAD = 0.0035;

    explicit MushroomBlock(int id, int material = Material::PLANT);
    void update(int x, int y, Tile& tile) override;
};

}  // namespace tessaly
