// The stored "player" record as the game takes it: read from the store, restored into a new
// game's pieces, saved back over the stored one. Whatever its bytes, that ends in a record the
// store keeps, and which restores to itself at the next start: what one save wrote, the next
// writes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Catalogues.h"
#include "StoreFolder.h"
#include "data/LocalDataProvider.h"
#include "main/GameLoader.h"
#include "support/ProgressionGame.h"

namespace {

using namespace tessaly;

fuzz::StoreFolder* store = nullptr;

// The stored record restored into a new game, and what that game saves.
nlohmann::json restoredAndSaved() {
    test::ProgressionGame game(test::ProgressionGame::CATALOGUES_BUILT);
    game.record().load(GameLoader::storedOrStartingPlayer());
    return game.record().save();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::buildCatalogues();
    test::buildProgressionCatalogues();
    store = new fuzz::StoreFolder();
    std::atexit([] { delete store; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    store->holdOnly("player.json", data, size);
    const nlohmann::json saved = restoredAndSaved();
    // Not caught: a record the game saves that the store cannot keep is a fault.
    LocalDataProvider::setGameDataPlayer(saved);
    const nlohmann::json again = restoredAndSaved();
    if (again.dump() != saved.dump()) {
        std::fprintf(stderr, "saved:\n%s\nsaved after restoring that:\n%s\n", saved.dump().c_str(), again.dump().c_str());
        std::abort();
    }
    return 0;
}
