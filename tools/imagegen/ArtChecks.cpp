#include "ArtChecks.h"

namespace tessaly::imagegen {

std::string symbolFault(const Canvas& bare, const Canvas& finished, int closeGaps) {
    if (bare.width() != finished.width() || bare.height() != finished.height()) return "symbol: sizes differ";
    const std::vector<bool> inside = bare.silhouette(closeGaps);
    int covered = 0, open = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            if (bare.get(x, y).a || !inside[size_t(y) * bare.width() + x]) continue;
            ++open;
            if (!(finished.get(x, y) == bare.get(x, y))) ++covered;
        }
    if (covered == 0) return {};
    return "symbol: " + std::to_string(covered) + " of its " + std::to_string(open) +
           " inner ground pixels are filled, so it no longer reads as drawn";
}

std::string wellFault(const Box& in, const Box& well) {
    if (well.x >= in.x + 1 && well.y >= in.y + 1 && well.x + well.w <= in.x + in.w - 1 && well.y + well.h <= in.y + in.h - 1)
        return {};
    return "well: " + std::to_string(well.w) + " x " + std::to_string(well.h) + " at " + std::to_string(well.x) + ", " +
           std::to_string(well.y) + " runs into the panel's frame";
}

}  // namespace tessaly::imagegen
