#pragma once
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "support/Catalogues.h"
#include "support/DrawnCatalogues.h"

namespace tessaly::test {

// A live drawing set-up with the world's rows and the item rows bound to the real "tiles" and
// "effects" atlases, for tests that draw the world and save it as a picture. The rows go back
// to the bare ones afterwards, as the next test expects.
class DrawnWorldFixture : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        buildDrawnCatalogues(manager, true);
        buildItemCatalogues();  // the item rows bind the block rows just made
    }
    void TearDown() override {
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        restoreBareCatalogues(manager);
        buildItemCatalogues();
        BatchFixture::TearDown();
    }

    AtlasManager manager;
};

}  // namespace tessaly::test
