/*
 * Makes the trap and marker dialogs and hands them back as plain DialogUI, so a caller needs
 * neither dialog's own header.
 */
#include "ui/game/dialogs/DeviceDialogs.h"

#include "ui/game/dialogs/MarkerDialogUI.h"
#include "ui/game/dialogs/TrapDialogUI.h"

namespace tessaly {

std::shared_ptr<DialogUI> showTrapDialog(platform::display::DisplayObjectContainer* parent, TrapTileEntity* trap) {
    auto dialog = UI::create<TrapDialogUI>(parent);
    dialog->showTrap(trap);
    return dialog;
}

std::shared_ptr<DialogUI> showMarkerDialog(platform::display::DisplayObjectContainer* parent, int tileX, int tileY,
                                           MarkerTileEntity* marker) {
    auto dialog = UI::create<MarkerDialogUI>(parent);
    // The text and arrow are filled in before the dialog is shown.
    dialog->setMarker(tileX, tileY, marker);
    dialog->show();
    return dialog;
}

}  // namespace tessaly
