#pragma once

namespace tessaly {

// Builds every catalogue row of Item once per process, in ascending id.
void buildItemCatalogue();

}  // namespace tessaly
