#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "App.h"
#include "GameProcess.h"
#include "Languages.h"
#include "Text.h"
#include "assets/General.h"
#include "platform/display/TextField.h"
#include "ui/SceneChecks.h"
#include "ui/base/DialogEvent.h"
#include "ui/base/UI.h"
#include "utils/Fonts.h"

// What the pictures of the in-game dialogs must show beyond the texts being there: a text a
// player can read against what lies behind it.
namespace tessaly::test::dialogs {

// The language as the application switches to it: its texts, the catalogue's names and its two
// embedded fonts; English and its fonts come back when this goes.
class DialogLanguage {
public:
    explicit DialogLanguage(App& app) : _app(app), _title(Fonts::ZANTROKE), _body(Fonts::AVDIRA) {
        static const bool registered = General::registerFonts();
        EXPECT_TRUE(registered);
    }
    ~DialogLanguage() {
        use("en");
        Fonts::ZANTROKE = _title;
        Fonts::AVDIRA = _body;
    }
    void use(const std::string& code) {
        const Language& language = Languages::of(code);
        _app._choosedLanguage = language.code;
        Fonts::ZANTROKE = language.titleFont;
        Fonts::AVDIRA = language.bodyFont;
        Text::init(language.texts->text());
        GameProcess::reinitCatalogueTexts();
    }

private:
    App& _app;
    std::string _title, _body;
};

// Makes a dialog on the root and shows it, keeping the ok of each CLOSED it sends; the test
// disposes it (closeDialog) before it makes the next.
template <class T>
std::shared_ptr<T> showDialog(platform::display::DisplayObjectContainer* root, std::vector<bool>& closes) {
    auto dialog = UI::create<T>(root);
    dialog->addEventListener(DialogEvent::CLOSED, [&closes](platform::display::Event& e) {
        closes.push_back(static_cast<DialogEvent&>(e).ok);
    });
    dialog->show();
    return dialog;
}
template <class T>
void closeDialog(std::shared_ptr<T>& dialog) {
    if (dialog && !dialog->disposed()) dialog->dispose();
    dialog.reset();
}

inline double luminance(uint32_t rgb) {
    auto channel = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

inline double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every visible text below root stands out from the ground it is written on: the ground is the
// middling pixel of the text's area once the text's own colour and its black outline are set
// aside, and the text's colour must differ from it by a contrast of at least minContrast.
inline int expectTextsReadable(const platform::display::Stage& stage, const platform::display::DisplayObject& root,
                               double minContrast = 3.0) {
    using platform::display::Rect;
    int checked = 0;
    // Texts scrolled out of a clipped view are not seen, so not judged.
    std::function<void(const platform::display::DisplayObject&, Rect)> walk = [&](const platform::display::DisplayObject& o,
                                                                                  Rect view) {
        if (!o.visible() || o.alpha() <= 0) return;
        if (o.scrollRect()) view = view.intersection(o.getBounds(&stage));
        if (auto* field = dynamic_cast<const platform::display::TextField*>(&o)) {
            if (field->text().empty()) return;
            SCOPED_TRACE(field->text());
            const uint32_t colour = field->defaultTextFormat().resolved().color.value_or(0) & 0xFFFFFF;
            const Rect area = scene::textArea(stage, *field).intersection(view);
            if (area.isEmpty()) return;
            std::vector<std::pair<double, uint32_t>> ground;
            for (int y = std::max(0, int(area.y)); y < std::min(stage.stageHeight(), int(area.bottom())); ++y)
                for (int x = std::max(0, int(area.x)); x < std::min(stage.stageWidth(), int(area.right())); ++x) {
                    const uint32_t p = stage.pixel(x, y) & 0xFFFFFF;
                    if (scene::near(p, colour, 48) || luminance(p) < 0.004) continue;
                    ground.emplace_back(luminance(p), p);
                }
            if (ground.empty()) return;
            ++checked;
            std::nth_element(ground.begin(), ground.begin() + long(ground.size() / 2), ground.end());
            const uint32_t behind = ground[ground.size() / 2].second;
            EXPECT_GE(contrast(colour, behind), minContrast)
                << std::hex << "text " << colour << " on " << behind << " cannot be read";
        }
        if (auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i), view);
    };
    walk(root, Rect{0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
    return checked;
}

}  // namespace tessaly::test::dialogs
