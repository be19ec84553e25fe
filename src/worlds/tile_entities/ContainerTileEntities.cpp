/*
 * Stores items and messages for placed objects and moves them to and from the saved world. The
 * slot classes share one vector whose index order is also the saved order, and subclasses append
 * their own fields after it. Loading has to read in exactly the order saving wrote, or all that
 * follows is misread. Removal drops the stacks into the world, while clearing destroys them.
 */
#include "worlds/tile_entities/ContainerTileEntities.h"

#include <algorithm>

#include "platform/ByteBuffer.h"
#include "records/RecordRepairs.h"
#include "utils/Random.h"
#include "worlds/Modification.h"
#include "worlds/World.h"
#include "worlds/tile_entities/u_mobs/UGargoyleTileEntity.h"

namespace tessaly {

SlotsTileEntity::SlotsTileEntity(int typeId, int slotCount, bool updates)
    : TileEntity(typeId, updates, true, false), items(static_cast<size_t>(slotCount)) {}

void SlotsTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    // Reads one entry per slot, so the slot count is part of the saved format. Input must already
    // stand past anything the base class wrote.
    for (ItemStackPtr& slot : items) slot = ItemStack::load(input, repairs);
}

void SlotsTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    for (const ItemStackPtr& slot : items) ItemStack::save(output, slot.get());
}

void SlotsTileEntity::remove() {
    // Taken out of the slots first: a drop that reaches back here finds nothing twice.
    std::vector<ItemStackPtr> dropped;
    dropped.swap(items);
    // Restores the fixed length with empty slots, which index-based users rely on.
    items.resize(dropped.size());
    // Without a world there is nowhere to drop to, and the stacks are released with the local
    // vector.
    if (!GameComponent::world) return;
    for (ItemStackPtr& stack : dropped)
        if (stack) GameComponent::world->dropTileEntityItem(x, y, std::move(stack));
}

void SlotsTileEntity::clearSlots() { std::ranges::fill(items, nullptr); }

int BaseChestTileEntity::firstEmpty() const {
    const auto found = std::ranges::find(items, nullptr);
    return found == items.end() ? -1 : int(found - items.begin());
}

void ChestTileEntity::addItem(ItemStackPtr stack) {
    // Checked before the wear is drawn, so a stack that finds no room is left unchanged.
    const int slot = firstEmpty();
    if (slot < 0 || !stack) return;
    if (stack->item && stack->item->destroyable) {
        const int full = stack->item->durability;
        // Both bounds are cut to whole numbers: a durability of 7 draws from 1 to 4.
        stack->setDurability(Random::nextInt(int(0.2 * full), int(0.7 * full)));
    }
    items[size_t(slot)] = std::move(stack);
}

void ChestTileEntity::addGeneralItem(const Item& item, int min, int max) {
    const int count = Random::nextInt(min, max);
    if (count <= 0) return;
    addItem(std::make_shared<ItemStack>(&item, 0, count));
}

void ChestTileEntity::addModItem(const Item& item, const std::vector<const Modification*>& modifications) {
    // Guards front() and the draw below, which need at least one entry.
    if (modifications.empty()) return;
    auto stack = std::make_shared<ItemStack>(&item, 0, 1);
    const Modification* chosen =
        modifications.size() == 1 ? modifications.front() : *Random::getValue(modifications);
    stack->setModificationId(chosen->id);
    addItem(std::move(stack));
}

void TreasureChestTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    BaseChestTileEntity::load(input, repairs);
    // The flag follows the slots, as in save.
    _opened = input.readBoolean();
}

void TreasureChestTileEntity::save(platform::ByteBuffer& output) const {
    BaseChestTileEntity::save(output);
    output.writeBoolean(_opened);
}

void TreasureChestTileEntity::addItem(ItemStackPtr stack) {
    const int slot = firstEmpty();
    if (slot >= 0 && stack) items[size_t(slot)] = std::move(stack);
}

void RobotPanelTileEntity::clear() {
    // Done before the world is looked up, so the slots are used up even when no spawner is found.
    clearSlots();
    if (!GameComponent::world) return;
    // The cast relies on the lookup being asked for this very type. A panel at (20, 30) looks at
    // (21, 31).
    if (auto* spawner = static_cast<UGargoyleTileEntity*>(
            GameComponent::world->getTileEntity(x + 1, y + 1, UGargoyleTileEntity::TYPE)))
        spawner->makeAlive();
}

namespace {
// The characters of a UTF-8 text: the bytes that start one.
size_t characterCount(const std::string& text) {
    return size_t(std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

// Counts characters but cuts at a byte index. For two-byte characters the 301st starts at byte
// 600, so bytes 0 to 599 are kept.
std::string MarkerTileEntity::bounded(const std::string& message) {
    int characters = 0;
    for (size_t i = 0; i < message.size(); ++i)
        // A byte that begins a character (not a continuation byte 10xxxxxx).
        if ((static_cast<unsigned char>(message[i]) & 0xC0) != 0x80 && ++characters > MAX_MESSAGE_LENGTH)
            return message.substr(0, i);
    return message;
}

void MarkerTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    const std::string stored = input.readUTF();
    message = bounded(stored);
    // The cut only ever shortens, so a differing size means text was lost; the repair reports the
    // original length in characters, not bytes.
    if (message.size() != stored.size() && repairs)
        repairs->changed("repair_what_marker", {}, characterCount(stored),
                         std::to_string(MAX_MESSAGE_LENGTH));
}

void MarkerTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeUTF(message);
}

}  // namespace tessaly
