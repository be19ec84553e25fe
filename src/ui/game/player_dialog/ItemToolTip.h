#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/base/DefaultToolTipUI.h"

namespace tessaly {

// The tooltip of every dialog that shows item slots: the item's name in its rarity colour, the
// information lines and a grey description wrapped at 250 pixels. Widgets that only carry a
// tooltip text get the plain label of the default tooltip. Each setter replaces only its own part;
// a filler that wants no information or description says so with an empty text.
class ItemToolTip : public DefaultToolTipUI {
public:
    static constexpr int DESCRIPTION_WIDTH = 250;
    static constexpr int GAP = 8;

    ItemToolTip& setItemColor(uint32_t color);
    ItemToolTip& setItemName(const std::string& name);
    // HTML lines, as ItemInfo writes them.
    ItemToolTip& setItemInfo(const std::string& info);
    ItemToolTip& setItemDescription(const std::string& description);
    // Plain mode: the default tooltip's label shows the text, the item panel hides.
    void setText(const std::string& text) override;

    // How a slot fills whatever tooltip it is given: an item tooltip gets all four parts, any
    // other the name alone as plain text.
    static void fill(ToolTipUI& tooltip, uint32_t color, const std::string& name, const std::string& info,
                     const std::string& description);

    bool shownGeneralText() const { return _shownGeneralText; }
    LabelUI& itemName() { return *_itemName; }
    LabelUI& itemInfo() { return *_itemInfo; }
    LabelUI& itemDescription() { return *_itemDescription; }

protected:
    void addChildren() override;
    void update() override;

private:
    void showItemPanel();

    uint32_t _itemColor = 0xFFFFFF;
    bool _shownGeneralText = true;
    std::shared_ptr<UI> _panel;
    std::shared_ptr<LabelUI> _itemName;
    std::shared_ptr<LabelUI> _itemInfo;
    std::shared_ptr<LabelUI> _itemDescription;
};

}  // namespace tessaly
