#pragma once
// STAND-IN: the static catalogues of liquids,
// achievements, rewards and quests. Each is replaced by its own subsystem; until then the
// initialisers only record that they ran, in order.

#include <stdexcept>
#include <string>
#include <vector>

#include "standin/Achiev.h"
#include "lighting/LightManager.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/Recipe.h"

namespace tessaly {

namespace standin {
// The order in which the stand-in initialisers ran, for the start-up order tests.
inline std::vector<std::string> catalogueLog;
// Tests name a catalogue here to have its initialiser meet bad data.
inline std::string failingCatalogue;
inline void ran(const char* name) {
    catalogueLog.push_back(name);
    if (failingCatalogue == name) throw std::runtime_error("Wrong item name.");
}
}  // namespace standin

struct Reward {  // STAND-IN
    static void staticInit() { standin::ran("Reward"); }
};

struct Quest {  // STAND-IN
    static void staticInit() { standin::ran("Quest"); }
};

}  // namespace tessaly
