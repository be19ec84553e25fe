#pragma once
#include <array>
#include <memory>

#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/NumericUpDownUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/RepeatButtonUI.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "worlds/TileEntity.h"

namespace tessaly {

class TrapTileEntity;

// A placed trap's timing: its period and offset in seconds and, for a fire trap, how long each
// jet lasts. The values reach the trap when the dialog is disposed, however it was closed, and
// the trap starts afresh with them.
class TrapDialogUI final : public CrossDialogUI {
public:
    static constexpr int MIN_TIME = 1;
    static constexpr int MIN_FIRE_TIME = 2;
    static constexpr int MAX_TIME = 60;
    static constexpr int MIN_OFFSET = 0;
    static constexpr int MAX_OFFSET = 60;
    static constexpr int MIN_DURATION = 1;
    static constexpr int MAX_DURATION = 60;
    static constexpr int LARGE_STEP = 5;
    static constexpr int MS_PER_SECOND = 1000;

    enum Row { PERIOD_ROW, OFFSET_ROW, DURATION_ROW, ROWS };

    void showTrap(TrapTileEntity* trap);
    void dispose() override;

    NumericUpDownUI& spinner(Row row) { return *_rows[row].spinner; }
    PanelUI& row(Row which) { return *_rows[which].panel; }
    RepeatButtonUI& plusButton(Row row) { return *_rows[row].plus; }

protected:
    void addChildren() override;

private:
    struct SettingRow {
        std::shared_ptr<PanelUI> panel;
        std::shared_ptr<LabelUI> caption;
        std::shared_ptr<RepeatButtonUI> minus;
        std::shared_ptr<RepeatButtonUI> plus;
        std::shared_ptr<NumericUpDownUI> spinner;
    };
    void makeRow(Row row, const char* captionKey, int minimum, int maximum);

    TileEntityHandle<TrapTileEntity> _trap;
    bool _fireTrap = false;
    std::shared_ptr<PanelUI> _panel;
    std::array<SettingRow, ROWS> _rows;
};

}  // namespace tessaly
