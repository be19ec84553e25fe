// defaultplanet <file>: the planet a new game starts on when nothing is saved, made by the
// game's own generator from a fixed seed and written as a deflated world file.
//
// The seeds are tried in order from the first until a planet is a good first one (see
// FirstPlanet.h), so the same source always ships the same planet.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Context.h"
#include "FirstPlanet.h"
#include "platform/ByteBuffer.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

constexpr uint32_t FIRST_SEED = 20261229;
constexpr int SEEDS = 40;

void writePlanet(const std::filesystem::path& file) {
    Context::provideAtlases(nullptr);
    Context::provideLighting(nullptr);
    Wall::staticInit();
    Block::staticInit();
    Modification::staticInit();
    Buff::staticInit();
    Item::staticInit();
    std::unique_ptr<EarthWorld> world;
    for (uint32_t seed = FIRST_SEED; seed < FIRST_SEED + SEEDS && !world; ++seed) {
        world = firstplanet::generate(seed);
        const std::string fault = world->created ? firstplanet::fault(*world) : "generation did not end";
        if (fault.empty()) {
            std::printf("defaultplanet: seed %u\n", seed);
        } else {
            std::printf("defaultplanet: seed %u passed over: %s\n", seed, fault.c_str());
            world.reset();
        }
    }
    if (!world) throw std::runtime_error("no seed gave a good first planet");
    platform::ByteBuffer raw;
    world->save(raw);
    uLongf length = compressBound(uLong(raw.length()));
    std::vector<Bytef> stream(length);
    if (compress2(stream.data(), &length, raw.data(), uLong(raw.length()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the planet");
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(stream.data()), std::streamsize(length));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: defaultplanet <file>\n");
        return 2;
    }
    try {
        tessaly::writePlanet(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "defaultplanet: %s\n", e.what());
        return 1;
    }
    return 0;
}
