#pragma once
#include <string>
#include <vector>

#include "worlds/generators/TilesTemplate.h"

namespace tessaly {

class Item;
class World;

// One layer of a structure: its drawing and legend, and the symbols the legend answers, kept
// beside it so that a drawing can be checked against its legend (a symbol drawn where no entry
// answers it places nothing, which is a fault unless the layer draws it for reference only).
// Structures stamp their layers in order through TemplateLayers.
class LayoutLayer final {
public:
    explicit LayoutLayer(std::vector<std::string> rows) : tiles(std::move(rows)) {}

    LayoutLayer& item(const std::string& symbols, Item* placed, double probability = 1) {
        tiles.registerItem(symbols, placed, probability);
        bound += symbols;
        return *this;
    }
    LayoutLayer& items(const std::string& symbols, std::vector<Item*> placed, std::vector<double> probabilities) {
        tiles.registerItems(symbols, std::move(placed), std::move(probabilities));
        bound += symbols;
        return *this;
    }
    LayoutLayer& func(const std::string& symbols, TilesTemplate::Callback callback) {
        tiles.registerFunc(symbols, std::move(callback));
        bound += symbols;
        return *this;
    }

    void generate(int x, int y, World& world, bool mirrored = false) const { tiles.generate(x, y, world, mirrored); }
    bool binds(char symbol) const { return bound.find(symbol) != std::string::npos; }
    int width() const { return tiles.width; }
    int height() const { return tiles.height; }
    char symbolAt(int c, int r) const { return tiles.symbolAt(c, r); }

    TilesTemplate tiles;
    std::string bound;
};

}  // namespace tessaly
