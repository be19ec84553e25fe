#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaly {

// What the readers of a stored record changed in it: values that parse but that play cannot use
// (a count past the int range, a text where a number goes, an item the game does not know), and
// what the game holds instead. A record read with repairs is damage to the player even though
// it loads: its original is kept aside, and the list is said once.
class RecordRepairs {
public:
    enum Kind {
        CHANGED,  // the value became another
        DROPPED,  // an entry was left out
        RESET,    // a whole part could not be read and starts as a new game's
    };
    struct Repair {
        Kind kind;
        // The text key naming the value for the player; `detail` (the stored key, or the item of
        // a stack) goes into its "{0}", or after it when it has none.
        std::string what;
        std::string detail;
        // The stored value as the file holds it, shortened.
        std::string was;
        // What the game holds now (CHANGED only), as the player reads it.
        std::string now;
    };

    // The most that describe() names one by one; the rest it counts.
    static constexpr size_t MOST_NAMED = 6;
    // The most kept whole: a damaged record may hold millions of bad entries.
    static constexpr size_t MOST_KEPT = 64;

    void changed(std::string what, std::string detail, const nlohmann::json& was, std::string now);
    void dropped(std::string what, std::string detail, const nlohmann::json& was);
    void reset(std::string what, std::string detail, const nlohmann::json& was);

    bool empty() const { return _count == 0; }
    // How many were noted; the first MOST_KEPT of them are listed.
    size_t count() const { return _count; }
    const std::vector<Repair>& list() const { return _list; }
    // Whether a repair of `what` was noted.
    bool has(const std::string& what) const;
    // The list in the player's words, in the current language.
    std::string describe() const;

    // A stored value as the player is shown it: its JSON text, cut short when long.
    static std::string shown(const nlohmann::json& value);

private:
    bool listsNext();

    std::vector<Repair> _list;
    size_t _count = 0;
};

// The readers' typed reads of a key of an object. An absent key gives the fallback and is no
// repair (a record of an earlier game, or the starting player, lacks it); a value of another
// kind gives the fallback, and a number outside [lo, hi] the nearest bound, and either is noted
// in `repairs` (when there is one) under `what` and `detail`.
int64_t readInteger(const nlohmann::json& object, const char* key, int64_t fallback, int64_t lo, int64_t hi,
                    RecordRepairs* repairs, const char* what, const std::string& detail = {});
bool readBoolean(const nlohmann::json& object, const char* key, bool fallback, RecordRepairs* repairs,
                 const char* what, const std::string& detail = {});
// A part of a record stored under `key`: null when absent (no repair), and null when of another
// kind than `kind`, which is noted as reset under `what`.
const nlohmann::json* readSection(const nlohmann::json& object, const char* key, nlohmann::json::value_t kind,
                                  RecordRepairs* repairs, const char* what);
// A number read from a byte record: outside [lo, hi] it becomes the nearest bound, noted in
// `repairs` (when there is one).
int64_t bounded(int64_t stored, int64_t lo, int64_t hi, RecordRepairs* repairs, const char* what,
                const std::string& detail = {});

}  // namespace tessaly
