#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/game/dialogs/CrossDialogUI.h"
#include "ui/general/DialogParts.h"
#include "worlds/ItemStack.h"

namespace tessaly {

class Item;
class ItemToolTip;
class UMobTileEntity;

// One drop of a boss: the item's icon on its slot, and in its tooltip the item's name in its
// rarity colour and the chance of the drop.
class BookShadowsItemUI final : public UI {
public:
    static constexpr int SIZE = 26;
    static constexpr int ICON_SIZE = 28;

    BookShadowsItemUI& setItem(const Item* item);
    BookShadowsItemUI& setChanceDrop(double chance);
    const ItemStackPtr& itemStack() const { return _itemStack; }
    double chanceDrop() const { return _chanceDrop; }

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void initToolTip(ToolTipUI& tooltip) override;

private:
    ItemStackPtr _itemStack;
    double _chanceDrop = 0;
    std::shared_ptr<platform::display::Bitmap> _background;
    std::shared_ptr<platform::display::Bitmap> _icon;
};

// One boss of the book: locked while the player's level is below the spawner's, respawning
// while its spawner counts towards its return, else available with its name. The state is read
// once, at the redraw after the entry was filled, so the book shows the moment it was opened.
class BookShadowsMobUI final : public UI {
public:
    enum class State { NONE, MISSING, LOCKED, RESPAWNING, AVAILABLE };
    static constexpr int MAX_DROPS = 3;
    static constexpr int PORTRAIT_SCALE = 2;
    static constexpr uint32_t NAME_COLOR = 0x5A2E0E;
    static constexpr uint32_t TEXT_COLOR = 0x2E1F12;

    // The grey rows at the top of a respawning portrait of H rows: at least one, and at least one
    // coloured row below them.
    static int greyRows(double progress, int height);
    // Whole minutes left of a respawn, rounded up.
    static int minutesLeft(int respawnTimer);

    explicit BookShadowsMobUI(int mobNumber) : _mobNumber(mobNumber) {}

    BookShadowsMobUI& setMobType(int type);
    BookShadowsMobUI& setMobIcon(const platform::Image* icon);
    BookShadowsMobUI& setMobDescription(std::optional<std::string> description);
    BookShadowsMobUI& setMobDroppedItems(std::vector<const Item*> items);
    BookShadowsMobUI& setMobItemsChanceDrop(std::vector<double> chances);

    int mobNumber() const { return _mobNumber; }
    State state() const { return _state; }
    LabelUI& nameLabel() { return *_nameLabel; }
    LabelUI& descriptionLabel() { return *_descriptionLabel; }
    LabelUI& dropLabel() { return *_dropLabel; }
    BookShadowsItemUI& dropSlot(int i) { return *_drops[size_t(i)]; }
    // The portrait composed at the last redraw, at its own size.
    const BitmapPtr& portrait() const { return _portrait; }

protected:
    void init() override;
    void addChildren() override;
    void update() override;
    void draw() override;

private:
    BitmapPtr composePortrait(State state, double progress) const;
    void showName(const std::string& text, double size, uint32_t color);

    int _mobNumber = 0;
    int _mobType = -1;
    const platform::Image* _mobIcon = nullptr;
    std::optional<std::string> _mobDescription;
    std::vector<const Item*> _mobDroppedItems;
    std::vector<double> _mobItemsChanceDrop;
    bool _mobHasItems = true;
    State _state = State::NONE;
    BitmapPtr _portrait;
    std::shared_ptr<LabelUI> _nameLabel;
    std::shared_ptr<LabelUI> _descriptionLabel;
    std::shared_ptr<LabelUI> _dropLabel;
    std::shared_ptr<platform::display::Bitmap> _portraitBitmap;
    std::array<std::shared_ptr<BookShadowsItemUI>, MAX_DROPS> _drops;
};

// The book of the planet's bosses: the four bosses on the left page, the three shadow bosses on
// the right, each level with its ordinary twin. It only reads the spawners; its cross or E closes it.
class BookShadowsDialogUI final : public CrossDialogUI {
public:
    static constexpr int MOBS = 7;
    static constexpr int FIRST_ROW_Y = 38;
    static constexpr int ROW_GAP = 5;
    static constexpr int LEFT_PAGE_X = 14;
    static constexpr int PAGE_OFFSET = 400;
    // Row and page of entry i (0 left, 1 right).
    static int rowOf(int mob) { return mob < 4 ? mob : mob - 3; }
    static int pageOf(int mob) { return mob < 4 ? 0 : 1; }

    BookShadowsMobUI& mob(int i) { return *_mobsItems[size_t(i)]; }
    LabelUI& titleLabel() { return *_titleLabel; }
    ItemToolTip& toolTip() { return *_toolTip; }

protected:
    void init() override;
    void construct() override;
    void addChildren() override;

private:
    std::array<std::shared_ptr<BookShadowsMobUI>, MOBS> _mobsItems;
    std::shared_ptr<LabelUI> _titleLabel;
    std::shared_ptr<ItemToolTip> _toolTip;
};

}  // namespace tessaly
