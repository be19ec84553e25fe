#pragma once
#include <memory>

#include "ui/base/ListBoxItemUI.h"
#include "ui/base/ListBoxUI.h"

namespace tessaly {

// One option of a customisation list: its place in the list and its picture, which the
// character page renders anew on every rebuild.
struct CustomizeListData {
    int index = 0;
    std::shared_ptr<platform::display::BitmapData> icon;  // 62 x 58
};
using CustomizeListDataPtr = std::shared_ptr<CustomizeListData>;

// A 70 x 70 option cell: its background, the selection, the item well, the icon and the frame.
class CustomizeListItemUI : public ListBoxItemUI {
protected:
    void init() override;
    void draw() override;
};

// The five options of one tab in a row, all visible at once.
class CustomizeListUI : public ListBoxUI {
public:
    static constexpr int CELLS = 5;
    static constexpr int CELL_PITCH = 76;

protected:
    void addChildren() override;
};

}  // namespace tessaly
