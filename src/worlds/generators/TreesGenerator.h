#pragma once
#include "worlds/generators/Generator.h"

namespace tessaly {

class World;

// Raises trees of three sizes: a trunk on its ground row with two roots, dirt under them, a crown
// on top and side branches on alternating sides. A tree is planted whole or not at all. Young
// trees ask it for their grown form during play.
class TreesGenerator : public Generator {
public:
    static constexpr int MIN_HEIGHT_SMALL_TREE = 6;
    static constexpr int MAX_HEIGHT_SMALL_TREE = 8;
    static constexpr int MIN_HEIGHT_MEDIUM_TREE = 11;
    static constexpr int MAX_HEIGHT_MEDIUM_TREE = 14;
    static constexpr int MIN_HEIGHT_BIG_TREE = 15;
    static constexpr int MAX_HEIGHT_BIG_TREE = 19;

    // The surface stretch around the spawn column that stays free of trees.
    static constexpr int START_BEG_X = 294;
    static constexpr int START_END_X = 305;

    explicit TreesGenerator(World& world) : Generator(world) {}
    // Walks the surface left to right and plants trees on the dirt the surface pass laid.
    void generate() override;
    const char* name() const override { return "trees"; }

    // A tree with its trunk in column x standing on ground row y. False, with the world
    // unchanged, when there is no room; the last-tree box is written either way.
    bool tryAddSmallTree(int x, int y);
    bool tryAddMediumTree(int x, int y);
    bool tryAddBigTree(int x, int y);

    // The box of the tree last asked for.
    int lastTreeX = 0;
    int lastTreeY = 0;
    int lastTreeWidth = 0;
    int lastTreeHeight = 0;

private:
    bool tryAddTree(int x, int g, int minHeight, int maxHeight, bool small);
    bool hasRoom(int x, int g, int h) const;
};

}  // namespace tessaly
