/*
 * Keeps named values in a sorted map, one value per name; lookups return copies, so callers hold
 * no references into the map.
 */
#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A dictionary from names to values. V's default value stands for "nothing bound", so a
// pointer-like V answers null for an unknown name.
template <class V>
class Repository {
public:
    // Binding a name again replaces its earlier value.
    void setValue(std::string_view name, V value) { _entries.insert_or_assign(std::string(name), std::move(value)); }

    V getValue(std::string_view name) const {
        auto it = _entries.find(std::string(name));
        return it == _entries.end() ? V{} : it->second;
    }

    // Scans in name order and needs V to have ==. A value bound under both "a" and "b" answers
    // "a".
    std::optional<std::string> getKey(const V& value) const {
        for (const auto& [name, bound] : _entries)
            if (bound == value) return name;
        return std::nullopt;
    }

    void remove(std::string_view name) { _entries.erase(std::string(name)); }
    bool containsKey(std::string_view name) const { return _entries.count(std::string(name)) != 0; }
    bool containsValue(const V& value) const { return getKey(value).has_value(); }
    void clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }
    bool isEmpty() const { return _entries.empty(); }

    // Sorted copies of the names, so the repository may be changed while a caller walks the list.
    std::vector<std::string> keys() const {
        std::vector<std::string> names;
        names.reserve(_entries.size());
        for (const auto& entry : _entries) names.push_back(entry.first);
        return names;
    }

private:
    std::map<std::string, V, std::less<>> _entries;
};

}  // namespace tessaly
