/*
 * Keeps a creature's running buffs in the order they were added. Lookups go through indexOf, which
 * compares Buff addresses, so add can extend a running effect instead of listing a second one.
 * Removals go through drop, which calls destroy on the effect before freeing it.
 */
#include "worlds/BuffList.h"

#include <algorithm>

#include "worlds/Buff.h"

namespace tessaly {

long BuffList::indexOf(const Buff& buff) const {
    for (size_t i = 0; i < _effects.size(); ++i)
        if (&_effects[i]->buff == &buff) return long(i);
    return -1;
}

void BuffList::drop(size_t index) {
    // Taken out of the list before it is destroyed, so a destroy hook never sees itself listed.
    std::unique_ptr<BuffEffect> effect = std::move(_effects[index]);
    _effects.erase(_effects.begin() + long(index));
    effect->destroy();
}

bool BuffList::add(Buff& buff, int seconds, CreatureEntity& target) {
    if (BuffEffect* running = get(buff)) {
        // With 4 seconds left, adding 10 gives 10 and adding 2 leaves 4. The running effect object
        // stays, with its part-counted second.
        running->time = std::max(running->time, seconds);
        return true;
    }
    if (int(_effects.size()) >= MAX_BUFFS) {
        auto beneficial = std::find_if(_effects.begin(), _effects.end(), [](const auto& e) { return !e->buff.debuff; });
        if (beneficial != _effects.end()) drop(size_t(beneficial - _effects.begin()));
        else if (buff.debuff) drop(0);
        else return false;
    }
    _effects.push_back(buff.createEffect(seconds, target));
    return true;
}

void BuffList::remove(const Buff& buff) {
    long at = indexOf(buff);
    if (at >= 0) drop(size_t(at));
}

void BuffList::removeAll() { removeAllExcept(nullptr); }

void BuffList::removeAllExcept(const Buff* kept) {
    // Goes backwards so that an erase shifts only effects already visited.
    for (size_t i = _effects.size(); i-- > 0;)
        if (&_effects[i]->buff != kept) drop(i);
}

void BuffList::update(int ms) {
    // By index: an effect's tick may add or remove buffs of its creature.
    for (size_t i = 0; i < _effects.size(); ++i) {
        BuffEffect* effect = _effects[i].get();
        effect->update(ms);
        // The slot is compared with the old pointer before the time is read, since the tick may
        // have removed this effect.
        if (i < _effects.size() && _effects[i].get() == effect && effect->time == 0) {
            // Steps back because the next effect has moved into this place. At index 0 the
            // unsigned value wraps, and the loop's increment brings it back to 0.
            drop(i--);
        }
    }
}

BuffEffect* BuffList::get(const Buff& buff) const {
    long at = indexOf(buff);
    return at < 0 ? nullptr : _effects[size_t(at)].get();
}

// Tests for the key, so a modifier of 0 is found here although it adds nothing in getModifier.
bool BuffList::hasModifier(int ability) const {
    return std::any_of(_effects.begin(), _effects.end(), [&](const auto& e) { return e->buff.modifiers.count(ability) > 0; });
}

double BuffList::getModifier(int ability) const {
    double sum = 0;
    for (const auto& e : _effects) {
        auto it = e->buff.modifiers.find(ability);
        if (it != e->buff.modifiers.end()) sum += it->second;
    }
    return sum;
}

}  // namespace tessaly
