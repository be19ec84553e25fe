#pragma once
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "worlds/generators/LayoutLayer.h"

namespace tessaly::test {

// What a structure's table says of one drawing: its size, the cells of every symbol its legend
// binds, the symbols drawn for reference only (left unbound on purpose), the cells whose symbol
// is fixed, and the objects wider or taller than a tile, whose other tiles must be left "*".
struct LayoutExpectation {
    struct Fixed {
        int row, column;
        char symbol;
    };
    struct Object {
        int width, height;
    };
    std::string name;
    const LayoutLayer* layer = nullptr;
    int rows = 0, columns = 0;
    std::map<char, int> counts;
    std::string reference;
    std::vector<Fixed> fixed;
    std::map<char, Object> objects;
    // A cleaner binds nothing: its counts are of the cells it clears.
    bool cleaner = false;
};

// Every way the drawing breaks its table, one line each; empty when it keeps to it.
inline std::vector<std::string> checkLayout(const LayoutExpectation& e) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& text) { faults.push_back(e.name + ": " + text); };
    const LayoutLayer& l = *e.layer;
    if (l.height() != e.rows || l.width() != e.columns) {
        fault("drawn " + std::to_string(l.height()) + " x " + std::to_string(l.width()) + ", not " +
              std::to_string(e.rows) + " x " + std::to_string(e.columns));
        return faults;
    }
    std::map<char, int> drawn;
    for (int r = 0; r < l.height(); ++r)
        for (int c = 0; c < l.width(); ++c) {
            const char s = l.symbolAt(c, r);
            if (s == TilesTemplate::UNTOUCHED) continue;
            ++drawn[s];
            if (auto object = e.objects.find(s); object != e.objects.end())
                for (int dy = 0; dy < object->second.height; ++dy)
                    for (int dx = 0; dx < object->second.width; ++dx) {
                        if (dx == 0 && dy == 0) continue;
                        if (r + dy >= l.height() || c + dx >= l.width()) {
                            fault(std::string("object '") + s + "' at (" + std::to_string(r) + ", " +
                                  std::to_string(c) + ") leaves the drawing");
                        } else if (l.symbolAt(c + dx, r + dy) != TilesTemplate::UNTOUCHED) {
                            fault(std::string("object '") + s + "' at (" + std::to_string(r) + ", " +
                                  std::to_string(c) + ") covers '" + l.symbolAt(c + dx, r + dy) + "' at (" +
                                  std::to_string(r + dy) + ", " + std::to_string(c + dx) + ")");
                        }
                    }
        }
    for (const auto& [s, n] : drawn) {
        if (e.cleaner) break;
        const bool reference = e.reference.find(s) != std::string::npos;
        if (!l.binds(s) && !reference) fault(std::string("'") + s + "' is drawn but no legend entry answers it");
        if (l.binds(s) && !reference && !e.counts.count(s))
            fault(std::string("'") + s + "' is drawn " + std::to_string(n) + " times but the table has no count");
    }
    for (const auto& [s, n] : e.counts) {
        if (!e.cleaner && !l.binds(s)) fault(std::string("'") + s + "' has a count but no legend entry");
        const int got = drawn.count(s) ? drawn.at(s) : 0;
        if (got != n)
            fault(std::string("'") + s + "' drawn " + std::to_string(got) + " times, the table says " +
                  std::to_string(n));
    }
    for (const auto& f : e.fixed)
        if (l.symbolAt(f.column, f.row) != f.symbol)
            fault("(" + std::to_string(f.row) + ", " + std::to_string(f.column) + ") holds '" +
                  l.symbolAt(f.column, f.row) + "', not '" + f.symbol + "'");
    return faults;
}

}  // namespace tessaly::test
