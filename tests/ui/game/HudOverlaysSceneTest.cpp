/*
 * Draws the overlays of the running game together on one stage and checks that their texts fit.
 * Each of the four rounds, two languages by two stage sizes, sets the texts and the view's size
 * first, then builds the overlays under a fresh root, lets time pass, saves a picture and disposes
 * of the root. The fixture swaps the sound manager and the screen in the shared Context for the
 * length of a test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "KazruScreen.h"
#include "Languages.h"
#include "Text.h"
#include "assets/Images.h"
#include "support/Catalogues.h"
#include "tutorial/TutorialQuestItem.h"
#include "ui/SceneChecks.h"
#include "ui/game/BuffViewerUI.h"
#include "ui/game/CompletePanelUI.h"
#include "ui/game/CreatureHintUI.h"
#include "ui/game/TutorialArrowUI.h"
#include "ui/game/TutorialQuestPanelUI.h"
#include "ui/game/WarehouseInfoPanelUI.h"
#include "ui/general/GeneralUISupport.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/Item.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {
namespace {

namespace scene = test::scene;

// The display's overlays over a plain ground, in the languages with the longest and the
// tallest texts, on the smallest and a wide stage: every text drawn inside its box.
class HudOverlaysSceneTest : public test::GeneralUIFixture {
protected:
    // Runs once before the suite's first test, since the task panel needs an item from the
    // catalogue.
    static void SetUpTestSuite() { test::buildItemCatalogues(); }
    void SetUp() override {
        GeneralUIFixture::SetUp();
        // The earlier sound manager and screen are remembered before they are replaced; TearDown()
        // depends on both copies.
        _sounds = Context::sounds;
        Context::provideSounds(nullptr);
        _screen = Context::screen;
        Context::provideScreen(&screen);
    }
    void TearDown() override {
        // The base class is taken down while this fixture's screen is still in place; only then do
        // the old pointers return. The language is put back to English because the test leaves the
        // last one it used.
        GeneralUIFixture::TearDown();
        Context::provideSounds(_sounds);
        Context::provideScreen(_screen);
        KazruScreen::resetStatics();
        Text::init(General::ENG_TEXT.text());
    }

    // A member rather than a local of the test, so it outlives TearDown(), which takes the pointer
    // to it out of the Context.
    KazruScreen screen;
    KazruScreen* _screen = nullptr;
    SoundManager* _sounds = nullptr;
};

TEST_F(HudOverlaysSceneTest, BuffsToastsTaskWarehouseBubbleAndArrowShowTheirTextsWithinTheirBoxes) {
    for (const char* code : {"ru", "ti"})
        for (auto [w, h] : {std::pair{800, 640}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(w));
            app->_choosedLanguage = code;
            // Has to come before the widgets are built, because they are handed finished strings
            // from Text::getValue().
            Text::init(Languages::of(code).texts->text());
            stage.setSize(w, h);
            KazruScreen::WIDTH = w, KazruScreen::HEIGHT = h;
            // The layer is shared by the rounds, so the ground of the last size is wiped before
            // the new one is drawn.
            layer->graphics().clear();
            layer->graphics().beginFill(0x3D6E9E);
            layer->graphics().drawRect(0, 0, w, h);
            auto root = UI::create<UI>(app.get());

            CreatureEntity player;
            // The centre lies 16 right of and 24 below the position. On the 800 x 640 stage that
            // is (384, 272) and (400, 296).
            player.position = {double(w) / 2 - 16, double(h) / 2 - 48};
            player.center = {double(w) / 2, double(h) / 2 - 24};
            player.addBuff(*Buff::gills, 150);
            player.addBuff(*Buff::speed, 42);
            player.addBuff(*Buff::light, BuffEffect::ENDLESS);
            // Three buffs for ten viewers: the index picks the buff, so the viewers from 3 on have
            // none to show.
            for (int i = 0; i < 10; ++i) {
                auto v = UI::create<BuffViewerUI>(root.get(), 3, 58 + 27 * i);
                v->index = i;
                v->setPlayer(&player);
            }
            auto task = UI::create<TutorialQuestPanelUI>(root.get(), w, h / 2 - 40);
            auto item = std::make_shared<TutorialQuestItem>(TutorialQuestItem{Item::WORKBENCH, 0, 1});
            task->setQuestWithItems(Text::getValue("tutor_craft_workbench"), {item});
            task->setVisible(true);
            task->show();
            auto warehouse = UI::create<WarehouseInfoPanelUI>(root.get(), w - 50, h - 140);
            warehouse->showInfo(Text::getValue("warehouse_has_new_item"));
            auto toasts = UI::create<CompletePanelUI>(root.get(), 0, h - 240);
            toasts->add(Text::getValue("ui_lbl_level_up"), Text::getValue("achiev_levelup", 2), &Images::LEVELUP.image());
            auto bubble = UI::create<CreatureHintUI>(root.get());
            bubble->setTarget(&player);
            bubble->showHint(Text::getValue("tutor_jump"));
            auto target = UI::create<UI>(root.get(), w / 2 + 200, h / 2 + 60);
            target->setSize(58, 58);
            auto arrow = UI::create<TutorialArrowUI>(root.get());
            arrow->setTarget(target.get(), TutorialArrowUI::LEFT_ORIENTATION);
            // Time has to pass before anything is checked; the toast's panel, for one, is then
            // expected at x = -8.
            run(400);
            // Language and size are both in the name, so the four pictures do not overwrite one
            // another.
            const std::string name = std::string("hud_overlays_") + code + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            scene::savePicture(stage, name);

            // The tilde of an endless buff is a few pixels of a small font.
            EXPECT_GE(scene::expectTextsShown(stage, *root, 2), 8);
            scene::expectOnStage(stage, *bubble, "the bubble");
            EXPECT_EQ(toasts->contentPanel().getBounds(&stage).x, -8);
            // The stage is used again in the next round, where leftover overlays would be drawn
            // and measured with the new ones.
            root->dispose();
        }
}

}  // namespace
}  // namespace tessaly
