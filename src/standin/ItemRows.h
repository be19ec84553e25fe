#pragma once
// STAND-IN: replaced by ITEMS of Item in the item catalogue. A stored record's equipment names
// items by id; the lobby's character page needs the rows of the worn pieces, with their kinds.

#include "standin/Items.h"

namespace tessaly {

// The row of a worn head, body or legs piece; null for every other id.
const Item* itemRowById(int id);  // STAND-IN

}  // namespace tessaly
