#pragma once
// STAND-IN: the world's neighbours that are not built yet: the block shadow grid (block shadows),
// the ambient mob spawner (mobs and spawning) and the pass queue of world generation. Each is the
// least the world's lifecycle calls.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Timer.h"
#include "standin/MobsSpawner.h"
#include "utils/Signal.h"

namespace tessaly {

class CreatureEntity;
class SpriteBatch;
class World;

// One cell of the shadow grid: whether the tile has a wall and what shadow its block casts.
struct BlockShadowInfo {  // STAND-IN: worlds/blocks_shadow/BlockShadowInfo.h
    int wall = 0;
    int block = 0;
};

// The grid the world fills while it draws walls and blocks: one cell per visible tile. The
// edge shadows it stands for are not drawn yet.
class BlocksShadowRender {  // STAND-IN: worlds/blocks_shadow/BlocksShadowRender.h
public:
    static constexpr int EMPTY = 0;
    static constexpr int WALL = 1;
    static constexpr int SOLID_BLOCK = 1;
    static constexpr int TOP_PLATE = 2;
    static constexpr int BOTTOM_PLATE = 3;

    BlocksShadowRender() { updateVariables(); }
    virtual ~BlocksShadowRender() = default;
    // A fresh grid for the view's size in tiles, plus a column and a row.
    virtual void updateVariables();
    virtual void render(SpriteBatch& /*batch*/) {}

    int begX = 0;
    int begY = 0;
    int width = 0;
    int height = 0;
    std::vector<BlockShadowInfo> infos;
};

// One step of generation work.
class Generator {  // STAND-IN: worlds/generators/Generator.h
public:
    virtual ~Generator() = default;
    virtual void reset() {}
    virtual void generate() = 0;
};

// Runs its passes one per displayed frame from the next frame on, then fires
// worldGeneratedSignal. A pass that throws resets every pass and the world and starts over on
// the next frame; after World::MAX_GENERATION_RESTARTS restarts it gives up and the world fires
// worldFailedSignal with the reason. The planet's passes come with world generation.
class WorldGenerator {  // STAND-IN: worlds/generators/WorldGenerator.h
public:
    explicit WorldGenerator(World& world) : _world(world) {}
    virtual ~WorldGenerator();
    WorldGenerator(const WorldGenerator&) = delete;
    WorldGenerator& operator=(const WorldGenerator&) = delete;

    virtual void init() {}
    void generate();
    void addPass(std::unique_ptr<Generator> pass) { _passes.push_back(std::move(pass)); }

    Signal<> worldGeneratedSignal;

private:
    void schedule();
    void runPass();

    World& _world;
    std::vector<std::unique_ptr<Generator>> _passes;
    size_t _next = 0;
    int _restarts = 0;
    platform::TimerId _timer = platform::Timers::NO_TIMER;
};

class TreesGenerator;

// The planet's generator: for now only the tree builder, which young trees use during play on
// every Earth world, generated or loaded.
class EarthWorldGenerator : public WorldGenerator {  // STAND-IN: worlds/generators/EarthWorldGenerator.h
public:
    explicit EarthWorldGenerator(World& world);
    ~EarthWorldGenerator() override;
    void init() override;

    std::unique_ptr<TreesGenerator> trees;

private:
    World& _earth;
};

}  // namespace tessaly
