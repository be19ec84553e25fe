/*
 * Paints an option cell in layers from back to front and sets the cells of a list side by side in
 * a row.
 */
#include "ui/lobby/CustomizeListUI.h"

#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly {

void CustomizeListItemUI::init() {
    ListBoxItemUI::init();
    setSize(70, 70);
}

void CustomizeListItemUI::draw() {
    clearGraphics();
    drawImage(UIBitmaps::of(Images::CUSTOMIZE_BACKGROUND));
    if (_selected) drawImage(UIBitmaps::of(Images::SHOP_ITEM_SELECTION));
    drawImage(UIBitmaps::of(Images::ITEM_BIG_BACKGROUND), 4, 4);
    // A cell without data or icon still gets its well and frame.
    if (auto* option = dataAs<CustomizeListDataPtr>(); option && *option && (*option)->icon)
        drawImage((*option)->icon, 4, 4);
    drawImage(UIBitmaps::of(Images::ITEM_BIG_FRAMES[0]), 4, 4);
}

void CustomizeListUI::addChildren() {
    // Cells of 70 start 76 apart, which leaves gaps of 6.
    for (int i = 0; i < CELLS; ++i) _listItems.push_back(UI::create<CustomizeListItemUI>(this, CELL_PITCH * i, 0));
}

}  // namespace tessaly
