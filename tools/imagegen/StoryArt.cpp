// Pictures of the game's story: buffs, quests, tutorial tasks, achievements, completion notices
// and the looping attention frames.
#include <cmath>
#include <map>
#include <stdexcept>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

// Paints the game's story icons on small pixel canvases and hands them back at double size. The
// draw functions pick their picture from one field of the ImageEntry: a number for buffs, an index
// for the attention frames, the container for notices and the text for the rest. Backgrounds go
// down first, usually a medal, and the artwork is blitted over them, so call order decides what
// covers what. Quest pictures pass through questSign, which returns an undoubled sign that
// drawQuestIcon sets on its medal. An unknown buff, quest, tutorial or achievement key throws
// instead of giving a blank picture.
const double PI = 3.14159265358979;

// Works on a copy, so the caller's picture stays as it was. Shading comes first, before there is
// an ink edge for it to touch.
Canvas shaded(Canvas c) {
    c.shade();
    c.outline();
    return c;
}

// A round medal of `size` grid pixels in one colour family.
void medal(Canvas& c, int size, Ramp r) {
    // The order and offsets make the bevel. At size 12 the dark disc covers 1 to 10, the light one
    // 1 to 9 and the mid one 2 to 9, leaving light showing at the upper left and dark at the lower
    // right.
    c.ellipse(0, 0, size, size, pal::INK);
    c.ellipse(1, 1, size - 2, size - 2, r.dark);
    c.ellipse(1, 1, size - 3, size - 3, r.light);
    c.ellipse(2, 2, size - 4, size - 4, r.mid);
}

// Callers choose the colours of '#', '+' and 'o'; 'k' is fixed to ink, so eyes and knots look
// alike in each glyph.
Canvas glyph(const std::vector<std::string>& rows, Rgba a, Rgba b = pal::W, Rgba c2 = pal::Y1) {
    return sprite(rows, {{'#', a}, {'+', b}, {'o', c2}, {'k', pal::INK}});
}

// --- buffs -------------------------------------------------------------------------------------

Canvas buffGlyph(int id) {
    // There is no default case: an id without a picture falls out of the switch to the throw
    // below.
    switch (id) {
        case 0: return glyph({"..........", ".##...##..", "#++#.#++#.", "#+++#+++#.", "#+++++++#.", ".#+++++#..", "..#+++#...", "...#+#....", "....#....."}, pal::R2, pal::R3);
        case 1: return glyph({"....#.....", "...#o#....", "####o####.", ".#ooooo#..", "..#ooo#...", ".#o#.#o#..", ".#.....#.."}, pal::O1, pal::W, pal::Y1);
        case 2: return glyph({"#...#...#.", ".#..#..#..", "..#####...", "###+#+###.", "..#####...", ".#..#..#..", "#...#...#."}, pal::G6, pal::G5);
        case 3: return glyph({"....#.....", ".#..#..#..", "..#.#.#...", "...###....", "#########.", "...###....", "..#.#.#...", ".#..#..#..", "....#....."}, pal::U4);
        case 4: return glyph({"....#.....", "...##.....", "..#o#.#...", "..#oo##...", ".#ooo+o#..", ".#o+++o#..", ".#o+++o#..", "..#ooo#..."}, pal::R3, pal::Y2, pal::O2);
        case 5: return glyph({"..#####...", ".#+++++#..", "#++k+k++#.", "#+++++++#.", ".#++k++#..", "..#+#+#...", "..#####..."}, pal::N2, pal::N4);
        case 6: return glyph({"..####....", ".#+..+#...", "#+.##.+#..", "#+.#+.+#..", "#+..#+#...", ".#+..+....", "..####.#.."}, pal::P2, pal::P3);
        case 7: return glyph({"..#####...", ".#+++++#..", "#+k+++k+#.", "#+++++++#.", "#+++++++#.", "#+#+#+#+#.", "#.#.#.#.#."}, withAlpha(pal::G6, 160), withAlpha(pal::W, 200));
        case 8: return glyph({"....+.....", "..+...+...", "...###....", ".#+++++#..", "#++k+++oo#", ".#+++++#..", "...###....", "..+..+...."}, pal::U2, pal::U4, pal::U1);
        case 9: return glyph({"....#.....", "...#+#....", "..#+++#...", ".#+++++#..", "...#+#....", "...#+#....", "...#+#....", "...###...."}, pal::P2, pal::P3);
        // a web thick with strands, tied round a knot
        case 10: return glyph({"#..#.#..#.", ".#.###.#..", "..##+##...", "###+k+###.", "..##+##...", ".#.###.#..", "#..#.#..#."}, pal::G5, pal::W);
        // a burning light: a flame over a glowing orb
        case 11: return glyph({"....#.....", "...#o#....", "..#o+o#...", "..#ooo#...", ".#o+++o#..", ".#o+++o#..", "..#ooo#..."}, pal::O2, pal::Y2, pal::R3);
        case 12: return glyph({"....#.....", "...#o#....", "####o####.", ".#ooooo#..", "..#ooo#...", ".#oo#oo#..", ".##...##.."}, pal::O1, pal::W, pal::N4);
        case 13: return glyph({"......#...", ".....##...", "....##....", "...#####..", "....##....", "...##.....", "...#......"}, pal::Y1);
        case 14: return glyph({"#...#...#.", ".#.###.#..", "..#ooo#...", "##ooooo##.", "..#ooo#...", ".#.###.#..", "#...#...#."}, pal::Y1, pal::W, pal::Y2);
    }
    throw std::runtime_error("no buff icon " + std::to_string(id));
}

