/*
 * Lets the player edit a trap's timing with spinners. addChildren builds three rows, showTrap
 * fills them from the trap and picks a layout of two rows, or three for a fire trap, and dispose
 * writes the values back. The trap is held from showTrap to dispose, and the duration row stays
 * hidden unless a fire trap needs it.
 */
#include "ui/game/dialogs/TrapDialogUI.h"

#include <algorithm>
#include <cmath>

#include "Text.h"
#include "assets/Images.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "worlds/World.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"

namespace tessaly {

namespace parts = game_dialog_parts;

namespace {
constexpr int ROW_WIDTH = 200;
constexpr int ROW_HEIGHT = 60;
constexpr int CAPTION_HEIGHT = 20;
constexpr int FRAME_TOP = 24;
constexpr int FRAME_WIDTH = 166;
// Tops of the rows, which are 60 high: three leave gaps of 6 and 4, two a gap of 6.
constexpr int THREE_ROWS_Y[] = {46, 112, 176};
constexpr int TWO_ROWS_Y[] = {80, 146};
// The sunk well of the dialog art, in its colours: lit along the bottom and right, an ink edge,
// a dark floor shaded along the top and left.
constexpr uint32_t WELL_LIT = 0x585363, WELL_EDGE = 0x1C1626, WELL_FLOOR = 0x1E1B28, WELL_SHADE = 0x1D1927;

// Drawn by the row itself, so that it lies under the row wherever the trap's kind puts it.
void drawWell(UI& row) {
    auto& g = row.graphics();
    const auto rect = [&g](uint32_t color, int x, int y, int w, int h) {
        g.beginFill(color);
        g.drawRect(x, y, w, h);
        g.endFill();
    };
    // Painted back to front, each over the last: the edge leaves the lit colour at x 199 and y 59,
    // and the floor leaves the edge colour at x 0 and y 0. Another order would cover the thin
    // lines.
    rect(WELL_LIT, 0, 0, ROW_WIDTH, ROW_HEIGHT);
    rect(WELL_EDGE, 0, 0, ROW_WIDTH - 1, ROW_HEIGHT - 1);
    rect(WELL_FLOOR, 1, 1, ROW_WIDTH - 2, ROW_HEIGHT - 2);
    rect(WELL_SHADE, 1, 1, ROW_WIDTH - 2, 1);
    rect(WELL_SHADE, 1, 1, 1, ROW_HEIGHT - 2);
}
}  // namespace

void TrapDialogUI::makeRow(Row which, const char* captionKey, int minimum, int maximum) {
    SettingRow& r = _rows[which];
    // The parts of the row are built inside this panel, so moving or hiding it takes them along.
    r.panel = UI::create<PanelUI>(_panel.get());
    r.panel->setSize(ROW_WIDTH, ROW_HEIGHT);
    drawWell(*r.panel);
    r.caption = boxLabel(r.panel.get(), 0, 0, ROW_WIDTH, CAPTION_HEIGHT);
    r.caption->setSystemFont("Verdana", 12, 0xFFFFFF);
    r.caption->addFilter(UIStyle::BLACK_STROKE_FILTER);
    r.caption->setText(Text::getValue(captionKey));
    const int frameX = (ROW_WIDTH - FRAME_WIDTH) / 2;
    auto frame = UI::create<PanelUI>(r.panel.get(), frameX, FRAME_TOP);
    frame->setImage(Images::TRAP_SETTINGS);
    // The buttons at the frame's ends, the box between them.
    auto spinner = parts::spinner(*r.panel, frameX + parts::SPINNER_BUTTON_SIDE, FRAME_TOP,
                                  FRAME_WIDTH - 2 * parts::SPINNER_BUTTON_SIDE, 0, minimum, maximum, LARGE_STEP);
    r.minus = spinner.minus;
    r.plus = spinner.plus;
    r.spinner = spinner.box;
}

void TrapDialogUI::addChildren() {
    _panel = parts::panel(this, Images::TRAP_BACKGROUND);
    makeRow(PERIOD_ROW, "ui_lbl_trap_time", MIN_TIME, MAX_TIME);
    makeRow(OFFSET_ROW, "ui_lbl_trap_offset", MIN_OFFSET, MAX_OFFSET);
    makeRow(DURATION_ROW, "ui_lbl_trap_duration", MIN_DURATION, MAX_DURATION);
    _rows[DURATION_ROW].panel->setVisible(false);
    _closeButton = parts::closeButton(*_panel);
}

void TrapDialogUI::showTrap(TrapTileEntity* trap) {
    _trap = trap;
    // A null trap gives false here and so gets the two row layout.
    _fireTrap = dynamic_cast<FireTrapTileEntity*>(trap) != nullptr;
    // Set before the value below, so the spinner's range already fits it.
    if (_fireTrap) _rows[PERIOD_ROW].spinner->setMinimum(MIN_FIRE_TIME);
    const int least = _fireTrap ? MIN_FIRE_TIME : MIN_TIME;
    if (trap) {
        // A stored time outside the range is pulled to its nearest end, and closing writes that
        // back.
        _rows[PERIOD_ROW].spinner->setValue(std::clamp(trap->time, least, MAX_TIME));
        _rows[OFFSET_ROW].spinner->setValue(std::clamp(trap->offsetTime, MIN_OFFSET, MAX_OFFSET));
    } else {
        // The offset row keeps the value it was built with.
        _rows[PERIOD_ROW].spinner->setValue(least);
    }
    const int panelWidth = parts::bodyWidth(*_panel);
    const auto place = [&](Row which, int y) { _rows[which].panel->setPosition((panelWidth - ROW_WIDTH) / 2, y); };
    if (_fireTrap) {
        auto* fire = static_cast<FireTrapTileEntity*>(trap);
        // The trap keeps milliseconds and the spinner shows seconds; dispose multiplies back.
        _rows[DURATION_ROW].spinner->setValue(std::clamp(fire->duration / MS_PER_SECOND, MIN_DURATION, MAX_DURATION));
        _rows[DURATION_ROW].panel->setVisible(true);
        for (int i = 0; i < ROWS; ++i) place(static_cast<Row>(i), THREE_ROWS_Y[i]);
    } else {
        place(PERIOD_ROW, TWO_ROWS_Y[0]);
        place(OFFSET_ROW, TWO_ROWS_Y[1]);
    }
    show();
}

// Every way of closing writes the values: there is no cancel.
void TrapDialogUI::dispose() {
    // With no trap, or on a repeated call, nothing is written.
    if (TrapTileEntity* trap = _trap.get(); trap && !disposed()) {
        trap->time = static_cast<int>(std::lround(_rows[PERIOD_ROW].spinner->value()));
        trap->offsetTime = static_cast<int>(std::lround(_rows[OFFSET_ROW].spinner->value()));
        if (auto* fire = dynamic_cast<FireTrapTileEntity*>(trap))
            fire->duration = static_cast<int>(std::lround(_rows[DURATION_ROW].spinner->value())) * MS_PER_SECOND;
        // Called after the new values are stored, so that it runs with them in place.
        trap->reset();
    }
    _trap = {};
    DialogUI::dispose();
}

}  // namespace tessaly
