/*
 * Shows either a plain text or an item panel of name, information and description, stacked and
 * centred. _shownGeneralText says which: setText turns it on, and the name, information and
 * description setters turn it off through showItemPanel. The setters only store content and ask
 * for a redraw; update then measures the labels, widens the panel to the widest and places them
 * from top to bottom. fill is the way in for callers that hold just a ToolTipUI.
 */
#include "ui/game/player_dialog/ItemToolTip.h"

#include <algorithm>
#include <cmath>

#include "platform/display/HtmlText.h"
#include "utils/Fonts.h"

namespace tessaly {

void ItemToolTip::addChildren() {
    DefaultToolTipUI::addChildren();
    _panel = UI::create<UI>(this, PADDING, PADDING);
    _panel->setVisible(false);
    _itemName = UI::create<LabelUI>(_panel.get());
    _itemName->setAlign(LabelUI::CENTER_ALIGN);
    _itemName->setHtml(true);
    _itemName->setFont(Fonts::AVDIRA, 18, _itemColor);
    _itemInfo = UI::create<LabelUI>(_panel.get());
    _itemInfo->setAlign(LabelUI::CENTER_ALIGN);
    // Name and information are read as HTML, but the description is not. So setItemName escapes
    // its text, setItemInfo expects ready markup such as ItemInfo::getItemInfo returns, and the
    // description is passed on as it is.
    _itemInfo->setHtml(true);
    _itemInfo->setFont(Fonts::AVDIRA, 16, 0xFFFFFF);
    _itemDescription = UI::create<LabelUI>(_panel.get());
    _itemDescription->setAlign(LabelUI::CENTER_ALIGN);
    _itemDescription->setVerticalAlign(LabelUI::TOP_ALIGN);
    _itemDescription->setSystemFont("Verdana", TextUI::isThai() ? 13 : 11, 0xCCCCCC);
}

void ItemToolTip::showItemPanel() {
    _shownGeneralText = false;
    _label->setVisible(false);
    _panel->setVisible(true);
    invalidate();
}

// Does not switch to the item panel by itself; update passes the colour on to the name.
ItemToolTip& ItemToolTip::setItemColor(uint32_t color) { return assignAndRedraw(*this, _itemColor, color); }

ItemToolTip& ItemToolTip::setItemName(const std::string& name) {
    // Escaping comes first, or the <br> tags added below would be escaped as well and show as
    // text.
    std::string html = platform::display::escapeHtml(name);
    for (size_t at = html.find('\n'); at != std::string::npos; at = html.find('\n', at)) html.replace(at, 1, "<br>");
    _itemName->setText(html);
    showItemPanel();
    return *this;
}

ItemToolTip& ItemToolTip::setItemInfo(const std::string& info) {
    _itemInfo->setText(info);
    showItemPanel();
    return *this;
}

ItemToolTip& ItemToolTip::setItemDescription(const std::string& description) {
    _itemDescription->setText(description);
    showItemPanel();
    return *this;
}

void ItemToolTip::setText(const std::string& text) {
    _shownGeneralText = true;
    DefaultToolTipUI::setText(text);
    _label->setVisible(true);
    _panel->setVisible(false);
    invalidate();
}

void ItemToolTip::fill(ToolTipUI& tooltip, uint32_t color, const std::string& name, const std::string& info,
                       const std::string& description) {
    auto* itemTooltip = dynamic_cast<ItemToolTip*>(&tooltip);
    // A tooltip of another kind has no item panel, so it gets the name alone, without colour,
    // information or description.
    if (!itemTooltip) {
        tooltip.setText(platform::display::escapeHtml(name));
        return;
    }
    itemTooltip->setItemColor(color).setItemName(name).setItemInfo(info).setItemDescription(description);
}

void ItemToolTip::update() {
    if (_shownGeneralText) {
        DefaultToolTipUI::update();
        return;
    }
    _itemName->setFontColor(_itemColor);
    // Brought up to date before its size is read, since the text or colour may have changed since
    // the last redraw.
    _itemName->updateNow();
    double panelWidth = _itemName->width(), panelHeight = _itemName->height();

    const bool info = !_itemInfo->isEmpty();
    _itemInfo->setVisible(info);
    if (info) {
        _itemInfo->updateNow();
        panelWidth = std::max(panelWidth, _itemInfo->width());
    }

    const bool description = !_itemDescription->isEmpty();
    _itemDescription->setVisible(description);
    if (description) {
        // Measured on one line first: short texts stay on it, long ones wrap at a fixed width.
        _itemDescription->setAutoSize(true).setWordWrap(false);
        _itemDescription->updateNow();
        const double natural = _itemDescription->width();
        const bool wrap = natural >= DESCRIPTION_WIDTH;
        double width = wrap ? DESCRIPTION_WIDTH : natural;
        // The wider of the two wins. With a name 120 wide and a description of 80, the field
        // becomes 120 wide, so its text is centred under the name; a wider description widens the
        // panel instead.
        if (width > panelWidth) panelWidth = width;
        else width = panelWidth;
        _itemDescription->setAutoSize(false).setWordWrap(wrap);
        // The height is only provisional, room enough for the wrapped text to be laid out. Once
        // textHeight is known, the field is cut down to it plus the gutter above and below.
        _itemDescription->setSize(int(std::ceil(width)), 4096);
        _itemDescription->updateNow();
        auto& field = _itemDescription->textField();
        _itemDescription->setSize(int(std::ceil(width)), int(std::ceil(field.textHeight() + 2 * field.GUTTER)));
        _itemDescription->updateNow();
    }

    // Centring has to wait until panelWidth is final, after both other labels were measured. A
    // name 121 wide in a panel of 200 goes to x 40, from 39.5.
    _itemName->setPosition(int(std::lround((panelWidth - _itemName->width()) / 2)), 0);
    if (info) {
        // panelHeight is the bottom of what is placed so far, so it grows only after the label has
        // taken its position. An empty label adds neither height nor gap.
        _itemInfo->setPosition(int(std::lround((panelWidth - _itemInfo->width()) / 2)), int(panelHeight) + GAP);
        panelHeight += _itemInfo->height() + GAP;
    }
    if (description) {
        // Starts at 0 because the field is already as wide as the panel and centres its own text.
        _itemDescription->setPosition(0, int(panelHeight) + GAP);
        panelHeight += _itemDescription->height() + GAP;
    }
    // Padding counts twice, for both sides; _panel itself was placed at PADDING, PADDING.
    _width = int(std::lround(panelWidth + 2 * PADDING));
    _height = int(std::lround(panelHeight + 2 * PADDING));
    _background->setSize(_width, _height);
    // Calls ToolTipUI directly, as DefaultToolTipUI::update serves the plain text branch above.
    ToolTipUI::update();
}

}  // namespace tessaly
