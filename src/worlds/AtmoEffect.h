#pragma once
#include "GameComponent.h"

namespace tessaly {

class SpriteBatch;

// The chance per creation pass, and the first and last tile rows an effect lives in.
struct AtmoBand {
    double probability = 0;
    int minY = 0;
    int maxY = 0;
};

// One reusable slot of an ambient touch of the planet (a falling drop, a butterfly, a far cry):
// inactive, or showing one instance. The world offers it a chance to appear while the view
// overlaps its rows, steps it while it is active, and it ends itself by clearing `active`.
class AtmoEffect : public GameComponent {
public:
    AtmoEffect() = default;
    explicit AtmoEffect(const AtmoBand& band) : probability(band.probability), minY(band.minY), maxY(band.maxY) {}
    ~AtmoEffect() override = default;

    // Either shows an instance (sets `active`), does a one-off thing, or nothing.
    virtual void tryCreate() {}
    virtual void update(int /*ms*/) {}
    virtual void render(SpriteBatch& /*batch*/) {}

    bool active = false;
    // The chance per creation pass, and the first and last tile rows the effect lives in.
    double probability = 0;
    int minY = 0;
    int maxY = 0;
};

}  // namespace tessaly
