// STAND-IN bodies of the world's neighbours; each goes with its stand-in.
#include "standin/WorldParts.h"

#include <exception>
#include <string>

#include "worlds/World.h"
#include "worlds/generators/TreesGenerator.h"

namespace tessaly {

WorldGenerator::~WorldGenerator() { platform::Timers::shared().clear(_timer); }

void WorldGenerator::generate() {
    _next = 0;
    _restarts = 0;
    for (auto& pass : _passes) pass->reset();
    schedule();
}

void WorldGenerator::schedule() {
    // A timer set during a poll waits for the next poll: one pass per displayed frame.
    _timer = platform::Timers::shared().setTimeout(0, [this] {
        _timer = platform::Timers::NO_TIMER;
        runPass();
    });
}

void WorldGenerator::runPass() {
    if (_next < _passes.size()) {
        try {
            _passes[_next]->generate();
            ++_next;
        } catch (const std::exception& e) {
            if (++_restarts > World::MAX_GENERATION_RESTARTS) {
                _world.worldFailedSignal.dispatch(std::string(e.what()));
                return;
            }
            for (auto& pass : _passes) pass->reset();
            _world.reset();
            _next = 0;
        }
        schedule();
        return;
    }
    worldGeneratedSignal.dispatch();
}

EarthWorldGenerator::EarthWorldGenerator(World& world) : WorldGenerator(world), _earth(world) {}
EarthWorldGenerator::~EarthWorldGenerator() = default;

void EarthWorldGenerator::init() { trees = std::make_unique<TreesGenerator>(_earth); }

}  // namespace tessaly
