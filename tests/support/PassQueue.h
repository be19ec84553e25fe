#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "worlds/World.h"
#include "worlds/generators/WorldGenerator.h"

namespace tessaly::test {

// A world generator whose queue a test fills: the passes handed to `queue` enter it, in order,
// when the world's creation asks it to generate.
class PassQueue : public WorldGenerator {
public:
    // Takes the world's generator slot, so passes made afterwards find this one.
    static PassQueue& install(World& world) {
        auto queue = std::make_unique<PassQueue>(world);
        PassQueue& kept = *queue;
        world.generator = std::move(queue);
        return kept;
    }
    using WorldGenerator::WorldGenerator;

    template <class Pass, class... Args>
    Pass& queue(int count, Args&&... args) {
        auto pass = std::make_unique<Pass>(world, std::forward<Args>(args)...);
        Pass& kept = *pass;
        _pending.emplace_back(std::move(pass), count);
        return kept;
    }
    void generate() override {
        for (auto& [pass, count] : _pending) addItem(std::move(pass), count);
        _pending.clear();
        WorldGenerator::generate();
    }
    using WorldGenerator::iterateGenerator;

private:
    std::vector<std::pair<std::unique_ptr<Generator>, int>> _pending;
};

}  // namespace tessaly::test
