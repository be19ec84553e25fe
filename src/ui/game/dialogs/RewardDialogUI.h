#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/base/ButtonUI.h"
#include "ui/base/MessageDialogUI.h"
#include "ui/general/DialogParts.h"
#include "worlds/ItemStack.h"

namespace tessaly {

class ItemViewerUI;

// The newest pending reward: what earned it and one slot per item stack. It only shows them:
// the game has handed the items over before opening it. Its cross or E closes it, with the
// reward's jingle.
class RewardDialogUI final : public MessageDialogUI {
public:
    static constexpr int SLOT = 32;
    static constexpr int SLOT_GAP = 8;
    static constexpr int SLOTS_TOP = 166;
    static constexpr int MESSAGE_TOP = 110;
    static constexpr double SOUND_VOLUME = 0.4;
    // The left edge of the first of n slots, the row centred on the panel.
    static int firstSlotX(int panelWidth, int n);

    RewardDialogUI();
    // The stacks are shown as copies whose wearing items are whole; an empty title gives a
    // message that names nothing.
    void showReward(const std::string& title, const std::vector<ItemStackPtr>& stacks);

    const std::vector<std::shared_ptr<ItemViewerUI>>& slots() const { return _slots; }

protected:
    void addContent(PanelUI& panel) override;
    void close(bool ok = true) override;

private:
    std::vector<std::shared_ptr<ItemViewerUI>> _slots;
};

// A page about saving in the cloud; only its cross closes it.
class CloudDialogUI final : public MessageDialogUI {
public:
    CloudDialogUI();
    void showCloud();

protected:
    void addContent(PanelUI& panel) override;

private:
};

}  // namespace tessaly
