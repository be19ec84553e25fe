#pragma once
// The kinds of creature the spawner can make, by the names its rules give them.

#include <memory>
#include <string_view>

namespace tessaly {

class CreatureEntity;

// One kind: its name and a factory of one creature at (0, 0). A kind whose creature is not
// built yet has no factory; rules may name it, and the spawner makes nothing of it.
class MobClass {
public:
    using Factory = std::unique_ptr<CreatureEntity> (*)();

    // The one class searched for in open water rather than on the ground.
    static constexpr std::string_view FISH = "FishEntity";

    constexpr MobClass(std::string_view className, Factory factory) : name(className), _factory(factory) {}

    // A factory that makes a T.
    template <class T>
    static std::unique_ptr<CreatureEntity> make() {
        return std::make_unique<T>();
    }

    // The registered class of that name; throws std::out_of_range for a name nobody registered.
    static const MobClass& named(std::string_view className);

    bool ready() const { return _factory != nullptr; }
    bool isFish() const { return name == FISH; }
    // A new creature of the kind; empty for a kind not built yet.
    std::unique_ptr<CreatureEntity> create() const;

    std::string_view name;

private:
    Factory _factory;
};

}  // namespace tessaly
