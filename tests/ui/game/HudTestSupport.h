#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Controller.h"
#include "KazruScreen.h"
#include "platform/Events.h"
#include "ui/game/BottomPanelUI.h"
#include "ui/game/GameScreenUI.h"
#include "ui/game/TopPanelUI.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"

namespace tessaly::test {

// The heads-up display of a running game over nothing: the real pictures, texts and item
// catalogue, the player with its inventory and a controller, on a stage of the test's size.
// The view's statics the display writes are put back afterwards.
class HudFixture : public PlayerDialogFixture {
protected:
    void SetUp() override {
        KazruScreen::resetStatics();
        PlayerDialogFixture::SetUp();
        controller.setInventory(&inventory);
        game.controller = &controller;
        player.setMaxHealth(100);
        player.health = 100;
    }
    void TearDown() override {
        hud.reset();
        game._gameScreen = nullptr;
        PlayerDialogFixture::TearDown();
        KazruScreen::resetStatics();
    }
    // The survival display on a stage of that size, laid out and drawn once.
    SurvivalGameScreenUI& makeHud(int w = 800, int h = 640) {
        stage.setSize(w, h);
        hud = UI::create<SurvivalGameScreenUI>(app.get());
        game._gameScreen = hud.get();
        move(w / 2.0, h / 2.0);  // the pointer over the empty middle
        frame();
        return *hud;
    }
    SurvivalBottomPanelUI& bottom() { return *dynamic_cast<SurvivalBottomPanelUI*>(hud->bottomPanel()); }
    bool wheel(int delta, double x = 400, double y = 320) {
        platform::PointerNotice n;
        n.kind = platform::PointerKind::WHEEL;
        n.stageX = x;
        n.stageY = y;
        n.wheelDelta = delta;
        stage.handlePointer(n);
        return n.stopped;
    }
    // Whether a press there is kept from the game.
    bool pressStopped(const Point& p) {
        move(p.x, p.y);
        const bool stopped = pointer(platform::PointerKind::LEFT_DOWN, p.x, p.y);
        pointer(platform::PointerKind::LEFT_UP, p.x, p.y);
        return stopped;
    }

    Controller controller;
    std::shared_ptr<SurvivalGameScreenUI> hud;
};

}  // namespace tessaly::test
