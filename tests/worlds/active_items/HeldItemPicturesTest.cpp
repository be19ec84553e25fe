#include <gtest/gtest.h>

#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "support/Catalogues.h"
#include "support/GlFixture.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"
#include "worlds/items/blocks/LightFixtureItems.h"

namespace tessaly {
namespace {

// The held items' rows, built without atlases, look their pictures up again over the game's own
// items atlas, as after a new game process built it. Those pictures are only ever asked for by
// name, so a name the art lacks would show nowhere but in the hand.
class HeldItemPicturesTest : public test::GlFixture {
protected:
    static constexpr int HELD[] = {298, 299, 357, 1051, 1062, 1096, 1110, 1116, 1162, 1163, 1241};

    void SetUp() override {
        GlFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideGpuContext(&gpu());
        test::buildItemCatalogues();
        manager.createAtlas("items", Atlases::ITEMS.encoded(), Atlases::ITEMS_XML.text());
        Context::provideAtlases(&manager);
        refreshHeld();
    }
    void TearDown() override {
        // The rows outlive the atlas: they let go of its pictures first.
        Context::provideAtlases(nullptr);
        refreshHeld();
        GlFixture::TearDown();
        Context::provideGpuContext(nullptr);
    }
    static void refreshHeld() {
        for (int id : HELD) Item::ITEMS.at(static_cast<size_t>(id))->refreshPictures();
    }
    template <class Kind>
    static const Kind& held(int id) {
        return dynamic_cast<const Kind&>(*Item::ITEMS.at(static_cast<size_t>(id)));
    }

    AtlasManager manager;
};

TEST_F(HeldItemPicturesTest, EveryHeldItemRowFindsThePicturesItsBehaviourDraws) {
    for (int id : {1051, 1062}) {
        const auto& tool = held<PoweredToolFrames>(id);
        EXPECT_GT(tool.frames->size(), 1u) << id;
        EXPECT_EQ(tool.framesLight->size(), tool.frames->size()) << id;
    }
    for (int id : {298, 299}) EXPECT_GT(held<TorchItem>(id).frames->size(), 1u) << id;
    EXPECT_TRUE(held<LampItem>(357).lampTexture);
    EXPECT_TRUE(held<SwordDepthsItem>(1096).lightingTexture);
    for (int id : {1162, 1163}) {
        EXPECT_TRUE(held<HolyWeaponItem>(id).lightingTexture) << id;
        EXPECT_TRUE(held<HolyWeaponItem>(id).superLightingTexture) << id;
    }
    for (int id : {1110, 1241}) EXPECT_TRUE(held<HeldPowerItem>(id).lightingTexture) << id;
    const auto& bagpipes = held<BagpipesItem>(1116);
    EXPECT_TRUE(bagpipes.bagTexture);
    EXPECT_EQ(bagpipes.bagTexture, bagpipes.texture) << "the bag is the bagpipes' own icon";
}

}  // namespace
}  // namespace tessaly
