#pragma once
// Faults a player would see first in a generated picture. Each check returns what it found, empty
// when the picture passes; the generator refuses a picture that fails.
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

namespace tessaly::imagegen {

// A symbol as drawn (`bare`) and as finished with its outline (`finished`, the same size): its
// holes, and with `closeGaps` the openings of up to 2 x closeGaps pixels between its strokes, made
// it readable and must not be covered.
std::string symbolFault(const Canvas& bare, const Canvas& finished, int closeGaps = 0);

// A well cut into a panel must lie inside the panel's inner area with a pixel to spare on every
// side, so the frame, its trim and its rim stay whole.
struct Box {
    int x, y, w, h;
};
std::string wellFault(const Box& inside, const Box& well);

// A creature's strip as drawn, its frames in order: it holds `wanted` frames of width x height
// (any size when width is 0), each with something drawn and nothing cut off at the sides or the
// top (the soles' outline may take the bottom row). Frames before `glowFrom` are of the body: their
// outer silhouette is outlined and, when there are several, they do not all show the same
// picture; frames from `glowFrom` on are glowing layers, drawn without outline.
std::string stripFault(std::string_view prefix, const std::vector<Canvas>& frames, int wanted, int width, int height,
                       int glowFrom);

}  // namespace tessaly::imagegen
