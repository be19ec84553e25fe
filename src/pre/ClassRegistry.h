#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/DisplayObject.h"

namespace tessaly {

// Display classes the loading frame can create by name once the program is ready.
class ClassRegistry final {
public:
    using Factory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    static void add(const std::string& name, Factory factory) { table()[name] = std::move(factory); }
    // Throws std::out_of_range for an unknown name.
    static std::shared_ptr<platform::display::DisplayObject> create(const std::string& name) {
        auto it = table().find(name);
        if (it == table().end()) throw std::out_of_range("no class named " + name);
        return it->second();
    }

private:
    static std::map<std::string, Factory>& table() {
        static std::map<std::string, Factory> classes;
        return classes;
    }
};

}  // namespace tessaly
