#pragma once
#include "worlds/generators/LayoutLayer.h"
#include "worlds/generators/StructureGenerator.h"

namespace tessaly {

// A striped brick lighthouse at the world's edge that the generator's coin chose, with a shop at
// its foot, a chest half-way up and the lamp in a glazed room under its roof, beside a wooden
// pier over a basin of water dug at the edge.
class LightHouseGenerator final : public StructureGenerator {
public:
    static constexpr int widthTower = 17;
    static constexpr int widthPier = 23;

    explicit LightHouseGenerator(World& world);
    void generate() override;
    const char* name() const override { return "lighthouse"; }

    void addTower(int x, int y);

    // The walls layers are the cleaners as well. The tower's fence wall is bound on the side the
    // pier lies on.
    LayoutLayer wallsTemplate;
    LayoutLayer blocksTemplate;
    LayoutLayer topBlocksTemplate;
    LayoutLayer cellarWallsTemplate;
    LayoutLayer cellarBlocksTemplate;
    LayoutLayer cellarTopBlocksTemplate;
    LayoutLayer cellarRightWallsTemplate;
    LayoutLayer cellarRightBlocksTemplate;
    LayoutLayer cellarRightTopBlocksTemplate;

private:
    const bool _left;
};

}  // namespace tessaly
