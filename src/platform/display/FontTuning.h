#pragma once

namespace tessaly::platform::display {

// How a registered font sits beside the others: a title face draws bold even from a file that
// has only a regular weight (the weight is then synthesised); a script whose glyphs run larger or
// smaller than Latin ones at one size is scaled to match; and a face with tall line metrics
// (room for stacked marks) gets a line height, as a share of its size, that keeps its glyphs
// centred where a Latin line's would be.
struct FontTuning {
    bool bold = false;
    double scale = 1;
    double lineHeight = 0;  // 0: the face's own
};

}  // namespace tessaly::platform::display
