/*
 * Shows one tutorial step in a panel that slides in from the stage's right edge. Both quest
 * setters go through fill(), which measures the text, sizes the panel and puts the content back
 * out at x 0; they then place a picture or a row of item viewers under the text. Neither brings
 * the content in, so show() must follow each of them. _contentVisible records whether the content
 * should be in, and rightInsetChanged() relies on it.
 */
#include "ui/game/TutorialQuestPanelUI.h"

#include <cmath>

#include "platform/ImageDecoder.h"
#include "platform/display/Bitmap.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {

void TutorialQuestPanelUI::init() {
    SlidingPanelUI::init();
    setVisible(false);
}

void TutorialQuestPanelUI::addChildren() {
    addContent(0);
    _textLabel = UI::create<LabelUI>(_contentPanel.get(), TEXT_X, TEXT_Y);
    _textLabel->setAlign(LabelUI::CENTER_ALIGN);
    _textLabel->setHtml(true);
    _textLabel->setSystemFont("Verdana", TextUI::isThai() ? 13 : 11, 0xFFFFFF);
    _iconBitmap = std::make_shared<platform::display::Bitmap>();
    _iconBitmap->setVisible(false);
    _contentPanel->addChild(_iconBitmap);
    for (auto& viewer : _tutorialItems) {
        viewer = UI::create<TutorialItemViewerUI>(_contentPanel.get());
        viewer->setVisible(false);
    }
}

void TutorialQuestPanelUI::fill(const std::string& text, int underText) {
    _textLabel->setText(text);
    // The size read below must belong to the new text, so the label is brought up to date first.
    _textLabel->updateNow();
    const int w = int(_textLabel->width()) + EXTRA_WIDTH;
    const int h = int(_textLabel->height()) + 16 + underText;
    // A slide still running would go on moving the content after the reset to x 0.
    stopSlide();
    _contentVisible = false;
    _contentPanel->setPosition(0, 0);
    setContentSize(w, h);
    setSize(w, h);
}

void TutorialQuestPanelUI::setQuestWithIcon(const std::string& text, const platform::Image* icon) {
    fill(text, icon ? icon->height + 8 : 0);
    _iconBitmap->setVisible(icon != nullptr);
    _iconBitmap->setBitmapData(icon ? UIBitmaps::of(*icon) : nullptr);
    if (icon) {
        _iconBitmap->setX(std::floor(_textLabel->width() / 2 - icon->width / 2.0 + TEXT_X));
        _iconBitmap->setY(int(_textLabel->height()) + 14);
    }
    for (auto& viewer : _tutorialItems) {
        viewer->setVisible(false);
        viewer->setTutorialItem(nullptr);
    }
}

void TutorialQuestPanelUI::setQuestWithItems(const std::string& text,
                                             const std::vector<std::shared_ptr<TutorialQuestItem>>& items) {
    fill(text, ITEMS_HEIGHT);
    _iconBitmap->setVisible(false);
    const int n = int(std::min<size_t>(items.size(), MAX_ITEMS));
    // Three items take 3 * 64 + 2 * 20 = 232 pixels. With no items the row comes out negative, but
    // the loop then hides all the viewers and never uses start.
    const int row = n * ITEM_SLOT + (n - 1) * ITEM_GAP;
    const int start = int(std::floor(_textLabel->width() / 2 - row / 2.0 + TEXT_X));
    for (int i = 0; i < MAX_ITEMS; ++i) {
        auto& viewer = *_tutorialItems[size_t(i)];
        if (i < n) {
            viewer.setTutorialItem(items[size_t(i)]);
            viewer.setPosition(start + i * (ITEM_SLOT + ITEM_GAP), int(_textLabel->height()) + 14);
            viewer.setVisible(true);
        } else {
            viewer.setVisible(false);
            viewer.setTutorialItem(nullptr);
        }
    }
}

void TutorialQuestPanelUI::show() {
    _contentVisible = true;
    slideTo(inX(_contentPanel->width()));
}

void TutorialQuestPanelUI::rightInsetChanged() {
    // Content that is out stays put; show() works out its target from the inset in force at that
    // time.
    if (!_contentVisible) return;
    stopSlide();
    _contentPanel->setX(inX(_contentPanel->width()));
}

void TutorialQuestPanelUI::hide() {
    _contentVisible = false;
    slideTo(0);
}

}  // namespace tessaly
