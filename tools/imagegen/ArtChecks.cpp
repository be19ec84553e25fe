/*
 * Tests pictures pixel by pixel and describes a broken rule in text, an empty string meaning a
 * pass. The three checks share no state and only read their arguments. Two of them use the
 * canvas's silhouette mask, indexed row by row, to tell ground enclosed by a drawing from the
 * ground around it.
 */
#include "ArtChecks.h"

namespace tessaly::imagegen {

std::string symbolFault(const Canvas& bare, const Canvas& finished, int closeGaps) {
    if (bare.width() != finished.width() || bare.height() != finished.height()) return "symbol: sizes differ";
    const std::vector<bool> inside = bare.silhouette(closeGaps);
    int covered = 0, open = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            // Drawn strokes may change colour in finishing and ground outside may take the
            // outline, so only clear pixels within the mask count.
            if (bare.get(x, y).a || !inside[size_t(y) * bare.width() + x]) continue;
            ++open;
            if (!(finished.get(x, y) == bare.get(x, y))) ++covered;
        }
    if (covered == 0) return {};
    return "symbol: " + std::to_string(covered) + " of its " + std::to_string(open) +
           " inner ground pixels are filled, so it no longer reads as drawn";
}

std::string wellFault(const Box& in, const Box& well) {
    // In a panel 10 wide at x 0, a well at x 1 may be 8 wide (1 + 8 = 9), but not 9.
    if (well.x >= in.x + 1 && well.y >= in.y + 1 && well.x + well.w <= in.x + in.w - 1 && well.y + well.h <= in.y + in.h - 1)
        return {};
    return "well: " + std::to_string(well.w) + " x " + std::to_string(well.h) + " at " + std::to_string(well.x) + ", " +
           std::to_string(well.y) + " runs into the panel's frame";
}

std::string stripFault(std::string_view prefix, const std::vector<Canvas>& frames, int wanted, int width, int height,
                       int glowFrom) {
    const std::string name(prefix);
    if (int(frames.size()) != wanted)
        return name + ": " + std::to_string(frames.size()) + " frames drawn, " + std::to_string(wanted) + " wanted";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Canvas& f = frames[i];
        const bool glow = int(i) >= glowFrom;
        const std::string frame = name + "_" + std::to_string(i);
        if (width > 0 && (f.width() != width || f.height() != height))
            return frame + ": drawn " + std::to_string(f.width()) + " x " + std::to_string(f.height()) + ", wanted " +
                   std::to_string(width) + " x " + std::to_string(height);
        bool drawn = false;
        const std::vector<bool> inside = f.silhouette();
        // The bounds test comes first so the mask is not read off the canvas. Beyond the edge
        // counts as outside, which makes a body pixel in the bottom row part of the rim, so it
        // must be INK.
        auto outside = [&](int x, int y) { return !f.inside(x, y) || !inside[size_t(y) * f.width() + x]; };
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const Rgba p = f.get(x, y);
                if (!p.a) continue;
                drawn = true;
                // Width 0 turns this off along with the size test, so a picture filling its canvas
                // can pass.
                if (width > 0 && (x == 0 || y == 0 || x == f.width() - 1)) return frame + ": cut off at the frame's edge";
                const bool rim = outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
                if (!glow && rim && !(p == pal::INK))
                    return frame + ": the silhouette is open at " + std::to_string(x) + ", " + std::to_string(y);
            }
        if (!drawn) return frame + ": empty";
    }
    // With glowFrom 0 or 1 there are no two body frames to compare. Otherwise one frame differing
    // from the first is enough.
    if (glowFrom > 1 && width > 0 && frames.size() > 1) {
        bool moves = false;
        for (size_t i = 1; i < frames.size() && !moves; ++i) moves = frames[i].pixels() != frames[0].pixels();
        if (!moves) return name + ": every frame shows the same picture";
    }
    return {};
}

}  // namespace tessaly::imagegen