// --- shared pieces of quests and tutorial tasks ------------------------------------------------

// The item most of a quest is about (0: a drawn sign instead).
int questItem(const std::string& quest) {
    // A 0 entry still counts as a known quest, unlike a missing one, which throws. Each 0 needs
    // its own branch in questSign or plainQuestSign; without one it ends up with the shadow
    // zombie's head, as kill_shadows does on purpose of the final return.
    static const std::map<std::string, int> items = {
        {"first_night", 298}, {"spawn_point", 295}, {"health_and_protection", 0}, {"level_up", 0},
        {"mine_ores", 1025}, {"metall_items", 0}, {"ranged_attack", 1069}, {"gardener", 275},
        {"alchemist", 294}, {"pet", 463}, {"book_shadows", 338}, {"planet_core", 0},
        {"kill_gargoyle", 340}, {"shop", 0}, {"shop_exhange", 0}, {"sword_depths", 1162},
        {"8_level", 0}, {"kill_shadows", 0},
    };
    auto it = items.find(quest);
    if (it == items.end()) throw std::runtime_error("no quest " + quest);
    return it->second;
}

Canvas starSign(Ramp r, int points = 5) {
    Canvas c(16, 16);
    std::vector<Pt> p;
    // Vertices alternate between tips at radius 7.5 and notches at 3.2, starting straight up
    // because y grows downward. With five points, i = 0 gives (8, 1) and i = 1, at -54 degrees,
    // gives (10, 5).
    for (int i = 0; i < points * 2; ++i) {
        double a = -PI / 2 + i * PI / points, rad = i % 2 ? 3.2 : 7.5;
        p.push_back({int(std::lround(8 + rad * std::cos(a))), int(std::lround(8 + rad * std::sin(a)))});
    }
    c.polygon(p, r.mid);
    c.set(7, 5, r.light), c.set(6, 7, r.light);
    return c;
}

// --- tutorial ----------------------------------------------------------------------------------

Canvas arrowGlyph(bool right) {
    // Drawn once pointing right; the left arrow is its mirror image.
    Canvas a = glyph({"....#...", "....##..", "########", "#########", "########", "....##..", "....#..."}, pal::Y1);
    return right ? a : a.flippedH();
}

// Two things a quest asks for, the front one over the back one, each keeping its own outline.
Canvas pairSign(const Canvas& back, Pt at, const Canvas& front, Pt frontAt) {
    Canvas c(16, 16);
    // Each picture is outlined before the blit. Outlining the merged canvas instead would lose the
    // ink line where the two overlap.
    c.blit(shaded(back), at.x, at.y);
    c.blit(shaded(front), frontAt.x, frontAt.y);
    return c;
}

