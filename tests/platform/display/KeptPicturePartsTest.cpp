// A kept picture takes a change inside its branch only where it lies: drawn and filtered again
// around it, and showing the very pixels a picture drawn whole would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Filters.h"
#include "platform/display/DisplayTestSupport.h"

namespace tessaly::platform::display {
namespace {
using test::box;

// A layer on a whole-pixel-and-a-bit position, with boxes, a round shape between pixels, a box
// in its very corner and a kept picture of its own inside.
struct Scene {
    Stage stage{140, 110};
    // Shared ownership keeps the layer alive while a change takes it off the stage and puts it
    // back. The plain pointers below own nothing: their sprites live through their parents, so a
    // change that removes one must not use it afterwards.
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    Sprite* corner = nullptr;
    Sprite* small = nullptr;
    Sprite* round = nullptr;
    Sprite* nested = nullptr;
    Sprite* nestedBox = nullptr;
    Sprite* group = nullptr;
    Sprite* grouped = nullptr;

    // The layer is a kept picture either through its filters or, when the list is empty, through
    // cacheAsBitmap. A scene with neither would keep only the nested one.
    explicit Scene(FilterList filters, bool cacheAsBitmap = false) {
        layer->setX(6.4);
        layer->setY(5.6);
        corner = layer->add(box(0xFFCC00, 0, 0, 12, 9));
        // With the corner box at the origin this one fixes the layer's extent: right edge 10 + 100
        // = 110, bottom 10 + 70 = 80. The other children lie within it, the furthest ending at
        // 109, so they can be removed or moved a little without resizing the picture.
        layer->add(box(0x203060, 10, 10, 100, 70, 0.8));
        small = layer->add(box(0xFF0000, 30, 20, 10, 10));
        auto circle = std::make_shared<Sprite>();
        circle->graphics().beginFill(0x00FF88);
        circle->graphics().drawCircle(0, 0, 6.5);
        circle->graphics().endFill();
        circle->setX(70.3);
        circle->setY(40.7);
        round = layer->add(circle);
        nested = layer->add(std::make_shared<Sprite>());
        nested->setX(20);
        nested->setY(50);
        // A second kept picture inside the first, which is why a first render counts two rebuilt
        // caches.
        nested->setCacheAsBitmap(true);
        nestedBox = nested->add(box(0xFFFFFF, 0, 0, 14, 14));
        nested->add(box(0x0000FF, 20, 0, 14, 14));
        // Its boxes are grandchildren of the layer. Taking one out leaves the layer's own list of
        // children alone, unlike removing a direct child.
        group = layer->add(std::make_shared<Sprite>());
        group->add(box(0x884400, 90, 15, 9, 30));
        grouped = group->add(box(0x448800, 100, 15, 9, 30));
        layer->setFilters(std::move(filters));
        layer->setCacheAsBitmap(cacheAsBitmap);
        stage.addChild(layer);
    }
};

// Index and both pixels of the first difference, or empty when the images agree.
std::string firstDifference(const Stage& a, const Stage& b) {
    // The size comes from a, so b must be at least as large. Pixels are printed as decimal
    // numbers, alpha in the highest byte.
    for (int y = 0; y < a.stageHeight(); ++y)
        for (int x = 0; x < a.stageWidth(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.pixel(x, y)) +
                       " against " + std::to_string(b.pixel(x, y));
    return {};
}

// One edit of a scene with the name shown when it fails. It is applied to two separate scenes, so
// it must depend on nothing but the scene it is given.
struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
};

const std::vector<Change>& changesInside() {
    // Built on the first call and shared afterwards. Each entry must stay inside the layer's
    // extent and leave its own drawing, filters and scale alone, or the layer would be drawn whole
    // and the test for patching would fail. Adding a direct child is among the changes that can be
    // patched; removing one is not.
    static const std::vector<Change> changes = {
        {"a box drawn anew", [](Scene& s) {
             s.small->graphics().clear();
             s.small->graphics().beginFill(0x00FFFF);
             s.small->graphics().drawRect(0, 0, 10, 10);
             s.small->graphics().endFill();
         }},
        {"a box moved", [](Scene& s) { s.small->setX(52); }},
        {"a round shape moved by half a pixel", [](Scene& s) { s.round->setX(70.8); }},
        {"a box hidden", [](Scene& s) { s.small->setVisible(false); }},
        {"a box taken out of a group", [](Scene& s) { s.group->removeChild(s.grouped); }},
        {"a box put in", [](Scene& s) { s.layer->add(box(0xFF00FF, 60, 62, 8, 5)); }},
        {"the corner box at the picture's edge", [](Scene& s) { s.corner->setAlpha(0.3); }},
        {"a box inside the kept picture inside", [](Scene& s) { s.nestedBox->setAlpha(0.5); }},
        {"two places at once", [](Scene& s) {
             // The small box and the nested picture lie apart, so one frame carries two separate
             // damaged areas.
             s.small->setY(24);
             s.nestedBox->setAlpha(0.2);
         }},
    };
    return changes;
}

// Each call makes new filter objects, so the scenes under comparison share none.
FilterList dialogBlur() { return {std::make_shared<BlurFilter>(5, 5, 1)}; }
FilterList twoBlurs() { return {std::make_shared<BlurFilter>(4, 4, 1), std::make_shared<BlurFilter>(8, 8, 2)}; }

// Each change runs against each kind of filter in two scenes. One is rendered, changed and
// rendered again, which must patch; the other is changed before its first render, so it has no
// earlier picture to patch. Their pixels must match exactly.
TEST(KeptPicturePartsTest, AChangeInsideIsDrawnAndFilteredAgainOnlyAroundItAndShowsWhatAWholePictureWould) {
    using Filters = FilterList (*)();
    const std::vector<std::pair<Filters, std::string>> kinds = {
        {dialogBlur, "one blur"}, {twoBlurs, "two blurs of two passes"}, {[] { return FilterList{}; }, "no filter"}};
    for (const auto& [filters, label] : kinds) {
        for (const Change& change : changesInside()) {
            SCOPED_TRACE(label + ": " + change.name);
            const bool unfiltered = filters().empty();
            Scene patched(filters(), unfiltered);
            ASSERT_EQ(patched.stage.render().cachesRebuilt, 2);
            // Read before the change, while the running total still holds just the first, whole
            // drawing. It is the yardstick for the patch below.
            const int64_t whole = patched.stage.totalStats().filteredPixels;
            change.apply(patched);
            const RenderStats stats = patched.stage.render();
            // Zero covers both kept pictures: even a change inside the nested one has to patch it
            // and the layer around it.
            EXPECT_EQ(stats.cachesRebuilt, 0);
            EXPECT_GE(stats.cachesPatched, 1);
            // Without filters no pixels are filtered, so the bounds would have nothing to measure.
            if (!unfiltered) {
                EXPECT_GT(stats.filteredPixels, 0);
                EXPECT_LT(stats.filteredPixels, whole * 2 / 3);
            }
            // Half the stage is 140 * 110 / 2 = 7700 pixels.
            EXPECT_LT(stats.damagedPixels, int64_t(140) * 110 / 2);

            Scene drawnWhole(filters(), unfiltered);
            change.apply(drawnWhole);
            drawnWhole.stage.render();
            EXPECT_EQ(firstDifference(patched.stage, drawnWhole.stage), "");
            // Nothing further changed: nothing is drawn or filtered.
            EXPECT_TRUE(patched.stage.render().idle());
        }
    }
}

TEST(KeptPicturePartsTest, ChangesOfFramesInTurnAddUpToThePictureOfTheLast) {
    Scene patched(dialogBlur());
    patched.stage.render();
    for (int frame = 0; frame < 6; ++frame) {
        // The small box goes from 30 to 75 and the circle up by 6.5 in all. Any trace left at an
        // earlier place would differ from the scene drawn once at the end positions.
        patched.small->setX(30 + frame * 9);
        patched.round->setY(40.7 - frame * 1.3);
        patched.stage.render();
    }
    Scene drawnWhole(dialogBlur());
    drawnWhole.small->setX(30 + 5 * 9);
    // Written as the loop computes it for frame 5, so that both scenes get the same double; a
    // literal 34.2 might differ in its last bits.
    drawnWhole.round->setY(40.7 - 5 * 1.3);
    drawnWhole.stage.render();
    // Still the two from the first render: none of the six frames rebuilt a picture.
    EXPECT_EQ(patched.stage.totalStats().cachesRebuilt, 2);
    EXPECT_EQ(firstDifference(patched.stage, drawnWhole.stage), "");
}

// What changes the picture as a whole draws it whole: its own drawing or children, its filters,
// a child reaching past its extent, a new scale, and a change while the branch was off the stage
// or hidden.
TEST(KeptPicturePartsTest, WhatChangesThePictureAsAWholeDrawsItWhole) {
    const std::vector<Change> wholes = {
        {"its own drawing", [](Scene& s) {
             s.layer->graphics().beginFill(0x101010);
             s.layer->graphics().drawRect(0, 0, 5, 5);
             s.layer->graphics().endFill();
         }},
        {"its filters", [](Scene& s) { s.layer->setFilters(twoBlurs()); }},
        {"a child of its own taken out", [](Scene& s) { s.layer->removeChild(s.small); }},
        {"a child past its extent", [](Scene& s) { s.small->setX(125); }},
        {"a new scale", [](Scene& s) { s.layer->setScaleX(1.25); }},
        {"a change off the stage", [](Scene& s) {
             s.stage.removeChild(s.layer.get());
             // This render happens with the layer away, so the move that follows is made while no
             // stage shows the branch.
             s.stage.render();
             s.small->setX(50);
             s.stage.addChild(s.layer);
         }},
        {"a change under a hidden ancestor", [](Scene& s) {
             auto holder = std::make_shared<Sprite>();
             s.stage.removeChild(s.layer.get());
             holder->addChild(s.layer);
             s.stage.addChild(holder);
             // Shows the layer under its new parent first, so that the hiding, the move and the
             // return each fall in a later frame.
             s.stage.render();
             holder->setVisible(false);
             s.stage.render();
             s.small->setX(50);
             s.stage.render();
             holder->setVisible(true);
         }},
    };
    for (const Change& change : wholes) {
        SCOPED_TRACE(change.name);
        Scene patched(dialogBlur());
        patched.stage.render();
        // A running total is compared, not the last render's count, because some changes render
        // frames of their own while being applied.
        const int before = patched.stage.totalStats().cachesRebuilt;
        change.apply(patched);
        patched.stage.render();
        // At least one more, as a change such as the new scale can make the nested picture be
        // drawn again too.
        EXPECT_GE(patched.stage.totalStats().cachesRebuilt, before + 1);
        Scene drawnWhole(dialogBlur());
        change.apply(drawnWhole);
        drawnWhole.stage.render();
        EXPECT_EQ(firstDifference(patched.stage, drawnWhole.stage), "");
    }
}

// A layer the size of a full-HD window, as a dialog blurs it, is kept in a picture made
// otherwise than small ones; blurred, taken out of its blur and blurred again, with a change
// inside in between, it shows what the same boxes show on a small stage, and nothing elsewhere.
TEST(KeptPicturePartsTest, ALayerAsLargeAsTheWindowShowsWhatASmallOneShows) {
    Stage large(1920, 1080), small(160, 120);
    auto layerOn = [](Stage& stage, double x, double y) {
        auto layer = stage.add(std::make_shared<Sprite>());
        layer->add(box(0x203060, x, y, 60, 40, 0.8));
        layer->add(box(0xFFCC00, x + 50, y + 30, 30, 20));
        // The green box at the origin stretches the large layer to 1780 x 1040, although its other
        // boxes fill only a corner. It comes last so that the yellow box has index 1 on both
        // stages.
        if (stage.stageWidth() > 1000) layer->add(box(0x00FF00, 0, 0, 20, 20));
        return layer;
    };
    auto bigLayer = layerOn(large, 1700, 990);
    auto smallLayer = layerOn(small, 40, 30);
    // The layers' positions differ by 1700 - 40 = 1660 and 990 - 30 = 960, the offsets used here.
    // The 120 x 120 area ends at row 1079, the last of the large stage.
    auto sameAround = [&] {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (large.pixel(1660 + x, 960 + y) != small.pixel(x, y))
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return std::string();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (auto* layer : {bigLayer, smallLayer}) layer->setFilters(dialogBlur());
        large.render();
        small.render();
        EXPECT_EQ(sameAround(), "");
        // Inside the large layer's extent but far from its boxes, so anything here would be left
        // over in the kept picture.
        EXPECT_EQ(large.pixel(1000, 500), 0u);
        EXPECT_NE(large.pixel(10, 10), 0u);
        for (auto* layer : {bigLayer, smallLayer}) {
            // The yellow box moves 3 pixels each round, in the same step that takes the blur off.
            // A second round that reused the first one's blurred picture would show the box in its
            // old place.
            layer->getChildAt(1)->setX(layer->getChildAt(1)->x() + 3);
            layer->setFilters({});
        }
        large.render();
        small.render();
    }
    // Compares the layers without blur after both moves, with the yellow box at 90 + 6 = 96 on the
    // small stage.
    EXPECT_EQ(sameAround(), "");
}

}  // namespace
}  // namespace tessaly::platform::display
