/*
 * Binds a reusable row to an element and draws the strip frame for its state. Binding informs the
 * subclass at once, and each update informs it again before drawing.
 */
#include "ui/base/ListBoxItemUI.h"

#include "ui/base/UIBitmaps.h"

namespace tessaly {

ListBoxItemUI& ListBoxItemUI::setIndex(int index) {
    _index = index;
    return *this;
}

ListBoxItemUI& ListBoxItemUI::setData(std::any data) {
    _data = std::move(data);
    invalidate();
    // An empty element skips dataChanged, and update returns early too, so the row's last look
    // stays.
    if (_data.has_value()) dataChanged(_data);
    return *this;
}

ListBoxItemUI& ListBoxItemUI::setSelected(bool flag) {
    if (flag == _selected) return *this;
    _selected = flag;
    invalidate();
    return *this;
}

ListBoxItemUI& ListBoxItemUI::setImage(BitmapPtr strip) { return assignAndRedraw(*this, _image, std::move(strip)); }

ListBoxItemUI& ListBoxItemUI::setImage(const platform::Image& strip) { return setImage(UIBitmaps::of(strip)); }

int ListBoxItemUI::currentFrame() const {
    // Disabled wins over selected.
    if (!_enabled) return DISABLED_FRAME;
    return _selected ? SELECTED_FRAME : DEFAULT_FRAME;
}

void ListBoxItemUI::update() {
    if (!_data.has_value()) return;
    dataChanged(_data);
    draw();
}

void ListBoxItemUI::draw() {
    if (!_image) return;
    clearGraphics();
    // In a row 20 high, the selected frame starts at row 21.
    drawImageEx(_image, 0, 0, 0, currentFrame() * (_height + 1), _width, _height);
}

}  // namespace tessaly
