#pragma once

namespace tessaly {

class TileEntity;

// What an interaction handler needs: the clicked tile and the object's tile entity, which the
// object's block item finds from whichever of its tiles was clicked.
struct InteractData {
    int x = 0;
    int y = 0;
    TileEntity* tileEntity = nullptr;
};

}  // namespace tessaly
