#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Text.h"
#include "assets/General.h"
#include "assets/Images.h"
#include "platform/display/Event.h"
#include "ui/UITestSupport.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/DialogEvent.h"

namespace tessaly::test {

// The application's root with a lobby layer on it, clickable everywhere, the pictures bound
// and the English texts loaded. Dialogs are opened the way the application opens them: made
// on the root, disposed in their CLOSED handler, with nobody else keeping them.
class GeneralUIFixture : public UIFixture {
protected:
    std::shared_ptr<UI> layer;
    int layerClicks = 0;
    std::vector<bool> closes;

    void SetUp() override {
        UIFixture::SetUp();
        static const bool bound = (Images::bind(), true);
        (void)bound;
        Text::init(General::ENG_TEXT.text());
        layer = UI::create<UI>(app.get());
        layer->graphics().beginFill(0x3366AA);
        layer->graphics().drawRect(0, 0, 800, 640);
        layer->addEventListener(platform::display::MouseEvent::CLICK, [this](platform::display::Event&) { ++layerClicks; });
    }

    template <class T>
    T& open(const std::function<void(T&)>& show) {
        auto dialog = UI::create<T>(app.get());
        dialog->addEventListener(DialogEvent::CLOSED, [this](platform::display::Event& e) {
            closes.push_back(static_cast<DialogEvent&>(e).ok);
            static_cast<UI*>(e.targetObject())->dispose();
        });
        show(*dialog);
        frame();
        return *dialog;
    }

    // A way of closing a dialog and the ok it must close with.
    template <class T>
    struct CloseCase {
        const char* control;
        std::function<void(T&)> act;
        bool ok;
    };
    // Each case on a dialog of its own: one CLOSED with the case's ok, the dialog gone and the
    // layer beneath without filters.
    template <class T>
    void expectCloses(const std::function<void(T&)>& show, const std::vector<CloseCase<T>>& cases) {
        for (const CloseCase<T>& c : cases) {
            SCOPED_TRACE(c.control);
            closes.clear();
            c.act(open<T>(show));
            EXPECT_EQ(closes, std::vector<bool>{c.ok});
            EXPECT_FALSE(dialogOpen());
            EXPECT_TRUE(layer->filters().empty());
        }
    }
    // Acts that click one of the dialog's buttons, or release a key.
    template <class T>
    std::function<void(T&)> clicking(ButtonUI& (T::*button)()) {
        return [this, button](T& dialog) { clickOn((dialog.*button)()); };
    }
    template <class T>
    std::function<void(T&)> releasing(int keyCode) {
        return [this, keyCode](T&) { keyUp(keyCode); };
    }

    Point centreOf(const UI& widget) const {
        return widget.localToGlobal({widget.width() / 2, widget.height() / 2});
    }
    void clickOn(const UI& widget) {
        auto p = centreOf(widget);
        click(p.x, p.y);
    }
    bool dialogOpen() const { return app->numChildren() > 1; }
};

}  // namespace tessaly::test
