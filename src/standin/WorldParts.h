#pragma once
// STAND-IN: the world's neighbour that is not built yet: the pass queue of world generation,
// the least the world's lifecycle calls.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Timer.h"
#include "utils/Signal.h"

namespace tessaly {

class SpriteBatch;
class World;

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
