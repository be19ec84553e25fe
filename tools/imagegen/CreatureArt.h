#pragma once
// The creatures' frame strips, by family, and the pieces their drawings share.
#include <string>
#include <vector>

#include "Art.h"
#include "ArtChecks.h"

namespace tessaly::imagegen {

// The smallest box round what is drawn.
Box contentBox(const Canvas& c);
// The picture cut to what is drawn: a death part's own size.
Canvas trimmed(const Canvas& c);

void addZombieStrips(std::vector<NamedPicture>& out);

}  // namespace tessaly::imagegen
