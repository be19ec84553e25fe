#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/base/DialogEvent.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"

namespace tessaly::test {

// The inventory window opened for one side panel, with the hints it shows recorded.
class SidePanelFixture : public PlayerDialogFixture {
protected:
    std::shared_ptr<PlayerDialogUI> window;
    std::vector<std::string> closes;

    // The window made and shown by `show`, then drawn once.
    template <class Show>
    void openWith(Show show) {
        window = UI::create<PlayerDialogUI>(app.get());
        window->on<DialogEvent>(DialogEvent::CLOSED, [this](DialogEvent& e) { closes.push_back(e.ok ? "ok" : "no"); });
        show(*window);
        frame();
    }
    template <class Panel>
    Panel& panel() {
        auto* p = dynamic_cast<Panel*>(window->sidePanel());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    ItemViewerUI& inventorySlot(int index) { return window->inventoryPanel().slot(index); }
    void clickAndDraw(const UI& o) {
        clickOn(o);
        frame();
    }
    // The last hint the window was given.
    std::string hintText() { return window->hint().textLabel().text(); }
};

}  // namespace tessaly::test
