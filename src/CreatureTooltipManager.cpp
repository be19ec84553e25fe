/*
 * Lends creature bubbles from a free list and takes each back once its updateHint returns true, so
 * a new one is made only when no free one is left.
 */
#include "CreatureTooltipManager.h"

#include "Game.h"
#include "ui/game/CreatureHintUI.h"

namespace tessaly {

CreatureHintUI* CreatureTooltipManager::take() {
    if (_freeTooltips.empty()) {
        _kept.push_back(UI::create<CreatureHintUI>(_game.tooltipsUiLayer));
        _freeTooltips.push_back(_kept.back().get());
    }
    CreatureHintUI* hint = _freeTooltips.back();
    _freeTooltips.pop_back();
    _usedTooltips.push_back(hint);
    return hint;
}

bool CreatureTooltipManager::tooltipShown(const CreatureEntity* creature) const {
    if (!creature) return false;
    for (const CreatureHintUI* hint : _usedTooltips)
        if (hint->target() == creature) return true;
    return false;
}

void CreatureTooltipManager::showTooltip(CreatureEntity* creature, const std::string& text) {
    CreatureHintUI* hint = take();
    hint->setTarget(creature);
    hint->showHint(text);
}

void CreatureTooltipManager::update(int ms) {
    // Walks from the end because erase shifts later entries down. With three in use and index 1
    // ending, old index 2 moves to 1 and index 0 comes next, so none is skipped or updated twice.
    for (size_t i = _usedTooltips.size(); i-- > 0;) {
        CreatureHintUI* hint = _usedTooltips[i];
        if (!hint->updateHint(ms)) continue;
        _usedTooltips.erase(_usedTooltips.begin() + static_cast<std::ptrdiff_t>(i));
        _freeTooltips.push_back(hint);
    }
}

}  // namespace tessaly
