/*
 * Fills two message dialogs on a shared base: one lays out a centred row of item slots and plays a
 * sound as it closes, the other shows one fixed text. showReward writes into a label that
 * addContent creates, so the content must exist before it is called.
 */
#include "ui/game/dialogs/RewardDialogUI.h"

#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "ui/game/dialogs/GameDialogParts.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "ui/game/player_dialog/ItemViewerUI.h"
#include "worlds/Item.h"

namespace tessaly {

namespace parts = game_dialog_parts;

// --- reward ---

int RewardDialogUI::firstSlotX(int panelWidth, int n) {
    // The row is n slots and n - 1 gaps wide. For a panel of 400 and 3 slots that is 96 + 16 =
    // 112, so the first slot starts at 200 - 56 = 144.
    return static_cast<int>(panelWidth / 2.0 - (SLOT * n + SLOT_GAP * (n - 1)) / 2.0);
}

RewardDialogUI::RewardDialogUI() : MessageDialogUI(Images::REWARD_BACKGROUND) {}

void RewardDialogUI::addContent(PanelUI& panel) {
    _titleLabel = parts::title(panel, Text::getValue("ui_lbl_reward"), 176, 15);
    _messageLabel = parts::message(panel, MESSAGE_TOP, parts::MESSAGE_WIDTH, 13);
    // The slots' tooltip, over the whole dialog.
    UI::create<ItemToolTip>(this);
}

void RewardDialogUI::close(bool ok) {
    // Played on a close that comes through here, whatever ok is.
    playSound(&Sounds::GIVE_REWARD, SOUND_VOLUME);
    DialogUI::close(ok);
}

void RewardDialogUI::showReward(const std::string& title, const std::vector<ItemStackPtr>& stacks) {
    // A reward that came back from the player record has no title until it is earned again.
    _messageLabel->setText(title.empty() ? Text::getValue("ui_lbl_reward_message_plain")
                                         : Text::getValue("ui_lbl_reward_message", title));
    const int n = static_cast<int>(stacks.size());
    const int x0 = firstSlotX(static_cast<int>(panel().width()), n);
    for (int i = 0; i < n; ++i) {
        // A skipped stack still counts in n, so its place in the row stays empty.
        if (!stacks[size_t(i)] || !stacks[size_t(i)]->item) continue;
        // The durability is raised on a copy, so the caller's stack keeps its own wear.
        auto shown = std::make_shared<ItemStack>(*stacks[size_t(i)]);
        if (shown->item->destroyable) shown->setDurability(shown->item->durability);
        auto slot = UI::create<ItemViewerUI>(&panel(), x0 + i * (SLOT + SLOT_GAP), SLOTS_TOP);
        slot->setDurabilityHidden(true).setAvailableHidden(true);
        slot->setItemStack(shown);
        slot->setToolTipEnabled(true);
        _slots.push_back(slot);
    }
    show();
}

// --- cloud ---

CloudDialogUI::CloudDialogUI() : MessageDialogUI(Images::CLOUD_BACKGROUND, ExitKey::IGNORED) {}

void CloudDialogUI::addContent(PanelUI& panel) {
    const int body = parts::bodyWidth(panel);
    _titleLabel = parts::title(panel, Text::getValue("ui_lbl_cloud"), 176, 15);
    _messageLabel = parts::message(panel, 96, body - 24, 13);
    _messageLabel->setText(Text::getValue("ui_tooltip_cloud_tips"));
}

void CloudDialogUI::showCloud() { show(); }

}  // namespace tessaly
