// The world file is outside input, whatever its bytes.
#include <cstdint>

#include "Catalogues.h"
#include "WorldRoad.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tessaly::fuzz::buildCatalogues();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tessaly::fuzz::loadAndSaveWorld(std::vector<uint8_t>(data, data + size));
    return 0;
}
