#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "utils/Random.h"
#include "worlds/generators/Generator.h"
#include "worlds/generators/TilesTemplate.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

// A layout cell that hangs entry `entry` of one of the catalogue's picture lists, with `chance`,
// as an item entry would. The list is read when the cell is stamped: the passes are made before
// a test or a tool may have filled the catalogue. A mirrored stamp sets a wide picture its width
// less one further left.
inline TilesTemplate::Callback cataloguePicture(const std::vector<Item*>& list, size_t entry, double chance = 1) {
    return [&list, entry, chance](int x, int y, bool mirrored) {
        if (!(Random::probability() < chance)) return;
        auto* picture = entry < list.size() ? dynamic_cast<BlockItem*>(list[entry]) : nullptr;
        if (!picture) throw GenerationError("no picture " + std::to_string(entry) + " in the catalogue");
        picture->setItem(mirrored ? x - (picture->width - 1) : x, y);
    };
}

}  // namespace tessaly
