#pragma once
#include <memory>
#include <vector>

namespace tessaly {

class Item;

// The builders of the catalogues. Their rows, which name every kind, live in sources that
// nothing includes (ItemCatalogue.cpp, BlockItemCatalogue.cpp, BlockCatalogue.cpp).

// Builds every catalogue row of Item once per process, in ascending id; a later call binds the
// wall and block items to the walls and blocks built since.
void buildItemCatalogue();

// The wall and block item rows, into the storage that keeps them for the run.
void buildWallAndBlockItems(std::vector<std::unique_ptr<Item>>& storage);
void rebindWallAndBlockItems();
// The wall items, or the block items, take up the rows of a wall or block table just rebuilt, so
// no item keeps a freed row and every new row knows its item. Nothing before the items exist.
void bindWallItems();
void bindBlockItems();

}  // namespace tessaly
