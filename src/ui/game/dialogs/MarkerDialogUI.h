#pragma once
#include <array>
#include <memory>
#include <string>

#include "ui/base/ButtonUI.h"
#include "ui/base/DialogUI.h"
#include "ui/base/RadioButtonUI.h"
#include "ui/base/TextBoxUI.h"
#include "worlds/TileEntity.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

// A marker's text and arrow. The arrow changes on the sign as soon as it is picked; the text is
// kept only by the save button. No key closes it: keys typed are the message's.
class MarkerDialogUI final : public DialogUI {
public:
    static constexpr int MAX_CHARACTERS = MarkerTileEntity::MAX_MESSAGE_LENGTH;
    static constexpr int ARROWS = 5;
    static constexpr const char* GROUP = "marker";


    void setMarker(int x, int y, MarkerTileEntity* marker);

    TextBoxUI& messageBox() { return *_message; }
    RadioButtonUI& arrowButton(int direction) { return *_arrows[static_cast<size_t>(direction)]; }
    ButtonUI& saveButton() { return *_saveButton; }
    ButtonUI& closeButton() { return *_closeButton; }

protected:
    void construct() override;
    void init() override;
    void addChildren() override;
    void addEventListeners() override;

private:
    void save();
    bool markerInWorld() const;

    int _markerX = 0;
    int _markerY = 0;
    TileEntityHandle<MarkerTileEntity> _marker;
    std::shared_ptr<TextBoxUI> _message;
    std::array<std::shared_ptr<RadioButtonUI>, ARROWS> _arrows;
    std::shared_ptr<ButtonUI> _saveButton;
    std::shared_ptr<ButtonUI> _closeButton;
};

}  // namespace tessaly
