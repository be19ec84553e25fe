/*
 * Puts together a whole menu screen from panels, labels, buttons and a toggle, renders it and
 * checks the picture against the widgets' state. The screen builds its children once and draws the
 * backdrop itself, beneath them; the test keeps handles to the buttons so it can point at them and
 * compare their frames. Pictures and fonts have to be registered before the screen is created. One
 * frame settles the layout, then a press and a move set the states, and a second frame draws them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/Images.h"
#include "platform/display/FontRegistry.h"
#include "ui/SceneChecks.h"
#include "ui/UITestSupport.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DefaultToolTipUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/ScreenUI.h"
#include "ui/base/ToggleButtonUI.h"
#include "ui/base/UIBitmaps.h"
#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {
namespace {

// A menu screen over the star backdrop, drawn by the widgets from the picture catalogue.
class MenuScreenUI : public ScreenUI {
public:
    std::shared_ptr<ButtonUI> ok, cancel, close, load, save;
    std::shared_ptr<ToggleButtonUI> sound;
    std::shared_ptr<ButtonUI> fullscreen;

protected:
    void addChildren() override {
        auto panel = UI::create<PanelUI>(this);
        panel->setImage(Images::PANEL_CONFIRM_BACKGROUND);
        panel->toCenter();

        // The title stands above the panel it belongs to: from y -58 it is 50 high and ends 8
        // pixels over the panel's top edge.
        auto title = UI::create<LabelUI>(panel.get(), 0, -58);
        title->setAutoSize(false);
        title->setSize(411, 50);
        title->setAlign(LabelUI::CENTER_ALIGN);
        title->setFont(Fonts::ZANTROKE, 40, 0xF1D5A6);
        title->setText("TESSALY");
        // Filters add up, so the title carries the stroke and the name effect together.
        title->addFilter(UIStyle::BLACK_STROKE_FILTER);
        title->addFilter(UIStyle::NAME_FILTER);

        auto caption = UI::create<LabelUI>(panel.get(), 0, 6);
        caption->setAutoSize(false);
        caption->setSize(411, 22);
        caption->setAlign(LabelUI::CENTER_ALIGN);
        caption->setFont(Fonts::ZANTROKE, 15, 0xFFE19F);
        caption->setText("New planet");
        caption->addFilter(UIStyle::BLACK_STROKE_FILTER);

        auto message = UI::create<LabelUI>(panel.get(), 12, 32);
        message->setAutoSize(false);
        message->setWordWrap(true);
        message->setSize(386, 116);
        message->setAlign(LabelUI::CENTER_ALIGN);
        message->setFont(Fonts::AVDIRA, 14, 0xFFFFFF);
        message->setText("A new world will be generated. The planet you explored so far stays in your save.");
        message->addFilter(UIStyle::BLACK_SHADOW_FILTER);

        // The two buttons are 190 wide and start at 13 and 208, which leaves 5 pixels between them
        // inside the 411-pixel panel.
        ok = button(panel.get(), 13, 154, Images::BUTTON_SET_AVATAR, 190, 49, "Generate");
        cancel = button(panel.get(), 208, 154, Images::BUTTON_AVATAR_TO_ALBUM, 190, 49, "Cancel");
        close = button(panel.get(), 382, -2, Images::BUTTON_GAME_INVENTORY_EXIT, 29, 28, "");
        close->setToolTipText("Close");

        // Load and save are children of the screen, so their coordinates are the stage's and not
        // relative to the panel.
        load = button(this, 40, 500, Images::BUTTON_PLAYER_LOAD, 160, 49, "Load");
        save = button(this, 40, 552, Images::BUTTON_PLAYER_LOAD, 160, 49, "Save");

        auto bar = UI::create<PanelUI>(this, 0, 604);
        bar->setImage(Images::LOBBY_PANEL_BOTTOM);
        // Positions are counted back from the right and bottom edges of an 800 by 640 stage; the
        // layout does not follow another size.
        fullscreen = button(this, 800 - 65, 640 - 30, Images::LOBBY_FULLSCREEN_BUTTON, 25, 25, "");
        fullscreen->setToolTipText("Full screen");
        sound = UI::create<ToggleButtonUI>(this, 800 - 30, 640 - 30);
        sound->setImage(Images::LOBBY_SOUND_BUTTON);
        sound->setSize(25, 25);
        // Starts switched on, which is why the hover check below expects the selected variant of
        // the over frame.
        sound->setSelected(true);
        sound->setToolTipText("Sound on / off");
    }

    void draw() override {
        clearGraphics();
        auto backdrop = UIBitmaps::of(Images::LOBBY_BACKGROUND);
        // Fits the backdrop to the screen's width, keeping its proportions. Without a bitmap the
        // background simply stays empty.
        if (backdrop) drawImageScale(backdrop, 0, 0, double(_width) / backdrop->width());
    }

private:
    std::shared_ptr<ButtonUI> button(Container* parent, int x, int y, const platform::Image& strip, int w, int h,
                                     const std::string& text) {
        auto b = UI::create<ButtonUI>(parent, x, y);
        b->setImage(strip);
        b->setSize(w, h);
        // Buttons with an empty string, close and full screen, are picture only: font, filters and
        // margin are not touched for them.
        if (!text.empty()) {
            b->setTextFont(Fonts::ZANTROKE, 18, 0xFFFFFF);
            b->setTextFilters(UIStyle::BLACK_STROKE_FILTER);
            b->setMargin(0, 2);
            b->setText(text);
        }
        return b;
    }
};

using UISceneTest = test::UIFixture;

TEST_F(UISceneTest, AMenuScreenWithPanelButtonsLabelsAndATooltipRendersToAPicture) {
    Images::bind();
    auto& fonts = platform::display::FontRegistry::shared();
    // Labels ask for fonts by name, so both names must be registered before any text is laid out.
    // The files are read from the system's DejaVu folder.
    fonts.registerFile(Fonts::ZANTROKE, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    fonts.registerFile(Fonts::AVDIRA, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

    auto screen = UI::create<MenuScreenUI>(app.get());
    // Created after the screen's own children, so it comes later in the display order and is drawn
    // over them.
    auto tooltip = UI::create<DefaultToolTipUI>(screen.get());
    frame();
    // The pointer rests on the sound toggle, and the cancel button is held down.
    press(screen->cancel->localToGlobal({20, 20}).x, screen->cancel->localToGlobal({20, 20}).y);
    // The press above has no release, so cancel stays down although the pointer leaves it. (780,
    // 620) is inside the toggle, which covers 770 to 795 across and 610 to 635 down.
    move(800 - 20, 640 - 20);
    frame();
    ASSERT_TRUE(tooltip->visible());
    EXPECT_EQ(tooltip->currentTarget(), screen->sound.get());
    // The toggle is close to the right edge, where a centred tooltip may run out of the stage; it
    // has to stop 8 pixels short of it.
    EXPECT_LE(tooltip->x() + tooltip->width(), 800 - 8);
    EXPECT_EQ(screen->cancel->currentFrame(), ButtonUI::DOWN_FRAME);
    EXPECT_EQ(screen->sound->currentFrame(), ToggleButtonUI::SELECTED_OVER_FRAME);

    EXPECT_TRUE(std::filesystem::exists(test::scene::savePicture(stage, "ui-menu.png")));
    // The whole stage is covered: backdrop everywhere, nothing left transparent.
    for (int y = 0; y < 640; y += 16)
        for (int x = 0; x < 800; x += 16) ASSERT_EQ(stage.pixel(x, y) >> 24, 0xFFu) << x << ", " << y;
    // The title, caption, message, the four button texts and the tooltip's, each drawn in its box.
    EXPECT_EQ(test::scene::expectTextsShown(stage, *screen), 8);
    // Each button in the colours of the frame it is in: the pressed one, the hovered toggle, the
    // others at rest.
    for (const ButtonUI* b : {screen->ok.get(), screen->cancel.get(), screen->close.get(), screen->load.get(),
                              screen->save.get(), screen->fullscreen.get(), static_cast<ButtonUI*>(screen->sound.get())})
        test::scene::expectShowsItsFrame(stage, *b, 0.6);
    // The tooltip is checked on its own, since the loop above covers the buttons alone.
    test::scene::expectOnStage(stage, *tooltip, "the tooltip");
}

}  // namespace
}  // namespace tessaly
