#pragma once
#include <gtest/gtest.h>

#include "Context.h"
#include "worlds/blocks/Block.h"

namespace tessaly::test {

// The whole block catalogue, built once for the suite and kept, as the game keeps it. It is built
// without atlases (its rows draw nothing) and runs without lighting, so no manager a finished
// test left provided is ever read.
class BlockCatalogueFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Context::provideAtlases(nullptr);
        Context::provideLighting(nullptr);
        Block::staticInit();
    }
};

}  // namespace tessaly::test
