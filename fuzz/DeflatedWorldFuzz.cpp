// The stored world as the game takes it at the start of a stored game: the "world" record read
// from the store, inflated a step per frame, then read as a world file. Whatever its bytes, the
// load ends in a world or a clean error within the frames the largest world file takes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Catalogues.h"
#include "GameData.h"
#include "StoreFolder.h"
#include "WorldRoad.h"
#include "main/GameLoader.h"
#include "main/PlanetDecoder.h"
#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"

namespace {

using namespace tessaly;

fuzz::StoreFolder* store = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::buildCatalogues();
    store = new fuzz::StoreFolder();
    std::atexit([] { delete store; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing stored starts on the default planet: not this road.
    if (size == 0) return 0;
    store->holdOnly("world.bin", data, size);
    platform::display::EventDispatcher frames;
    std::optional<GameData> loaded;
    bool failed = false;
    {
        GameLoader loader(frames);
        loader.loadGameData([&](GameData game) { loaded = std::move(game); }, [&](const std::string&) { failed = true; });
    }
    // Each frame takes in or gives out at most one buffer's worth.
    const size_t most = (PlanetDecoder::MAX_WORLD_FILE + size) / PlanetDecoder::DECODER_BUFFER_SIZE + 4;
    for (size_t frame = 0; frame < most && !loaded && !failed; ++frame) {
        platform::display::Event e(platform::display::Event::LOAD_FRAME);
        platform::display::EventDispatcher::broadcast(e);
    }
    if (!loaded && !failed) {
        std::fprintf(stderr, "the stored world neither loaded nor failed in %zu frames\n", most);
        std::abort();
    }
    if (loaded) fuzz::loadAndSaveWorld(std::move(loaded->world));
    return 0;
}
