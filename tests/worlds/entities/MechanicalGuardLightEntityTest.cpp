#include <gtest/gtest.h>

#include <array>

#include "Context.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "worlds/entities/MechanicalGuardLightEntity.h"

namespace tessaly {
namespace {

// The light drawn from a test picture of the given height, 24 pixels wide.
class MechanicalGuardLightEntityTest : public test::BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideAtlases(&manager);
    }
    void TearDown() override {
        Context::provideAtlases(nullptr);
        manager.dispose();
        BatchFixture::TearDown();
    }
    void useHeight(int height) {
        test::AtlasPainter painter(64, 64);
        painter.fill(0, 0, 24, height, WHITE);
        manager.createAtlas("effects", painter.png(),
                            R"(<TextureAtlas imagePath="e.png"><SubTexture name="mechanical_guard_light" x="0" y="0" )"
                            R"(width="24" height=")" +
                                std::to_string(height) + R"("/></TextureAtlas>)");
    }
    // The quad drawn: left, top, right, bottom on the view, and the first source row.
    std::array<float, 5> drawn() const {
        const float* v = batch->vertexData();
        const int stride = SpriteBatch::DATA_PER_VERTEX;
        // Corners in the batch's order: left-bottom, left-top, right-top, right-bottom.
        return {v[stride * 1], v[stride * 1 + 1], v[stride * 3], v[stride * 3 + 1], v[stride * 1 + 3] * 64};
    }
    AtlasManager manager;
};

TEST_F(MechanicalGuardLightEntityTest, FillsFromTheBottomWithItsLeftEdge32PixelsRightOfThePost) {
    struct Case {
        int height;
        double progress;
        int quads;
        std::array<float, 5> box;  // on a view at (100, 50), the light at (300, 200)
    };
    const Case cases[] = {
        {40, 0, 0, {}},
        {40, 1, 1, {232, 171, 256, 211, 0}},
        {40, 0.5, 1, {232, 191, 256, 211, 20}},  // the lower 20 rows, 41 below the top
        {41, 0.5, 1, {232, 192, 256, 212, 21}},  // halves go up, and nothing past the picture
    };
    for (const Case& c : cases) {
        useHeight(c.height);
        screen->setPosition(100, 50);
        MechanicalGuardLightEntity light(300, 200);
        light.progress = c.progress;
        light.render(*batch);
        EXPECT_EQ(batch->itemCount(), c.quads) << c.height << " " << c.progress;
        if (c.quads) EXPECT_EQ(drawn(), c.box) << c.height << " " << c.progress;
        batch->render();
        manager.removeAtlas("effects");
    }
}

}  // namespace
}  // namespace tessaly