Canvas plainQuestSign(const std::string& quest) {
    // The lookup runs first, so an unknown name throws here and never reaches the comparisons
    // below.
    int item = questItem(quest);
    if (item) return itemShape(item);
    if (quest == "level_up") return starSign({pal::Y2, pal::Y1, pal::O1});
    if (quest == "8_level") {
        Canvas c = starSign({pal::U4, pal::U3, pal::U1}, 8);
        // Two rings, each 4 high, stacked at y = 4 and y = 8 so that they touch and read as the
        // digit 8.
        c.ring(6, 4, 4, 4, 1, pal::W), c.ring(6, 8, 4, 4, 1, pal::W);
        return c;
    }
    if (quest == "planet_core") {  // westward, to where the sun sets past the land's edge
        Canvas c(16, 16);
        // Three discs around the same centre, (10, 6), painted from largest to smallest so each
        // leaves a band of the one before.
        c.ellipse(5, 1, 10, 10, pal::R2), c.ellipse(6, 2, 8, 8, pal::O2), c.ellipse(8, 4, 4, 4, pal::Y2);
        c.blit(arrowGlyph(false), 1, 8);
        return c;
    }
    if (quest == "shop") {  // the giant spider, drawn smaller than its portrait so its legs show
        Canvas c = spiderFigure(pal::R1, pal::Y2, 10);
        c.rect(7, 12, 4, 3, pal::R3);
        // The crop brings the figure to the 16 x 16 size of the other signs and shifts it: the
        // block drawn at (7, 12) lands at (6, 10).
        return c.region(1, 2, 16, 16);
    }
    // the bosses' heads: the zombie chief, a shadow
    return mobFigure(quest == "shop_exhange" ? "u_zombie" : "u_shadow_zombie").region(1, 0, 16, 16);
}

}  // namespace

Canvas questSign(const std::string& quest) {
    // The paired quests are caught before plainQuestSign, which has no branch for them. Their
    // parts come back already shaded and outlined, so they skip the final shaded call.
    if (quest == "health_and_protection") return pairSign(itemShape(1073), {-1, -1}, itemShape(1107), {5, 4});
    if (quest == "metall_items") return pairSign(itemShape(1196), {-1, -1}, smallToolShape("sword", "BRONZE"), {4, 4});
    return shaded(plainQuestSign(quest));
}

Canvas drawBuffIcon(const ImageEntry& s) {
    Canvas c(12, 12);
    // Numbers 0 to 6 and 10 get the red medal; 7 to 9 and 11 to 14 get the green one. A new debuff
    // has to be added to this test.
    bool debuff = s.number <= 6 || s.number == 10;  // the strong web holds like a debuff
    medal(c, 12, debuff ? Ramp{pal::R4, pal::R2, pal::R1} : Ramp{pal::N4, pal::N2, pal::N1});
    Canvas g = buffGlyph(s.number);
    // Integer division: a glyph 10 wide and 9 high lands at x = 2, y = 1. Nearly all glyph rows
    // leave their last column blank, which the extra 1 in x evens out.
    c.blit(g, (12 - g.width()) / 2 + 1, (12 - g.height()) / 2);
    return c.scaled(2);
}

