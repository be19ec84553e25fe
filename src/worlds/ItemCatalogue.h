#pragma once
#include <memory>
#include <vector>

namespace tessaly {

class Item;

// Builds every catalogue row of Item once per process, in ascending id; a later call binds the
// wall and block items to the walls and blocks built since.
void buildItemCatalogue();

// The wall and block item rows, into the storage that keeps them for the run.
void buildWallAndBlockItems(std::vector<std::unique_ptr<Item>>& storage);
void rebindWallAndBlockItems();

}  // namespace tessaly
