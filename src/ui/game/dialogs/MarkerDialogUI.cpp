/*
 * Builds the marker dialog and carries its text and arrow to and from the world. setMarker loads
 * both into the controls, so it has to follow the building of the children. From there an arrow
 * goes to the world from its SELECT handler, while the text waits for save. Each of these paths
 * first asks markerInWorld and leaves the marker alone if it says no.
 */
#include "ui/game/dialogs/MarkerDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "ui/base/UIStyle.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "utils/Fonts.h"
#include "worlds/World.h"
#include "worlds/items/blocks/DeviceItems.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace parts = game_dialog_parts;
using platform::display::Event;

namespace {
constexpr int BOX_WIDTH = 272;
constexpr int BOX_HEIGHT = 106;
constexpr int BOX_Y = 36;
constexpr int ARROW_SIDE = 22;
// One more than an arrow's side, which leaves a 1-pixel gap between neighbours.
constexpr int ARROW_PITCH = 23;
constexpr int CROSS_Y = 182;
constexpr int SAVE_WIDTH = 160;
constexpr int SAVE_HEIGHT = 49;
constexpr int SAVE_Y = 232;
// Where each arrow's button stands from the cross's centre, by its direction.
constexpr int CROSS[MarkerDialogUI::ARROWS][2] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
}  // namespace

void MarkerDialogUI::construct() {
    DialogUI::construct();
    _defaultExitKey = 0;
}

void MarkerDialogUI::addChildren() {
    auto panel = parts::panel(this, Images::MARKER_BACKGROUND);
    const int body = parts::bodyWidth(*panel);
    _message = UI::create<TextBoxUI>(panel.get(), (body - BOX_WIDTH) / 2, BOX_Y);
    _message->setMultiline(true);
    _message->setMaxLength(MAX_CHARACTERS);
    _message->setSize(BOX_WIDTH, BOX_HEIGHT);
    _message->setSystemFont("Verdana", TextUI::isThai() ? 14 : 12, 0xFFFFFF);

    // The index is the marker's direction: 0 none, 1 down, 2 up, 3 left, 4 right. This order has
    // to match CROSS and the numbers that MarkerItem reads and writes.
    const Images::Picture* pictures[ARROWS] = {&Images::BUTTON_MARKER, &Images::BUTTON_MARKER_DOWN,
                                               &Images::BUTTON_MARKER_UP, &Images::BUTTON_MARKER_LEFT,
                                               &Images::BUTTON_MARKER_RIGHT};
    const int centreX = body / 2;
    for (int i = 0; i < ARROWS; ++i) {
        // With a body 300 wide, the right arrow (4) is centred on 150 + 23 = 173, 182, so its top
        // left corner is at 162, 171.
        const int cx = centreX + CROSS[i][0] * ARROW_PITCH, cy = CROSS_Y + CROSS[i][1] * ARROW_PITCH;
        auto radio = UI::create<RadioButtonUI>(panel.get(), cx - ARROW_SIDE / 2, cy - ARROW_SIDE / 2);
        radio->setImage(*pictures[i]);
        radio->setSize(ARROW_SIDE, ARROW_SIDE);
        // The shared group lets only one arrow be selected at a time.
        radio->setGroupName(GROUP);
        _arrows[static_cast<size_t>(i)] = radio;
    }

    _saveButton = UI::create<ButtonUI>(panel.get(), (body - SAVE_WIDTH) / 2, SAVE_Y);
    _saveButton->setImage(Images::BUTTON_PLAYER_LOAD);
    _saveButton->setSize(SAVE_WIDTH, SAVE_HEIGHT);
    _saveButton->setTextFont(Fonts::ZANTROKE, 16, 0xFFFFFF);
    _saveButton->setTextFilters(UIStyle::BLACK_STROKE_FILTER);
    _saveButton->setMargin(0, 2);
    _saveButton->setText(Text::getValue("ui_btn_save"));
    _closeButton = parts::closeButton(*panel);
}

void MarkerDialogUI::init() {
    DialogUI::init();
    _message->focus();
}

void MarkerDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    onClicked(*_saveButton, [this] { save(); });
    // Closing by the cross drops the edited text, but an arrow already picked stays changed.
    closeOnClick(*_closeButton, false);
    for (int i = 0; i < ARROWS; ++i) {
        RadioButtonUI* radio = _arrows[static_cast<size_t>(i)].get();
        keep(radio->connect(Event::SELECT, [this, radio, i](Event& e) {
            // Only this button's own change to selected counts; events from another target and
            // deselections are passed over.
            if (e.targetObject() != radio || !radio->selected() || !markerInWorld()) return;
            MarkerItem::changeMarkerDirection(_markerX, _markerY, i);
        }));
    }
}

// Asked again at every use, since the marker or the world may be gone while the dialog is still
// open.
bool MarkerDialogUI::markerInWorld() const {
    const World* w = GameComponent::world;
    return _marker && w && w->inside(_markerX, _markerY);
}

void MarkerDialogUI::setMarker(int x, int y, MarkerTileEntity* marker) {
    _markerX = x;
    _markerY = y;
    _marker = marker;
    // The check reads the three fields just stored, so they come first. If it fails, the text and
    // arrows stay as they were built.
    if (!markerInWorld()) return;
    _message->setText(MarkerTileEntity::bounded(marker->message));
    const int arrow = MarkerItem::getMarkerDirection(x, y);
    // A direction outside 0 to 4 leaves no arrow picked. Should setSelected raise SELECT, the
    // handler would only write the same direction back.
    if (arrow >= 0 && arrow < ARROWS) _arrows[static_cast<size_t>(arrow)]->setSelected(true);
}

void MarkerDialogUI::save() {
    // The text is bounded here as on loading, so what is stored keeps to the marker's limit.
    // Without a marker the text is dropped, and the dialog still closes with true.
    if (markerInWorld()) _marker->message = MarkerTileEntity::bounded(_message->text());
    close(true);
}

}  // namespace tessaly