Canvas drawAchievementIcon(const ImageEntry& s) {
    // Item number and medal colours (light, mid, dark) for each achievement. Item 0 selects the
    // dwarf's figure instead of an item picture.
    static const std::map<std::string, std::pair<int, Ramp>> looks = {
        {"hero", {1065, {pal::Y2, pal::Y1, pal::O1}}},      {"auror", {1241, {pal::P3, pal::P2, pal::P1}}},
        {"traveler", {1111, {pal::U4, pal::U3, pal::U1}}}, {"digger", {1060, {pal::B5, pal::B3, pal::B1}}},
        {"doer", {291, {pal::N4, pal::N3, pal::N1}}},      {"dwarf_soul", {0, {pal::O2, pal::O1, pal::R1}}},
        {"alchemist", {1088, {pal::C1, pal::U2, pal::U1}}}, {"master_fire", {292, {pal::R4, pal::R3, pal::R1}}},
        {"smith", {293, {pal::G5, pal::G4, pal::G2}}},     {"gardener", {275, {pal::N4, pal::N2, pal::N1}}},
        {"book_traveler", {477, {pal::B5, pal::B4, pal::B2}}},
    };
    // The table is const, so at() is used; it throws std::out_of_range for a text that has no
    // entry.
    auto [item, ramp] = looks.at(s.text);
    Canvas c(28, 28);
    medal(c, 28, ramp);
    c.ring(3, 3, 22, 22, 1, mix(ramp.dark, pal::INK, 0.3));
    Canvas pic = item ? shaded(itemShape(item)) : shaded(mobFigure("npc_dwarf").region(1, 0, 16, 18));
    // A 16-wide picture is centred by x = 6. With y = 5 the 18-high dwarf has equal room above and
    // below (5 + 18 + 5 = 28).
    c.blit(pic, 6, 5);
    return c.scaled(2);
}

Canvas drawNoticeIcon(const ImageEntry& s) {
    Canvas c(28, 28);
    // Any container other than LEVELUP gets the scroll with the tick; nothing throws here.
    if (s.container == "LEVELUP") {
        for (int i = 0; i < 12; ++i) {  // a burst behind the arrow
            // Twelve rays, 30 degrees apart. They are drawn before the arrow so that it hides the
            // point where they meet.
            double a = i * PI / 6;
            c.line(14, 14, int(14 + 13 * std::cos(a)), int(14 + 13 * std::sin(a)), withAlpha(pal::Y2, 160));
        }
        c.polygon({{14, 2}, {24, 13}, {18, 13}, {18, 25}, {10, 25}, {10, 13}, {4, 13}}, pal::Y1);
        c.polygon({{14, 4}, {20, 11}, {16, 11}, {16, 23}, {12, 23}, {12, 11}}, pal::Y2);
        c.outline();
    } else {
        Canvas scroll = shaded(itemShape(1111));
        c.blit(scroll.scaled(1), 0, 0);
        // The scroll is outlined already and the badge gets no outline call, so this ink disc, one
        // pixel larger all round than the green one, serves as its rim.
        c.ellipse(13, 13, 14, 14, pal::INK);
        c.ellipse(14, 14, 12, 12, pal::N3);
        c.thickLine(17, 20, 19, 22, 2, pal::W);
        c.thickLine(19, 22, 24, 16, 2, pal::W);
    }
    return c.scaled(2);
}

Canvas drawQuestIcon(const ImageEntry& s) {
    // The text must begin with quest_icon_, because the prefix is cut by length alone:
    // quest_icon_pet becomes pet. A text shorter than the prefix makes substr throw.
    std::string quest = s.text.substr(std::string("quest_icon_").size());
    Canvas c(18, 18);
    medal(c, 18, {pal::B5, pal::B4, pal::B2});
    // The 16 x 16 sign sits one pixel in from each side of the 18-pixel medal.
    c.blit(questSign(quest), 1, 1);
    return c.scaled(2);
}

