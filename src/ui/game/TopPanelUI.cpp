#include "ui/game/TopPanelUI.h"

#include <cmath>
#include <utility>

#include "KazruScreen.h"
#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/ExperienceBarUI.h"
#include "ui/game/FastPanelUI.h"
#include "ui/game/HudScale.h"
#include "ui/game/InfoPanelsUI.h"

namespace tessaly {

namespace {

// The columns of the band's art that hold any pixel. Only they are drawn, so a press beside the
// art's visible part reaches the world.
std::pair<int, int> drawnColumns(const platform::display::BitmapData& art) {
    int from = art.width(), to = 0;
    for (int x = 0; x < art.width(); ++x)
        for (int y = 0; y < art.height(); ++y)
            if (art.getPixel32(x, y) >> 24) {
                from = std::min(from, x);
                to = x + 1;
                break;
            }
    return from < to ? std::pair{from, to} : std::pair{0, 0};
}

}  // namespace

void TopPanelUI::init() {
    UI::init();
    layout();
    _viewChanged = KazruScreen::viewChangedSignal.connect(this, &TopPanelUI::updatePositions);
}

void TopPanelUI::dispose() {
    _viewChanged.disconnect();
    UI::dispose();
}

void TopPanelUI::addChildren() {
    _playerInfo = UI::create<PlayerInfoUI>(this);
    _creatureInfo = UI::create<CreatureInfoUI>(this);
    _experienceBar = UI::create<ExperienceBarUI>(this);
    _fastPanel = UI::create<FastPanelUI>(this);
}

void TopPanelUI::update() { layout(); }

// The whole layout: the scale follows the stage, the places the view's half width.
void TopPanelUI::layout() {
    Stage* s = listeningStage();
    const int w = s ? s->stageWidth() : KazruScreen::widthStage;
    const int h = s ? s->stageHeight() : KazruScreen::heightStage;
    _width = w;
    _scaleFactor = HudScale::of(w, h);
    _height = int(Images::PANEL_TOP.height * _scaleFactor);
    for (UI* child : {static_cast<UI*>(_playerInfo.get()), static_cast<UI*>(_creatureInfo.get()),
                      static_cast<UI*>(_experienceBar.get()), static_cast<UI*>(_fastPanel.get())})
        HudScale::apply(*child, _scaleFactor);
    place();
}

void TopPanelUI::updatePositions() {
    place();
    _mustUpdate = false;
}

void TopPanelUI::place() {
    const double s = _scaleFactor;
    const double center = KazruScreen::WIDTH * KazruScreen::currentZoom * 0.5;
    _creatureInfo->setX(_width - _creatureInfo->width() * s);
    // Whole pixels, and the heights scaled with the art, so the bar and the slots sit in its wells.
    _experienceBar->setPosition(int(std::floor(center - EXPERIENCE_BAR_HALF * s)), int(EXPERIENCE_BAR_Y * s));
    _fastPanel->setPosition(int(std::floor(center - FAST_PANEL_HALF * s)), int(FAST_PANEL_Y * s));
    _deltaXpanelTop = int(center - ART_HALF * s);
    draw();
}

void TopPanelUI::updateParametrsScreen() {
    if (Stage* s = listeningStage()) {
        KazruScreen::widthStage = s->stageWidth();
        KazruScreen::heightStage = s->stageHeight();
    }
}

void TopPanelUI::draw() {
    clearGraphics();
    updateParametrsScreen();
    auto art = UIBitmaps::of(Images::PANEL_TOP);
    if (!art) return;
    static const auto columns = drawnColumns(*art);
    const double s = _scaleFactor;
    graphics().beginBitmapFill(art, platform::display::Matrix::box(s, s, 0, _deltaXpanelTop, 0), false, false);
    graphics().drawRect(_deltaXpanelTop + columns.first * s, 0, (columns.second - columns.first) * s, art->height() * s);
    graphics().endFill();
}

}  // namespace tessaly
