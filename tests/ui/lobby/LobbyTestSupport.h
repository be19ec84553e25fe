#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Context.h"
#include "Languages.h"
#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "achievs/Achiev.h"
#include "ui/UITestSupport.h"
#include "ui/lobby/LobbyScreenUI.h"

namespace tessaly::test {

// The lobby on the 800 x 640 stage with the real pictures, fonts and English texts; the
// application is the stand-in that remembers the lobby's calls.
class LobbyFixture : public UIFixture {
protected:
    static void SetUpTestSuite() {
        Images::bind();
        General::registerFonts();
    }

    void SetUp() override {
        UIFixture::SetUp();
        useLanguage("en");
        resetContext();
    }
    void TearDown() override {
        app->lobby.reset();
        UIFixture::TearDown();
        resetContext();
    }
    static void resetContext() {
        Context::gameWasLoaded = false;
        Context::savedCustomize.reset();
        Context::cachedPlayerData.reset();
        Context::savingType = SavingType::NONE;
    }
    void useLanguage(const std::string& code) {
        app->_choosedLanguage = code;
        Text::init(Languages::of(code).texts->text());
        Achiev::staticInit();
    }

    std::shared_ptr<LobbyScreenUI> openLobby() {
        auto lobby = UI::create<LobbyScreenUI>(app.get());
        app->lobby = lobby;
        frame();
        return lobby;
    }

    // A click in the middle of what the object shows, as the pointer would make it.
    void clickOn(const platform::display::DisplayObject& o) {
        auto r = o.getBounds(&stage);
        click(r.x + r.width / 2, r.y + r.height / 2);
        frame();
    }
};

}  // namespace tessaly::test
