/*
 * Builds the description label for side panels on top of boxLabel, so that panels using it share
 * one look.
 */
#include "ui/game/player_dialog/SidePanelParts.h"

#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"

namespace tessaly::side_panel_parts {

namespace {
// Text is not shrunk to fit this height, as row names are, so long translations need checking
// against it.
constexpr int DESCRIPTION_HEIGHT = 79;
}

std::shared_ptr<LabelUI> descriptionLabel(UI* panel, int x, int y, int width, const std::string& text) {
    auto label = boxLabel(panel, x, y, width, DESCRIPTION_HEIGHT);
    label->setWordWrap(true);
    label->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    label->setSystemFont("Verdana", TextUI::isThai() ? 14 : 12, 0xFFFFFF);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    label->addFilter(UIStyle::BLACK_SHADOW_FILTER);
    label->setText(text);
    return label;
}

}  // namespace tessaly::side_panel_parts
