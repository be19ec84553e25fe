/*
 * Turns a stack into what the interface shows of it: a rarity with its colour, a name, and tooltip
 * lines as HTML. getItemType decides the rarity and getItemColor maps it through colorOfType.
 * getItemInfo appends lines in a fixed order, facts first, then the item's own modifiers, the
 * stack's, and the set's, all through addLine, which escapes the text. Except for playerLevel,
 * colorOfType and the two line helpers, the methods need a stack whose item is not null.
 */
#include "ui/game/player_dialog/ItemInfo.h"

#include <cstdio>

#include "Context.h"
#include "Text.h"
#include "platform/display/HtmlText.h"
#include "Game.h"
#include "worlds/entities/PlayerEntity.h"
#include "utils/Helper.h"
#include "worlds/Ability.h"
#include "worlds/ItemStack.h"
#include "worlds/Modification.h"
#include "worlds/World.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ProjectileItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {

namespace {

// Whole hundredths, truncated toward zero. The nudge keeps products such as 0.57 x 100 =
// 56.99999999999999 at the 57 the catalogue means.
int truncated(double value) {
    // The sign follows the value, so -28.999999999999996 becomes -29 rather than -28. The nudge is
    // far too small to lift 56.9 to 57.
    constexpr double NUDGE = 1e-7;
    return int(value + (value >= 0 ? NUDGE : -NUDGE));
}

// Only the plus has to be added, as a negative number brings its own minus. Zero shows as +0.
std::string signedValue(double value) { return (value >= 0 ? "+" : "") + Helper::toText(value); }

// Takes a fraction and drops what is left below a whole percent: 0.125 gives 12. The percent sign
// is left to the caller.
std::string percent(double value) { return std::to_string(truncated(value * 100)); }

std::string signedPercent(double value) { return (value >= 0 ? "+" : "") + percent(value); }

// A smaller number is faster, as speed is a divisor in the damage per second. Each bound belongs
// to the slower class: 18 is already high, not very high, and 30 is very low.
std::string speedClass(int speed) {
    if (speed < 18) return Text::getValue("item_info_speed_very_high");
    if (speed < 22) return Text::getValue("item_info_speed_high");
    if (speed < 26) return Text::getValue("item_info_speed_average");
    if (speed < 30) return Text::getValue("item_info_speed_low");
    return Text::getValue("item_info_speed_very_low");
}

std::string fact(const char* key, const std::string& value) { return Text::getValue(key) + ": " + value; }

template <class Kind>
bool is(const Item* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

}  // namespace

// The game's player comes first and the world's is the fallback. With neither, the level is 0, so
// any item with a required level above 0 counts as out of reach.
int ItemInfo::playerLevel() {
    if (Context::game && Context::game->player) return Context::game->player->level;
    if (Context::world && Context::world->player) return Context::world->player->level;
    return 0;
}

// The first match wins, so the order is the ranking. A legendary item stays legendary whatever
// modification the stack carries, and an item with a modification of its own is never shown as
// bad, even if the stack's is BLUNT.
int ItemInfo::getItemType(const ItemStack& stack) {
    const Item* item = stack.item;
    if (item->legendary) return LEGENDARY_ITEM_TYPE;
    if (item->shadow) return SHADOW_ITEM_TYPE;
    if (item->modification) return item->modification->modificationSet ? SET_ITEM_TYPE : MAGIC_ITEM_TYPE;
    if (stack.hasModification()) return stack.modification() == Modification::BLUNT ? BAD_ITEM_TYPE : MAGIC_ITEM_TYPE;
    return GENERAL_ITEM_TYPE;
}

uint32_t ItemInfo::colorOfType(int type) {
    switch (type) {
        case BAD_ITEM_TYPE: return BAD_ITEM_COLOR;
        case MAGIC_ITEM_TYPE: return MAGIC_ITEM_COLOR;
        case SET_ITEM_TYPE: return SET_ITEM_COLOR;
        case LEGENDARY_ITEM_TYPE: return LEGENDARY_ITEM_COLOR;
        case SHADOW_ITEM_TYPE: return SHADOW_ITEM_COLOR;
        default: return GENERAL_ITEM_COLOR;
    }
}

uint32_t ItemInfo::getItemColor(const ItemStack& stack) { return colorOfType(getItemType(stack)); }

// The line break is plain text here; ItemToolTip::setItemName turns it into a tag. A modification
// belonging to the item itself adds no prefix, only one carried by the stack does.
std::string ItemInfo::getItemName(const ItemStack& stack) {
    if (const Modification* own = stack.modification()) return own->getPrefix() + "\n" + stack.item->name;
    return stack.item->name;
}

void ItemInfo::addLine(std::string& html, const std::string& text, uint32_t color) {
    char hex[8];
    // The mask keeps the number to six digits, which fit the buffer with their terminator. Padding
    // with zeros matters too: 0x8686 must come out as 008686 to be a valid colour.
    std::snprintf(hex, sizeof hex, "%06x", color & 0xFFFFFFu);
    html += "<p><font color='#";
    html += hex;
    html += "'>";
    // Escaped so that a < or & in a translated text shows as itself instead of being read as
    // markup.
    html += platform::display::escapeHtml(text);
    html += "</font></p>";
}

void ItemInfo::addModifiers(std::string& html, const Modification& modification, uint32_t color) {
    const ModifierMap& m = modification.modifiers;
    auto line = [&](int ability, auto&& text) {
        // An ability missing from the map adds no line. The order of the lines is that of the
        // calls below, not of the map.
        if (auto it = m.find(ability); it != m.end()) addLine(html, text(it->second), color);
    };
    auto flag = [&](int ability, const char* key) {
        // The stored value is ignored: being in the map is enough for the line to appear.
        line(ability, [key](double) { return Text::getValue(key); });
    };
    line(Ability::HEALTH, [](double v) { return signedValue(v) + " " + Text::getValue("abil_health"); });
    line(Ability::DAMAGE, [](double v) { return signedValue(v) + " " + Text::getValue("abil_damage"); });
    line(Ability::DEFENSE, [](double v) { return signedValue(v) + " " + Text::getValue("abil_defense"); });
    // Critical chance is stored as a fraction: 0.05 shows as +5%. The health, damage and defence
    // above are shown as plain amounts.
    line(Ability::CRIT, [](double v) { return signedPercent(v) + "% " + Text::getValue("abil_crit"); });
    line(Ability::FLAMY, [](double v) { return percent(v) + "% " + Text::getValue("abil_flamy"); });
    flag(Ability::CAN_BREATH_UNDERWATER, "abil_can_breath_underwater");
    flag(Ability::PROTECTION_FROM_EXPLOSION, "abil_protection_from_explosion");
    flag(Ability::PROTECTION_FROM_MAGMA, "abil_protection_from_magma");
    flag(Ability::PROTECTION_FROM_FALL, "abil_protection_from_fall");
    flag(Ability::FRIENDLY_FOR_GNOMES, "abil_friendly_for_gnomes");
    flag(Ability::FRIENDLY_LIGHT, "abil_friendly_light");
    flag(Ability::HOLY_EXPLOSION, "abil_holy_explosion");
    flag(Ability::LUMINARY, "abil_luminary");
}

std::string ItemInfo::getItemInfo(const ItemStack& stack) {
    const Item* item = stack.item;
    const bool tool = is<ToolItem>(item), melee = is<MeleeWeaponItem>(item);
    std::string html;

    if (tool || melee) {
        // For speed 20 and damage 10 this is 1000 / 320 * 10 = 31.25, shown as 31. A speed of 0
        // would divide by zero, so it gives 0.
        const double perSecond = item->speed > 0 ? 1000.0 / (item->speed * 16.0) * item->damage : 0;
        addLine(html,
                fact("item_info_damage", std::to_string(item->damage)) + " [" + std::to_string(truncated(perSecond)) +
                    Text::getValue("per_second") + "]",
                FACT_COLOR);
    } else if (is<ProjectileItem>(item)) {
        addLine(html, fact("item_info_damage", std::to_string(item->damage)), FACT_COLOR);
    }
    if (is<RangedWeaponItem>(item))
        addLine(html,
                fact("item_info_strength",
                     Text::getValue(is<BowItem>(item) ? "item_info_strength_weak" : "item_info_strength_heavy")),
                FACT_COLOR);
    if (tool || is<WeaponItem>(item)) addLine(html, fact("item_info_speed", speedClass(item->speed)), FACT_COLOR);
    // Clothing shares the ArmorItem class but gets no defence line.
    if (auto* armor = dynamic_cast<const ArmorItem*>(item); armor && !armor->clothing)
        addLine(html, fact("item_info_defense", std::to_string(armor->defense)), FACT_COLOR);
    if (tool || melee) addLine(html, fact("item_info_crit", percent(item->crit) + "%"), FACT_COLOR);
    if (item->destroyable) {
        // At zero the warning takes the place of the count, so "0/" and the maximum never appear.
        if (stack.durability() == 0)
            addLine(html, Text::getValue("item_info_broken"), WARNING_COLOR);
        else
            addLine(html,
                    fact("item_info_durability", std::to_string(stack.durability()) + "/" + std::to_string(item->durability)),
                    DURABILITY_COLOR);
    }
    // The same comparison as in InventoryPanelUI::refusal, so the red line shows for the items the
    // equipment slots would refuse for their level.
    if (playerLevel() < item->requiredLevel)
        addLine(html, fact("item_info_required_level", std::to_string(item->requiredLevel)), WARNING_COLOR);

    // Legendary is tested before shadow, as in getItemType, so the lines match the name's colour
    // when an item is both.
    if (const Modification* own = item->modification)
        addModifiers(html, *own, item->legendary ? LEGENDARY_ITEM_COLOR : item->shadow ? SHADOW_ITEM_COLOR : MAGIC_ITEM_COLOR);
    // Uses the magic colour even for BLUNT, whose name is shown in the bad colour.
    if (const Modification* carried = stack.modification()) addModifiers(html, *carried, MAGIC_ITEM_COLOR);
    // The set is itself a Modification, so the same helper lists it under its bracketed name.
    // Nothing here checks whether the player wears the set.
    if (item->modification && item->modification->modificationSet) {
        const Modification& set = *item->modification->modificationSet;
        addLine(html, "[" + set.getPrefix() + "]", SET_ITEM_COLOR);
        addModifiers(html, set, SET_ITEM_COLOR);
    }
    return html;
}

}  // namespace tessaly