Canvas drawTutorialIcon(const ImageEntry& s) {
    const std::string& t = s.text;
    Canvas c(24, 24);
    medal(c, 24, {pal::U4, pal::U3, pal::U1});
    // Shades and outlines each piece separately, so overlapping pieces stay distinct and later
    // calls lie on top. Drawing straight on c skips that finish.
    auto put = [&](const Canvas& pic, int x, int y) { c.blit(shaded(pic), x, y); };
    if (t == "tutor_left_right_move") {
        put(arrowGlyph(false), 3, 4);
        put(arrowGlyph(true), 12, 13);
    } else if (t == "tutor_jump") {
        Canvas up = glyph({"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."}, pal::Y1);
        put(up, 8, 3);
        c.rect(5, 18, 14, 2, pal::N3);
    } else if (t == "tutor_destroy_block") {
        Canvas b = itemShape(259);
        // The crack goes on the bare shape, so that put shades it together with the block.
        b.line(4, 3, 9, 12, pal::INK), b.line(9, 12, 7, 14, pal::INK);  // a crack
        put(b, 4, 5);
        put(smallToolShape("pickaxe", "STONE"), 12, 1);
    } else if (t == "tutor_place_block") {
        put(itemShape(269), 4, 6);
        put(glyph({"..#..", "..#..", "#####", "..#..", "..#.."}, pal::W), 16, 3);
    } else if (t == "tutor_save") {
        put(itemShape(477), 4, 4);
    } else if (t == "tutor_mining_tree") {
        put(itemShape(282), 3, 6);
        put(smallToolShape("axe", "STONE"), 11, 2);
    } else if (t == "tutor_craft_workbench" || t == "tutor_place_workbench") {
        // Both workbench steps share the bench and differ only in the mark: a plus for crafting, a
        // downward arrowhead for placing.
        put(itemShape(291), 4, 6);
        if (t == "tutor_craft_workbench") put(glyph({"..#..", "..#..", "#####", "..#..", "..#.."}, pal::W), 16, 3);
        else put(glyph({"#####", ".###.", "..#.."}, pal::W), 10, 2);
    } else if (t == "tutor_craft_pickaxe") {
        put(itemShape(1058), 4, 5);
        put(glyph({"..#..", "..#..", "#####", "..#..", "..#.."}, pal::W), 16, 3);
    } else if (t == "tutor_mining_stone") {
        put(itemShape(325), 3, 7);
        put(smallToolShape("pickaxe", "STONE"), 11, 2);
    } else if (t == "tutor_repair_pickaxe") {
        put(itemShape(293), 3, 8);
        put(smallToolShape("pickaxe", "STONE"), 11, 1);
    } else if (t == "tutor_kill_hare") {
        // The step's skins come from sheep.
        put(smallToolShape("sword", "STONE"), 2, 1);
        put(mobFigure("sheep").region(0, 4, 18, 14), 4, 8);
    } else {
        throw std::runtime_error("no tutorial icon " + t);
    }
    return c.scaled(2);
}

Canvas drawLightingFrame(const ImageEntry& s) {
    // Rays turn a little each frame and a ring pulses, so the loop returns to frame 0 smoothly.
    const int N = 17, G = 35;
    // Frame 0 has phase 0 and frame 16 has 16/17. A frame 17 would equal frame 0, so the loop
    // shows no picture twice in a row.
    double phase = double(s.index) / N;
    Canvas c(G, G);
    double cx = G / 2.0, cy = G / 2.0;
    for (int y = 0; y < G; ++y)
        for (int x = 0; x < G; ++x) {
            // Distances run from pixel centres to 17.5, so pixel 17 is exactly in the middle and
            // the frame is symmetrical.
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::sqrt(dx * dx + dy * dy);
            double a = std::atan2(dy, dx) + phase * 2 * PI / 8;  // eight rays: one ray step per loop
            // The cosine peaks eight times a turn. Negative lobes are cut to 0 and the sixth power
            // narrows the rays: 0.8 drops to about 0.26.
            double ray = std::pow(std::max(0.0, std::cos(a * 8)), 6);
            // The radius starts at 8, grows to 14, shrinks to 2 and returns to 8 within one loop.
            double ringR = 8 + 6 * std::sin(phase * 2 * PI);
            double ring = std::exp(-(r - ringR) * (r - ringR) / 4);
            double fade = std::max(0.0, 1 - r / (G / 2.0));
            // The core bonus inside radius 4 is added after the fade, so the centre stays lit
            // wherever the ring is; the sum is capped at 1.
            double v = std::min(1.0, (ray * 0.8 + ring * 0.7) * fade + (r < 4 ? 0.6 : 0));
            // Alpha is limited to 255 before the cast, which would otherwise wrap: v = 0.5 gives
            // 160, and from about 0.8 up it is fully opaque. Pixels at or below 0.05 are left
            // unset.
            if (v > 0.05) c.set(x, y, withAlpha(ring > ray ? mix(pal::O2, pal::Y2, v) : mix(pal::Y1, pal::W, v * v), uint8_t(std::min(255.0, 320 * v))));
        }
    return c.scaled(2);
}

}  // namespace tessaly::imagegen
