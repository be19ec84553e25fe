#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class CreatureEntity;
class CreatureHintUI;
class Game;

// The pool of speech bubbles over creatures: bubbles are made on demand in the game's tooltips
// layer, lent out while they show and taken back when they end; none is destroyed while the
// game's interface lives (the layer owns them).
class CreatureTooltipManager {
public:
    explicit CreatureTooltipManager(Game& game) : _game(game) {}

    bool tooltipShown(const CreatureEntity* creature) const;
    void showTooltip(CreatureEntity* creature, const std::string& text);
    void update(int ms);

    size_t freeCount() const { return _freeTooltips.size(); }
    size_t usedCount() const { return _usedTooltips.size(); }

private:
    CreatureHintUI* take();

    Game& _game;
    std::vector<CreatureHintUI*> _freeTooltips;
    std::vector<CreatureHintUI*> _usedTooltips;
    // Every bubble made, so none goes while the pool lives, with or without its layer.
    std::vector<std::shared_ptr<CreatureHintUI>> _kept;
};

}  // namespace tessaly
