#pragma once
#include "GameComponent.h"

namespace tessaly {

class Effect;
struct EffectInfo;

// The common liquid effects with their sounds.
class EffectHelper final : public GameComponent {
public:
    EffectHelper() = delete;
    // An emitter of the definition at a world point on the world's front or rear list, tinted by
    // the light unless told not to; none while there is no effect manager or world.
    static Effect* worldEffect(const EffectInfo& info, double x, double y, bool rear = false, bool tinted = true);
    // A light splash of water (tinted by the light) or magma (glowing); nothing for any other id.
    static void splashSoft(double x, double y, int liquidId);
    // Steam and its hiss.
    static void steam(double x, double y);
    // Steam and a burning hiss where something fell into magma.
    static void burnedInMagma(double x, double y);
};

}  // namespace tessaly
