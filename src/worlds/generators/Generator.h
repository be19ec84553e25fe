#pragma once
#include <stdexcept>
#include <string>

namespace tessaly {

struct Tile;
class World;
class WorldGenerator;

// A generation pass gave up: a draw or a search went past its bound, or a spot it needed is
// not there. The pass queue answers it, like any other error of a pass, with a restart.
class GenerationError : public std::runtime_error {
public:
    explicit GenerationError(const std::string& message) : std::runtime_error(message) {}
};

// One pass of generation. `generate` is one call's worth of work: a pass queued for several
// calls places one more of its things on each. `reset` returns the pass to its state before
// its first call, for a new attempt.
class Generator {
public:
    // The world's generator is read now, so the world sets it before any pass is made; a pass
    // made on a world without one (a tree grown in a bare test world) works on the world alone.
    explicit Generator(World& world);
    virtual ~Generator() = default;
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    virtual void reset() {}
    virtual void generate() {}
    // What the log calls the pass when it fails.
    virtual const char* name() const { return "pass"; }

    World& world;
    WorldGenerator* const generator;

protected:
    // The cell, or a GenerationError for one outside the grid: the world's own access does no
    // bounds test, and a pass that strays must restart the queue, not write past the grid.
    Tile& cell(int x, int y) const;
    // Throws a GenerationError naming the pass once `count` passes `bound`.
    void within(int count, int bound, const char* what) const;
    // Calls `attempt` (which draws a candidate and tries it) until it returns true, and gives up
    // with a GenerationError naming `what` once more than `bound` draws have failed.
    template <class Attempt>
    void drawUntil(int bound, const char* what, Attempt&& attempt) const {
        for (int draws = 1;; ++draws) {
            within(draws, bound, what);
            if (attempt()) return;
        }
    }
};

}  // namespace tessaly
