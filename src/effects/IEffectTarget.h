#pragma once
#include <vector>

#include "utils/Point.h"

namespace tessaly {

class Effect;

// The emitters a holder draws on one side, in drawing order.
using EffectList = std::vector<Effect*>;

// A holder of emitters: the world, an entity. Its lists change only through the emitters'
// `setTarget` and the manager freeing them.
class IEffectTarget {
public:
    virtual ~IEffectTarget() = default;
    virtual EffectList& getEffects(bool rear) = 0;
    // Ends every emitter of the rear list, then of the front list; each stays until its last
    // particle died.
    virtual void disposeEffects() = 0;
};

// A holder that moves: emitters on it are placed at an offset from it.
class IEntityEffectTarget : public IEffectTarget {
public:
    // The world pixel of the offset (x, y) from the holder.
    virtual void setEffectAbsolute(double x, double y, Point& out) = 0;
};

// The two lists a holder keeps. When the holder goes, the emitters still standing in them are
// ended and let go of it, so the manager never reaches a holder that is gone.
class EffectLists {
public:
    EffectLists() = default;
    ~EffectLists();
    EffectLists(const EffectLists&) = delete;
    EffectLists& operator=(const EffectLists&) = delete;

    EffectList& get(bool rear) { return rear ? _rear : _front; }
    // `removeEffect` on every emitter, rear list first.
    void endAll();

private:
    EffectList _rear;
    EffectList _front;
};

}  // namespace tessaly
