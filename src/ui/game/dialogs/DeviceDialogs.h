#pragma once
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/DialogUI.h"

namespace tessaly {

class MarkerTileEntity;
class TrapTileEntity;

// The dialogs of the devices the player sets up, made and shown on the parent: a trap's timing
// and a marker's text and arrow.
std::shared_ptr<DialogUI> showTrapDialog(platform::display::DisplayObjectContainer* parent, TrapTileEntity* trap);
std::shared_ptr<DialogUI> showMarkerDialog(platform::display::DisplayObjectContainer* parent, int tileX, int tileY,
                                           MarkerTileEntity* marker);

}  // namespace tessaly
