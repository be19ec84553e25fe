#pragma once
// STAND-IN: the world's neighbours that are not built yet: the liquid simulator (liquid flow),
// the block shadow grid (block shadows), the ambient mob spawner (mobs and spawning) and the
// pass queue of world generation. Each is the least the world's lifecycle calls.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Timer.h"
#include "utils/Signal.h"

namespace tessaly {

class CreatureEntity;
class World;

class Liquids {  // STAND-IN: worlds/Liquids.h
public:
    static constexpr int WATER_ID = 1;
    static constexpr int MAGMA_ID = 2;
    static constexpr int BEGIN_STATE = 6;
    static constexpr int SOURCE_STATE = 7;
    static constexpr int FALLING_STATE = 8;
    static constexpr int WATER_SPEED = 1;
    static constexpr int MAGMA_SPEED = 4;

    static void staticInit();
    // Spreads the flow of the source at a tile; liquids do not flow yet.
    void spreadFromSource(int /*x*/, int /*y*/) {}
};

class BlocksShadowRender {  // STAND-IN: worlds/blocks_shadow/BlocksShadowRender.h
public:
    virtual ~BlocksShadowRender() = default;
    virtual void updateVariables() {}
};

// Listens to the world it was made in for as long as it lives.
class MobsSpawner {  // STAND-IN: worlds/mobs_spawn/MobsSpawner.h
public:
    explicit MobsSpawner(World& world);
    ~MobsSpawner();
    MobsSpawner(const MobsSpawner&) = delete;
    MobsSpawner& operator=(const MobsSpawner&) = delete;

    void initSpawnList() {}
    void world_OnCreatureRemoved(CreatureEntity* creature);

private:
    World& _world;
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

}  // namespace tessaly
