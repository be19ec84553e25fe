#include "ui/general/StarBackgroundUI.h"

#include <algorithm>
#include <string>

#include "assets/Images.h"
#include "platform/display/BitmapData.h"
#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {

using platform::display::Bitmap;

namespace {
std::shared_ptr<LabelUI> centredLabel(UI* parent) {
    auto label = UI::create<LabelUI>(parent);
    label->setAutoSize(false);
    label->setAlign(LabelUI::CENTER_ALIGN);
    label->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    label->setVisible(false);
    return label;
}

// Scales a picture and centres it on a w x h area. The backdrop's scale always makes it at
// least as large as the area, so it overflows equally on both sides.
void centre(Bitmap& bitmap, double scale, double w, double h) {
    bitmap.setScaleX(scale);
    bitmap.setScaleY(scale);
    bitmap.setX((w - bitmap.width()) / 2);
    bitmap.setY((h - bitmap.height()) / 2);
}

// The backdrop's pictures are the largest of all and show only while this screen does: their
// bitmaps are the screen's own, and the catalogue lets go of the decoded pixels, which are read
// again when the screen comes back.
std::shared_ptr<platform::display::BitmapData> ownBitmap(const Images::Picture& picture) {
    const platform::Image& image = picture.image();
    if (image.width <= 0 || image.height <= 0) return nullptr;
    auto bitmap = platform::display::BitmapData::fromImage(image);
    picture.release();
    return bitmap;
}
}  // namespace

void StarBackgroundUI::addChildren() {
    _backgroundBitmap = std::make_shared<Bitmap>(ownBitmap(Images::LOBBY_BACKGROUND), true);
    addChild(_backgroundBitmap);
    _backgroundLineBitmap = std::make_shared<Bitmap>(ownBitmap(Images::LOBBY_BACKGROUND_LINE), true);
    _backgroundLineBitmap->setVisible(false);
    addChild(_backgroundLineBitmap);
    _captionLabel = centredLabel(this);
    updateFont();
    _hintLabel = centredLabel(this);
    _hintLabel->setSystemFont("Verdana", HINT_SIZE, 0xFFFFFF);
    _progressLabel = centredLabel(this);
    _progressLabel->setSystemFont("Verdana", HINT_SIZE, 0xFFFFFF);
    layout();
}

void StarBackgroundUI::onStageResize() {
    ScreenUI::onStageResize();
    layout();
}

void StarBackgroundUI::layout() {
    double w = _width, h = _height;
    double s = std::max(w / LAYOUT_WIDTH, h / LAYOUT_HEIGHT);
    centre(*_backgroundBitmap, s * LAYOUT_WIDTH / BACKGROUND_ART_WIDTH, w, h);
    centre(*_backgroundLineBitmap, s * LAYOUT_HEIGHT / BAND_ART_HEIGHT, w, h);
    _captionLabel->setSize(_width, _height);
    _hintLabel->setSize(_width, _height + HINT_DROP);
    _progressLabel->setSize(_width, _height + PROGRESS_DROP);
}

StarBackgroundUI& StarBackgroundUI::setCaptionText(const std::string& text) {
    _captionLabel->setText(text);
    return *this;
}

StarBackgroundUI& StarBackgroundUI::setCaptionVisible(bool flag) {
    _captionLabel->setVisible(flag);
    _backgroundLineBitmap->setVisible(flag);
    return *this;
}

StarBackgroundUI& StarBackgroundUI::setHintText(const std::string& text) {
    _hintLabel->setText(text);
    return *this;
}

StarBackgroundUI& StarBackgroundUI::setHintVisible(bool flag) {
    _hintLabel->setVisible(flag);
    return *this;
}

StarBackgroundUI& StarBackgroundUI::setProgress(int done, int total) {
    _progressLabel->setVisible(total > 0);
    if (total > 0) _progressLabel->setText(std::to_string(done) + " / " + std::to_string(total));
    return *this;
}

StarBackgroundUI& StarBackgroundUI::updateFont() {
    _captionLabel->setFont(Fonts::ZANTROKE, CAPTION_SIZE, 0xFFFFFF);
    return *this;
}

}  // namespace tessaly
