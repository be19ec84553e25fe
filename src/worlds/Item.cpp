/*
 * Sets up Item objects and works out what repairs them. The constructor enters an item in ITEMS
 * under its id and looks up its pictures; the chained setters then fill in the rest. Names
 * registered through ownPicture and ownFrames are remembered, so refreshPictures can fetch them
 * again along with the pictures named after the id. Two constant tables link a material to its
 * repair items, and those items to the points they restore.
 */
#include "worlds/Item.h"

#include <stdexcept>

#include "Text.h"
#include "graphics/AtlasManager.h"
#include "graphics/TextureAtlas.h"
#include "worlds/Catalogues.h"

namespace tessaly {

namespace {

// Gives null when there are no atlases or the lookup throws, so an item can exist without its
// picture and users of the field must allow for null.
std::shared_ptr<Texture2D> atlasPicture(const std::string& name) {
    if (!GameComponent::atlases) return nullptr;
    try {
        return GameComponent::atlases->getAtlas(Item::ATLAS)->texture(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A failed lookup gives one shared empty list instead of null, so a reader can loop over it
// without a test.
std::shared_ptr<const FrameList> atlasFrames(const std::string& prefix) {
    static const auto none = std::make_shared<const FrameList>();
    if (!GameComponent::atlases) return none;
    try {
        return GameComponent::atlases->getFrames(prefix, Item::ATLAS);
    } catch (const std::exception&) {
        return none;
    }
}

// Holds the addresses of the Item statics, which are read at each call, so the table may be set up
// before the catalogue fills them. An unused second place is null.
struct Repair {
    int material;
    Item** items[2];
};

// Tested in this order; a list keeps the order shown.
const Repair REPAIRS[] = {
    {Item::CLOTH_MATERIAL, {&Item::LEATHER, nullptr}},
    {Item::LEATHER_MATERIAL, {&Item::LEATHER, nullptr}},
    {Item::WOOD_MATERIAL, {&Item::WOOD, nullptr}},
    {Item::STONE_MATERIAL, {&Item::COBBLESTONE, nullptr}},
    {Item::BRONZE_MATERIAL, {&Item::BRONZE_ORE, &Item::BRONZE_BAR}},
    {Item::IRON_MATERIAL, {&Item::IRON_ORE, &Item::IRON_BAR}},
    {Item::GOLD_MATERIAL, {&Item::GOLD_ORE, &Item::GOLD_BAR}},
    {Item::DIAMOND_MATERIAL, {&Item::DIAMOND, nullptr}},
    {Item::OBSIDIAN_MATERIAL, {&Item::OBSIDIAN, nullptr}},
    {Item::FIRE_IRON_MATERIAL, {&Item::FIRE_IRON_ORE, &Item::FIRE_IRON_BAR}},
    {Item::UNKNOWN_MATERIAL, {&Item::FIRE_IRON_ORE, &Item::FIRE_IRON_BAR}},
    {Item::HEALTH_POTION_MATERIAL, {&Item::HEALING_POTION, &Item::GREAT_HEALING_POTION}},
};

struct Points {
    Item** item;
    int points;
};

// Each item named in REPAIRS needs an entry here, or it restores 0 points; catalogueProblems
// reports such gaps for destroyable items.
const Points REPAIR_POINTS[] = {
    {&Item::LEATHER, 15},        {&Item::WOOD, 10},           {&Item::COBBLESTONE, 25},
    {&Item::BRONZE_ORE, 35},     {&Item::BRONZE_BAR, 35},     {&Item::IRON_ORE, 55},
    {&Item::IRON_BAR, 55},       {&Item::GOLD_ORE, 70},       {&Item::GOLD_BAR, 70},
    {&Item::DIAMOND, 90},        {&Item::OBSIDIAN, 100},      {&Item::FIRE_IRON_ORE, 110},
    {&Item::FIRE_IRON_BAR, 110}, {&Item::HEALING_POTION, 100}, {&Item::GREAT_HEALING_POTION, 200},
};

}  // namespace

Item::Item(int itemId)
    : id(itemId),
      crit(HAND_CRIT),
      damage(HAND_DAMAGE),
      damageRadius(HAND_DAMAGE_RADIUS) {
    // An item with id -1 stays out of ITEMS and gets no pictures by id. Another id outside the
    // table throws from at.
    if (id == -1) return;
    ITEMS.at(size_t(id)) = this;
    refreshPictures();
}

void Item::refreshPictures() {
    // Comes before the id test, so an item with id -1 still refreshes the pictures it registered.
    for (const auto& own : _ownPictures) lookUp(own);
    if (id == -1) return;
    texture = atlasPicture("item_" + std::to_string(id));
    lightTexture = atlasPicture("item_light_" + std::to_string(id));
}

// Stores the address of the field, which must therefore live as long as the item, as one of its
// own members does. The picture is looked up now and again on each refreshPictures.
void Item::ownPicture(std::shared_ptr<Texture2D>& field, std::string name) {
    _ownPictures.push_back({&field, nullptr, std::move(name)});
    lookUp(_ownPictures.back());
}

void Item::ownFrames(std::shared_ptr<const FrameList>& field, std::string prefix) {
    _ownPictures.push_back({nullptr, &field, std::move(prefix)});
    lookUp(_ownPictures.back());
}

// Each entry has just one of picture and frames set, so a null picture means a frame list.
void Item::lookUp(const OwnPicture& own) {
    if (own.picture) *own.picture = atlasPicture(own.name);
    else *own.frames = atlasFrames(own.name);
}

Item::~Item() {
    // The slot goes back to its CATALOGUE_SLOTS entry instead of null, and only if this item still
    // holds it, so destroying a replaced item leaves its successor in place.
    if (id >= 0 && id < MAX_ITEMS && ITEMS[size_t(id)] == this) ITEMS[size_t(id)] = CATALOGUE_SLOTS[size_t(id)];
}

// Throws on an empty key. The text is copied at the time of the call, while nameKey keeps the key
// it came from.
Item& Item::setName(const std::string& key) {
    nameKey = key;
    if (key.empty()) throw std::runtime_error("Wrong item name.");
    name = Text::getValue(key);
    return *this;
}

Item& Item::setDescription(const std::string& key) {
    descriptionKey = key;
    if (key.empty()) throw std::runtime_error("Wrong item desc.");
    description = Text::getValue(key);
    return *this;
}

Item& Item::setModification(Modification* value) {
    modification = value;
    return *this;
}

Item& Item::setMaterial(int value) {
    material = value;
    // Only clears the flag: changing to another material later leaves canBurn false, so a
    // setCanBurn(true) meant to win has to come after this call.
    if (value == OBSIDIAN_MATERIAL || value == FIRE_IRON_MATERIAL) canBurn = false;
    return *this;
}

Item& Item::setDurability(int value, int itemMaterial) {
    // This flag also brings the item into the check of catalogueProblems.
    destroyable = true;
    durability = value;
    material = itemMaterial;
    return *this;
}

Item& Item::setRequiredLevel(int value) {
    requiredLevel = value;
    return *this;
}

Item& Item::setPositionInHand(int x, int y) {
    canUseInHand = true;
    positionInHand = HandPosition{x, y};
    return *this;
}

Item& Item::setLegendary() {
    canBurn = false;
    legendary = true;
    return *this;
}

Item& Item::setShadow() {
    canBurn = false;
    shadow = true;
    return *this;
}

Item& Item::setCanBurn(bool value) {
    canBurn = value;
    return *this;
}

bool Item::isMetallic() const {
    return material == BRONZE_MATERIAL || material == IRON_MATERIAL || material == GOLD_MATERIAL ||
           material == FIRE_IRON_MATERIAL;
}

// The row of the item's material decides: iron gives the ore, then the bar, and a material without
// a row gives an empty list. Statics still null are left out, so the answer is complete only once
// the catalogue is built.
std::vector<Item*> Item::getMaterialItemForRepair() const {
    std::vector<Item*> list;
    for (const Repair& repair : REPAIRS) {
        if (repair.material != material) continue;
        for (Item** row : repair.items)
            if (row && *row) list.push_back(*row);
        break;
    }
    return list;
}

int Item::getRepairPoints(const Item* item) {
    // Without this test, null would match a static that is not filled yet and return its points.
    if (!item) return 0;
    for (const Points& p : REPAIR_POINTS)
        if (*p.item == item) return p.points;
    return 0;
}

void Item::staticInit() { buildItemCatalogue(); }

// Checks the items in ITEMS at the time of the call, so the catalogue has to be built first. A
// destroyable item with no repair items at all is not reported.
std::vector<std::string> Item::catalogueProblems() {
    std::vector<std::string> problems;
    for (const Item* item : ITEMS) {
        if (!item || !item->destroyable) continue;
        for (const Item* material : item->getMaterialItemForRepair())
            if (getRepairPoints(material) <= 0)
                problems.push_back("item " + std::to_string(item->id) + " is repaired by item " +
                                   std::to_string(material->id) + ", which restores nothing");
    }
    return problems;
}

}  // namespace tessaly
