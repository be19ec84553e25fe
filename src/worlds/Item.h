#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameComponent.h"
#include "graphics/Texture2D.h"

namespace tessaly {

class Modification;

// The held-item behaviour a character creates while an item is in hand; the character maps
// each kind to its behaviour class.
enum class ActiveItemKind {
    NONE,
    TORCH,
    LAMP,
    SAW,
    DRILL,
    FLAME_THROWER,
    SWORD_DEPTHS,
    GROMON,
    LUMINARY,
    HORN,
    STICK,
    BAGPIPES,
};

// A grip point on an item's picture, in pixels.
struct HandPosition {
    int x = 0;
    int y = 0;
    bool operator==(const HandPosition&) const = default;
};

// One object per kind of thing a player can hold. The id is stored data (world file, player
// record) and never changes meaning. Rows are built once by the catalogue and configured with
// chained setters; the item kinds derive from it and are told apart by class tests.
class Item : public GameComponent {
public:
    // The bare hand's blow; an item given no figures of its own hits like it.
    static constexpr int HAND_DAMAGE = 1;
    static constexpr double HAND_DAMAGE_RADIUS = 0.3;
    static constexpr double HAND_CRIT = 0.01;

    static constexpr int NONE_USE_ANIM_TYPE = 0;
    static constexpr int STRIKE_ANIM_TYPE = 1;
    static constexpr int CONSUME_ANIM_TYPE = 2;
    static constexpr int SHOOT_ANIM_TYPE = 3;
    static constexpr int SHOVEL_ANIM_TYPE = 4;
    static constexpr int DIGGING_ANIM_TYPE = 5;
    static constexpr int BAILER_ANIM_TYPE = 6;
    static constexpr int CAGE_ANIM_TYPE = 7;
    static constexpr int SCROLL_ANIM_TYPE = 9;

    // Ordered: mining tools compare these numbers to decide what they can mine.
    static constexpr int NONE_MATERIAL = 0;
    static constexpr int GLASS_MATERIAL = 1;
    static constexpr int CLOTH_MATERIAL = 2;
    static constexpr int LEATHER_MATERIAL = 3;
    static constexpr int WOOD_MATERIAL = 4;
    static constexpr int STONE_MATERIAL = 5;
    static constexpr int BRONZE_MATERIAL = 6;
    static constexpr int IRON_MATERIAL = 7;
    static constexpr int GOLD_MATERIAL = 8;
    static constexpr int FIRE_IRON_MATERIAL = 9;
    static constexpr int OBSIDIAN_MATERIAL = 10;
    static constexpr int UNKNOWN_MATERIAL = 11;
    static constexpr int DIAMOND_MATERIAL = 12;
    static constexpr int HEALTH_POTION_MATERIAL = 13;

    static constexpr int BEG_WALLS_ITEMS_ID = 1;
    static constexpr int BEG_BLOCKS_ITEMS_ID = 256;
    static constexpr int BEG_ITEMS_ID = 1024;
    static constexpr int MAX_ITEMS = 4096;

    static constexpr const char* ATLAS = "items";

    // Registers the item under its id (a later item of the same id takes the slot) and looks up
    // its pictures; id -1 registers nothing. An id outside 0-4095 throws std::out_of_range.
    explicit Item(int itemId);
    // A destroyed item that still holds its slot gives it back to the catalogue's row of that id
    // (none before the catalogue is built).
    ~Item() override;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Looks the pictures up again, after the atlases were built anew.
    void refreshPictures();

    // Empty keys throw "Wrong item name." / "Wrong item desc."; the key is kept either way.
    Item& setName(const std::string& key);
    Item& setDescription(const std::string& key);
    Item& setModification(Modification* value);
    // Obsidian and fire iron do not burn; other materials leave canBurn as it is.
    Item& setMaterial(int value);
    // Also sets the material, NONE unless given: call setMaterial after it.
    Item& setDurability(int value, int itemMaterial = NONE_MATERIAL);
    Item& setRequiredLevel(int value);
    Item& setPositionInHand(int x, int y);
    Item& setLegendary();
    Item& setShadow();
    Item& setCanBurn(bool value);

    bool isMetallic() const;
    // The items that repair this one, by its material; empty when nothing does.
    std::vector<Item*> getMaterialItemForRepair() const;
    // Durability one unit of the repair material restores; 0 for anything that is none.
    static int getRepairPoints(const Item* item);

    // Builds every catalogue row once per process, after the modifications and buffs (and the
    // walls and blocks the rows bind); later calls change nothing.
    static void staticInit();
    // Items that wear and name a repair material restoring no durability, one line each: the
    // repair list divides by those points.
    static std::vector<std::string> catalogueProblems();

    static inline std::array<Item*, MAX_ITEMS> ITEMS{};
    // The slots as the catalogue build left them; the rows live for the whole run.
    static inline std::array<Item*, MAX_ITEMS> CATALOGUE_SLOTS{};
    static inline std::vector<Item*> SMALL_PICTURES;
    static inline std::vector<Item*> MEDIUM_PICTURES;
    static inline std::vector<Item*> BIG_PICTURES;
    static inline std::vector<Item*> CHALLENGE_PICTURES;
    static inline std::vector<Item*> TOTEMS;
#include "worlds/ItemConstants.inc"

    int id;
    std::string name;
    int material = NONE_MATERIAL;
    int requiredLevel = 0;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Texture2D> lightTexture;
    std::string description;
    bool legendary = false;
    bool shadow = false;
    Modification* modification = nullptr;
    bool canBurn = true;
    int maxStackSize = 50;
    bool destroyable = false;
    int durability = 0;
    int speed = 10;
    ActiveItemKind activeItem = ActiveItemKind::NONE;
    bool canUseInHand = false;
    std::optional<HandPosition> positionInHand;
    double rotationOffset = 0;
    int useAnimType = STRIKE_ANIM_TYPE;
    int knockback = 1;
    std::string nameKey;
    std::string descriptionKey;
    // The bare hand's strike, so an item that sets none strikes like a hand.
    double crit;
    int damage;
    double damageRadius;

protected:
    // A picture, or the numbered sequence name_0, name_1, ..., of the items' atlas that a kind
    // keeps in a field of its own: looked up now and again with the item's other pictures. A name
    // the atlas lacks, or no atlas at all (a headless build), leaves no picture, an empty list.
    void ownPicture(std::shared_ptr<Texture2D>& field, std::string name);
    void ownFrames(std::shared_ptr<const FrameList>& field, std::string prefix);

private:
    // One of them: the field (of the item itself, which is never copied or moved) and its name.
    struct OwnPicture {
        std::shared_ptr<Texture2D>* picture;
        std::shared_ptr<const FrameList>* frames;
        std::string name;
    };
    static void lookUp(const OwnPicture& own);

    std::vector<OwnPicture> _ownPictures;
};

}  // namespace tessaly
