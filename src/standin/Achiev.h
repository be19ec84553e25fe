#pragma once
// STAND-IN: replaced by the achievements of the running game subsystem (progress/Achiev.h).
// The lobby's character page needs only the catalogue rows: id, texts and required value.

#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class Achiev {  // STAND-IN
public:
    // Builds the eleven rows in catalogue order, their texts in the current language.
    static void staticInit();
    static inline std::vector<std::shared_ptr<Achiev>> ACHIEVS;

    Achiev(std::string id, int requiredValue);

    // Name from "achiev_" + id, description from "achiev_" + id + "_desc" with the required
    // value, its digits grouped.
    void reinitLanguage();

    std::string id;
    std::string name;
    std::string description;
    int requiredValue;
};

}  // namespace tessaly
