#pragma once
// What makes a generated planet a good first one: the landing site on the spawn column with
// trees in sight, a cave the new player can walk and jump into without digging, and the gnome
// village. The build picks its default planet by this, and the tests hold the shipped one to it.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "platform/Timer.h"
#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/generators/EarthWorldGenerator.h"

namespace tessaly::firstplanet {

constexpr int SPAWN_X = 300;

// A planet made by the real queue, frame by frame, from a seed (the noise lattices draw from the
// same stream, so the seed decides everything); `created` is false when the queue has not ended
// within `frames` frames or gave up. The item catalogues must exist.
inline std::unique_ptr<EarthWorld> generate(uint32_t seed, int frames = 2000) {
    auto world = std::make_unique<EarthWorld>();
    World* before = Context::world;
    Context::provideWorld(world.get());
    Random::setSeed(seed);
    world->generator = std::make_unique<EarthWorldGenerator>(*world);
    world->generator->init();
    world->generator->latticeSource = [] { return Random::probability(); };
    world->create();
    for (int frame = 0; frame < frames && !world->created && world->generator->running(); ++frame)
        platform::Timers::shared().poll();
    Context::provideWorld(before);
    return world;
}
// How far from the spawn the trees and the cave's mouth may lie, in columns.
constexpr int TREES_WITHIN = 40;
constexpr int WALK_WITHIN = 120;
// A reached tile this many rows under its column's ground counts as inside a cave.
constexpr int CAVE_DEPTH = 15;
// Rows a jump clears, kept below what the character manages, so the check errs on the safe side.
constexpr int JUMP_ROWS = 3;
constexpr int JUMP_COLUMNS = 2;

// The first row from the top with a hard block.
inline int groundRow(const World& world, int x) {
    int y = 0;
    while (y < world.tilesY && !world.hasHardBlock(x, y)) ++y;
    return y;
}

// Columns near the spawn where a trunk stands.
inline int treesNear(const World& world) {
    int columns = 0;
    for (int x = SPAWN_X - TREES_WITHIN; x <= SPAWN_X + TREES_WITHIN; ++x)
        for (int y = 0; y < world.tilesY / 2; ++y)
            if (world.tileAt(x, y).blockId() == Block::TREE->id) {
                ++columns;
                break;
            }
    return columns;
}

// The deepest a body of one column and two rows gets from the spawn on foot: walking, falling
// (drifting a column per row), swimming in water and short jumps; never through magma. Answers
// the most rows below the ground of its column that it reaches.
inline int deepestOnFoot(const World& world) {
    const int x0 = std::max(1, SPAWN_X - WALK_WITHIN), x1 = std::min(world.tilesX - 2, SPAWN_X + WALK_WITHIN);
    const int rows = world.tilesY - 1;
    std::vector<int> ground(size_t(world.tilesX));
    for (int x = x0; x <= x1; ++x) ground[size_t(x)] = groundRow(world, x);
    const auto open = [&](int x, int y) {
        if (x < x0 || x > x1 || y < 1 || y >= rows) return false;
        for (int r : {y, y - 1})
            if (world.hasHardBlock(x, r) || world.tileAt(x, r).liquidId() == Liquids::MAGMA_ID) return false;
        return true;
    };
    std::vector<char> seen(size_t(world.tilesX) * size_t(world.tilesY), 0);
    std::deque<std::pair<int, int>> queue;
    const auto visit = [&](int x, int y) {
        if (!open(x, y)) return;
        char& s = seen[size_t(x) + size_t(y) * size_t(world.tilesX)];
        if (s) return;
        s = 1;
        queue.emplace_back(x, y);
    };
    int start = world.spawnPlayerY;
    while (start < rows && !world.hasHardBlock(SPAWN_X, start + 1)) ++start;
    visit(SPAWN_X, start);
    int deepest = 0;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        deepest = std::max(deepest, y - ground[size_t(x)]);
        const bool standing = world.hasHardBlock(x, y + 1) || world.tileAt(x, y).liquidId() == Liquids::WATER_ID;
        if (!standing) {
            for (int dx : {-1, 0, 1}) visit(x + dx, y + 1);
            continue;
        }
        visit(x - 1, y);
        visit(x + 1, y);
        for (int up = 1; up <= JUMP_ROWS && open(x, y - up); ++up)
            for (int dir : {-1, 1})
                for (int dx = 0; dx <= JUMP_COLUMNS && open(x + dir * dx, y - up); ++dx) visit(x + dir * dx, y - up);
        if (open(x, y + 1)) visit(x, y + 1);
    }
    return deepest;
}

inline int villagers(const World& world) {
    int count = 0;
    for (const auto& entity : world.tilesEntities)
        if (entity && (entity->type == TileEntity::GNOME_TYPE || entity->type == TileEntity::GNOME_ALCHEMIST_TYPE)) ++count;
    return count;
}

// Empty for a good first planet, else what it lacks.
inline std::string fault(const World& world) {
    if (world.spawnPlayerX != SPAWN_X) return "the spawn is not on column " + std::to_string(SPAWN_X);
    if (treesNear(world) < 2) return "fewer than two trees near the spawn";
    if (deepestOnFoot(world) < CAVE_DEPTH) return "no cave reachable on foot from the spawn";
    if (villagers(world) == 0) return "no village";
    return {};
}

}  // namespace tessaly::firstplanet
