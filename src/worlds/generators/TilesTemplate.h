#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

class Item;
class World;

// A structure drawn as text: rows of symbols, one per tile, and a legend of what each symbol
// places. Row r is world row y + r under the origin; the symbol of column c is the character at
// index 2c of its row (the odd characters are separators, never read). "*" leaves its tile
// alone in every operation; SOLID is by convention the structure's mass (its wall in a walls
// layer, its block in a blocks layer, every tile to clear in a cleaner, stone in a checker).
//
// A structure is a set of layouts of one size stamped at one origin and one mirrored flag, in
// the order checker (canPlace), cleaner (remove), cleaner walls (removeWall), walls, blocks
// and top blocks (generate). A mirrored stamp reads each row from its right end.
//
// Every operation but canPlace checks the whole drawing against the grid first and throws a
// GenerationError for one that leaves it, before it changes anything.
class TilesTemplate final {
public:
    static constexpr char SOLID = '@';
    static constexpr char UNTOUCHED = '*';
    // Plates bound to these symbols are set in the upper half of their tile ("-", "'", "^",
    // "T": the upper partners of "_", "1", "3" and "2").
    static constexpr const char* UPPER_PLATE_SYMBOLS = "-'^T";

    using Callback = std::function<void(int x, int y, bool mirrored)>;
    using CanPlaceCallback = std::function<bool(int x, int y, char symbol)>;

    // Every row as long as the first; a drawing without rows, or with rows of other lengths,
    // throws std::invalid_argument.
    explicit TilesTemplate(std::vector<std::string> rows);

    // An item entry: each cell of one of `symbols` tries the items in order, one draw each, and
    // takes the first whose draw falls below its chance; with none the cell gets nothing.
    // Lengths that differ throw std::invalid_argument.
    TilesTemplate& registerItems(const std::string& symbols, std::vector<Item*> items,
                                 std::vector<double> probabilities = {});
    TilesTemplate& registerItem(const std::string& symbols, Item* item, double probability = 1);
    // A callback entry: called with the cell's tile and the mirrored flag; it places what it
    // wants, and shifts a wide object for a mirrored stamp itself.
    TilesTemplate& registerFunc(const std::string& symbols, Callback callback);
    TilesTemplate& setCanPlaceTileCallback(CanPlaceCallback callback);

    // Stamps the legend: every entry that answers a cell's symbol applies, in registration
    // order. A wall item sets its wall; a block item places its whole object from the cell
    // (mirrored: from its width less one further left), without a test; the buckets set a water
    // or magma source; other items place nothing.
    void generate(int x, int y, World& world, bool mirrored = false) const;
    // True when every drawn cell passes the can-place callback (and with no callback set).
    bool canPlace(int x, int y, World& world, bool mirrored = false) const;
    // The block (the whole object, without drop) and the liquid of every drawn cell; walls stay.
    void remove(int x, int y, World& world, bool mirrored = false) const;
    // The wall of every drawn cell; what stood on it then checks its support.
    void removeWall(int x, int y, World& world, bool mirrored = false) const;

    // The symbol at column c of row r as a stamp reads it.
    char symbolAt(int c, int r, bool mirrored = false) const;

    const int width;
    const int height;

private:
    struct Command {
        std::string symbols;
        std::vector<Item*> items;
        std::vector<double> probabilities;
        Callback callback;
    };

    template <class Visit>
    void eachCell(int x, int y, bool mirrored, Visit visit) const;
    void checkInside(int x, int y, const World& world) const;
    void apply(const Command& command, int tx, int ty, char symbol, World& world, bool mirrored) const;

    std::vector<std::string> _rows;
    std::vector<Command> _legend;
    CanPlaceCallback _canPlace;
};

// The layouts of one structure by role, stamped at one origin in their order: the checker's
// canPlace first (a refusal gives the spot up and changes nothing), then the cleaner's remove,
// the cleaner walls' removeWall, and the walls, blocks and top blocks layers' generate. A role
// left empty is passed over; one layout may serve in several roles.
struct TemplateLayers {
    const TilesTemplate* checker = nullptr;
    const TilesTemplate* cleaner = nullptr;
    const TilesTemplate* cleanerWalls = nullptr;
    const TilesTemplate* walls = nullptr;
    const TilesTemplate* blocks = nullptr;
    const TilesTemplate* top = nullptr;

    // False when the checker refused the spot.
    bool stamp(int x, int y, World& world, bool mirrored = false) const;
};

}  // namespace tessaly
