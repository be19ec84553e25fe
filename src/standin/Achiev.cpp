/*
 * Builds the achievement catalogue, each row fetching its own texts by id as it is constructed, so
 * the texts must be loaded before staticInit runs.
 */
#include "standin/Achiev.h"

#include "Text.h"
#include "standin/Catalogues.h"
#include "utils/Helper.h"

namespace tessaly {

Achiev::Achiev(std::string achievId, int required) : id(std::move(achievId)), requiredValue(required) {
    reinitLanguage();
}

void Achiev::reinitLanguage() {
    name = Text::getValue("achiev_" + id);
    description = Text::getValue("achiev_" + id + "_desc", Helper::numberDelimeters(requiredValue));
}

void Achiev::staticInit() {
    standin::ran("Achiev");
    // Emptied first so that a repeated call does not double the rows; if the line above throws,
    // the old rows stay.
    ACHIEVS.clear();
    for (auto [id, required] : {std::pair{"hero", 500}, {"auror", 10}, {"traveler", 1}, {"digger", 3000},
                                {"doer", 3}, {"dwarf_soul", 10}, {"alchemist", 30}, {"master_fire", 150},
                                {"smith", 20}, {"gardener", 30}, {"book_traveler", 16}})
        ACHIEVS.push_back(std::make_shared<Achiev>(id, required));
}

}  // namespace tessaly
