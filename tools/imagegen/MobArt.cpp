// Creature portraits: the head and shoulders of each kind on an 18 x 20 grid, doubled to the
// size of the portrait ground.
#include <functional>
#include <map>
#include <stdexcept>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

using Draw = std::function<void(Canvas&)>;

// Both blocks share one size and top row; x1 and x2 are their left columns. Callers draw eyes
// after the face, and some call this again at the same spot to replace a base figure's eyes with
// another colour.
void eyes(Canvas& c, int x1, int x2, int y, Rgba k, int w = 2, int h = 2) {
    c.rect(x1, y, w, h, k);
    c.rect(x2, y, w, h, k);
}

// Later shapes cover earlier ones: the head spans rows 3 to 14 and hides much of the neck, which
// starts at row 13. The variants that call this add hats, horns and faces afterwards, so moving
// the head means moving their fixed coordinates too.
void humanoid(Canvas& c, Rgba skin, Rgba shirt, int headW = 12) {
    // Centres the head on the 18 columns: a width of 12 starts at column 3, a width of 10 at
    // column 4. An odd width cannot be centred, and integer division leaves the spare column on
    // the right.
    int hx = (18 - headW) / 2;
    c.rect(3, 15, 12, 5, shirt);  // shoulders
    c.rect(7, 13, 4, 3, mix(skin, pal::INK, 0.2));
    c.ellipse(hx, 3, headW, 12, skin);
}

void zombie(Canvas& c, Rgba skin, Rgba shirt) {
    humanoid(c, skin, shirt);
    eyes(c, 6, 10, 8, pal::INK);
    // Recolours just the top left pixel of each 2 x 2 eye, so it has to follow the eyes call.
    c.set(6, 8, pal::R3), c.set(10, 8, pal::R3);
    c.hline(7, 10, 12, pal::INK);
    c.set(8, 13, pal::INK);
    c.rect(4, 16, 2, 2, mix(shirt, pal::INK, 0.4)), c.rect(12, 17, 2, 2, mix(shirt, pal::INK, 0.4));  // rags
}

// Everything is placed from size. The lower ellipse ends on row 16 whatever the size, so a bigger
// spider grows upwards from the same ground line. Legs go first, so that the body covers their
// roots.
void spider(Canvas& c, Rgba body, Rgba eye, int size) {
    // Size 10 gives x = 4 and y = 7, so the body covers rows 7 to 16; size 15 gives x = 1 and y =
    // 2.
    int x = (18 - size) / 2, y = 18 - size - 1;
    for (int i = 0; i < 4; ++i) {
        // The four legs on a side fan out from one root to the grid's edge column, four rows
        // apart. For size 10 they end on rows 9, 13, 17 and 21, the last of these below the grid's
        // bottom row, 19.
        c.line(x + 1, y + size / 2, 0, y + 2 + i * 4, mix(body, pal::INK, 0.3));
        c.line(x + size - 2, y + size / 2, 17, y + 2 + i * 4, mix(body, pal::INK, 0.3));
    }
    c.ellipse(x, y, size, size, body);
    // The upper ellipse starts size / 3 rows above the lower one. At size 13 that is exactly row
    // 0; at size 15 it is row -3, so its top lies outside the grid.
    c.ellipse(x + 2, y - size / 3, size - 4, size - 3, mix(body, pal::W, 0.1));
    // Integer division sets the gap between the four eyes: size 10 gives 1 (columns 7 to 10), size
    // 13 gives 2 (columns 5, 7, 9, 11) and size 15 gives 3. At size 7 the gap is 0 and the four
    // land on one pixel.
    for (int i = 0; i < 4; ++i) c.set(x + 3 + i * ((size - 6) / 3), y + size / 4, eye);
}

// Built back to front: the cap hides the top of the face and the beard its lower half. The eyes on
// rows 9 and 10 sit between the cap's base on row 8 and the beard's top on row 11, which is why
// the variants keep their brims to rows 7 and 8.
void gnome(Canvas& c, Rgba hat, Rgba beard, Rgba shirt) {
    c.rect(3, 16, 12, 4, shirt);
    c.ellipse(4, 6, 10, 10, pal::S1);
    c.polygon({{3, 8}, {14, 8}, {9, 0}}, hat);  // the pointed cap
    c.ellipse(4, 11, 10, 8, beard);
    eyes(c, 6, 10, 9, pal::INK, 1, 2);
    c.rect(8, 10, 2, 2, pal::S2);  // nose
}

// A stone golem: a small head sunk between two boulder shoulders, a heavy brow over glowing
// eyes, cracks, and moss in the joints.
void golem(Canvas& c, Rgba stone, Rgba glow, bool big) {
    // The three shades derive from the one stone colour, so a new golem needs just a stone and a
    // glow. Cracks go further towards the ink than the shaded side, to stay visible on it.
    const Rgba light = mix(stone, pal::W, 0.25), dark = mix(stone, pal::INK, 0.35), crack = mix(stone, pal::INK, 0.6);
    // Each string is one row of 18 characters, 20 rows in all, and each letter is looked up in the
    // legend at the end; the dot has no entry there. The big flag swaps the second row alone,
    // adding lumps above the head. The brow shares the crack colour, and the moss colour is the
    // same for each golem.
    c.blit(sprite({"..................",
                   big ? "....s.sss..ss....." : "..................",
                   "......lsssss......",
                   ".....lssssssd.....",
                   ".....skkssskkd....",
                   ".....seesssees....",
                   ".....ssssxsssd....",
                   ".....sxxxxxxsd....",
                   "..ll..ssssssd.ll..",
                   ".lsss.mddddm.sssd.",
                   "lsssss.mmmm.sssssd",
                   "ssxssss....ssssxsd",
                   "sssxsssslssssxsssd",
                   "ssssssslsssssssssd",
                   ".sssxsssssssxsssd.",
                   ".ssssssssssssssdd.",
                   "..sssxssssssssdd..",
                   "..ssssssssssssd...",
                   "...ssssssssssdd...",
                   "...sssssssssdd...."},
                  {{'s', stone}, {'l', light}, {'d', dark}, {'x', crack}, {'k', crack}, {'e', glow}, {'m', pal::N2}}),
           0, 0);
}

// The three parameters colour the plumage; comb, beak, legs and eye are fixed in the legend, so
// the two chickens differ in feathers alone.
void hen(Canvas& c, Rgba body, Rgba wing, Rgba tail) {
    c.blit(sprite({"..................",
                   "..........cc......",
                   ".........cccc.....",
                   ".........bbbb.....",
                   "........bbbbbb....",
                   "........bbbkbbOO..",
                   "........bbbbbbOOO.",
                   ".........bbbbcO...",
                   "..t......bbbbc....",
                   ".ttt....bbbbb.....",
                   ".tttt..bbbbbbb....",
                   ".ttbbbbbbbbbbbb...",
                   "..bbbbwwwwbbbbb...",
                   "..bbbbbwwwwbbbb...",
                   "...bbbbbwwbbbb....",
                   "....bbbbbbbbb.....",
                   "......bbbbbb......",
                   ".......O..O.......",
                   ".......O..O.......",
                   "......OO.OO......."},
                  {{'b', body}, {'w', wing}, {'t', tail}, {'c', pal::R3}, {'O', pal::O2}, {'k', pal::INK}}),
           0, 0);
}

void canine(Canvas& c, Rgba fur, Rgba light, bool bigEars) {
    c.rect(3, 15, 12, 5, fur);
    c.ellipse(3, 5, 12, 11, fur);
    // The ears' bases on rows 6 and 7 lie inside the head, which starts at row 5, so they join it
    // without a gap. The flag moves just the tips, from row 2 up to row 0.
    c.polygon({{3, 7}, {6, 6}, {4, bigEars ? 0 : 2}}, fur);
    c.polygon({{14, 7}, {11, 6}, {13, bigEars ? 0 : 2}}, fur);
    c.ellipse(6, 10, 6, 6, light);  // muzzle
    c.rect(8, 10, 2, 2, pal::INK);  // nose
    eyes(c, 5, 11, 8, pal::INK, 2, 1);
}

void robot(Canvas& c, Rgba metal, Rgba eye, Rgba accent) {
    c.rect(2, 15, 14, 5, mix(metal, pal::INK, 0.2));
    c.rect(3, 4, 12, 11, metal);
    // The dark visor covers columns 4 to 13 and rows 7 to 10. The eyes take rows 8 and 9 and start
    // one column in, which leaves a dark rim around them.
    c.rect(4, 7, 10, 4, pal::G1);
    eyes(c, 5, 11, 8, eye, 2, 2);
    c.vline(9, 1, 4, pal::G3);
    // Drawn after the aerial's stem, so the accent knob covers the stem's top row.
    c.rect(8, 0, 3, 2, accent);
    c.rect(6, 13, 6, 1, pal::G2);
}

void critter(Canvas& c, Rgba fur, Rgba light, bool longEars) {
    c.ellipse(3, 9, 12, 11, fur);
    c.ellipse(4, 5, 10, 9, fur);
    // The commas make the four rectangles one statement under the if. Splitting them with
    // semicolons needs braces, or the later ones would be drawn for short-eared animals too.
    if (longEars) c.rect(5, 0, 2, 7, fur), c.rect(11, 0, 2, 7, fur), c.rect(5, 1, 1, 4, light), c.rect(11, 1, 1, 4, light);
    eyes(c, 6, 10, 8, pal::INK, 2, 2);
    c.set(6, 8, pal::W), c.set(10, 8, pal::W);
    c.rect(8, 11, 2, 1, pal::R4);
    c.ellipse(6, 13, 6, 5, light);
}

// A flying saucer: its glass dome with the pilot inside over a lens of a hull with a ring of
// lights, the emitter glowing below between two folded legs.
void saucer(Canvas& c, Ramp hull, Ramp dome, Rgba lights, Rgba glow) {
    // The legs come before the hull so that it covers their upper ends. Dome, pilot and emitter
    // follow for the same reason, each lying over what was drawn before it.
    c.line(4, 13, 2, 17, hull.dark), c.line(13, 13, 15, 17, hull.dark);
    c.ellipse(0, 9, 18, 6, hull.mid);
    c.ellipse(3, 12, 12, 4, hull.dark);
    c.hline(1, 16, 11, hull.light);
    for (int x = 2; x < 17; x += 4) c.set(x, 11, lights);
    c.ellipse(4, 3, 10, 9, dome.mid);
    c.ellipse(5, 4, 4, 3, dome.light);
    c.ellipse(9, 5, 4, 6, dome.dark);  // the pilot
    c.set(9, 7, lights), c.set(11, 7, lights);
    c.ellipse(6, 15, 6, 3, hull.dark);
    c.ellipse(6, 17, 6, 3, withAlpha(glow, 200));
}

// The table is built on the first call and lives until the program ends, so the returned reference
// and iterators into it stay valid. Should two entries share a key, the map keeps one of them
// without any error.
const std::map<std::string, Draw>& kinds() {
    static const std::map<std::string, Draw> all = {
        {"zombie", [](Canvas& c) { zombie(c, pal::N3, pal::U2); }},
        {"armored_zombie", [](Canvas& c) {
             zombie(c, pal::N3, pal::G4);
             c.ellipse(2, 1, 14, 8, pal::G4), c.rect(2, 5, 14, 2, pal::G3);
         }},
        {"zombie_fire", [](Canvas& c) {
             zombie(c, rgb(0xc86a3a), pal::R2);
             // Each flame is rooted on row 5, two rows below the top of the skull, and its tip
             // reaches row 0 at column x + 1: 4, 8 and 13.
             for (int x : {3, 7, 12}) c.polygon({{x, 5}, {x + 3, 5}, {x + 1, 0}}, pal::O2);
         }},
        {"spit_zombie", [](Canvas& c) {
             zombie(c, pal::N4, pal::P2);
             // The open mouth on rows 11 to 13 paints over the closed mouth that zombie has drawn;
             // the spit runs from it over rows 14 and 15.
             c.rect(7, 11, 4, 3, pal::INK), c.rect(8, 14, 2, 2, pal::N3);
         }},
        {"u_zombie", [](Canvas& c) {
             zombie(c, pal::N2, pal::R2);
             c.rect(4, 1, 10, 3, pal::Y1), c.set(5, 0, pal::Y1), c.set(9, 0, pal::Y1), c.set(12, 0, pal::Y1);
         }},
        {"u_shadow_zombie", [](Canvas& c) {
             zombie(c, pal::P2, pal::P1);
             // Repaints both eye blocks whole, including the red pixels that zombie put in them.
             eyes(c, 6, 10, 8, pal::C1);
             c.rect(4, 1, 10, 3, pal::P3);
         }},
        {"spider", [](Canvas& c) { spider(c, pal::G2, pal::R3, 10); }},
        {"big_spider", [](Canvas& c) { spider(c, pal::B2, pal::Y1, 13); }},
        {"spider_tiny", [](Canvas& c) { spider(c, pal::N2, pal::R4, 7); }},
        {"u_big_spider", [](Canvas& c) {
             spider(c, pal::R1, pal::Y2, 15);
             c.rect(7, 12, 4, 4, pal::R3);
         }},
        {"u_big_shadow_spider", [](Canvas& c) { spider(c, pal::P1, pal::C1, 15); }},
        {"gnome_warrior_1", [](Canvas& c) {
             gnome(c, pal::R3, pal::G6, pal::G4);
             c.rect(3, 7, 12, 2, pal::G4);
         }},
        {"gnome_warrior_2", [](Canvas& c) {
             gnome(c, pal::U3, pal::B4, pal::G4);
             c.rect(3, 7, 12, 2, pal::Y1);
         }},
        {"gnome_miner", [](Canvas& c) {
             gnome(c, pal::Y1, pal::B3, pal::B3);
             c.rect(8, 3, 2, 2, pal::Y2);
         }},
        {"gnome_alchemist", [](Canvas& c) {
             gnome(c, pal::P2, pal::G5, pal::P1);
             c.set(8, 2, pal::C1), c.set(9, 4, pal::C1);
         }},
        {"mad_gnome", [](Canvas& c) {
             gnome(c, pal::N2, pal::O2, pal::R2);
             // Same position and size as the eyes in gnome, so no ink is left showing around the
             // red.
             eyes(c, 6, 10, 9, pal::R3, 1, 2);
         }},
        {"u_gnome", [](Canvas& c) {
             gnome(c, pal::Y1, pal::G6, pal::R2);
             c.rect(4, 7, 10, 2, pal::O1);
             c.set(8, 1, pal::R3);
         }},
        {"npc_dwarf", [](Canvas& c) {
             // Drawn by hand instead of through gnome, for a broader head and a beard reaching the
             // bottom row. Eyes and nose come last because the hat reaches row 7 and the beard
             // starts at row 9, where they would be covered.
             c.rect(2, 15, 14, 5, pal::N2);
             c.ellipse(3, 4, 12, 11, pal::S1);
             c.ellipse(2, 2, 14, 6, pal::B2);
             c.ellipse(2, 9, 14, 11, pal::O1);
             eyes(c, 6, 10, 7, pal::INK, 1, 2);
             c.rect(8, 9, 2, 2, pal::S2);
         }},
        {"stone_golem_blue", [](Canvas& c) { golem(c, pal::G4, pal::U4, false); }},
        {"stone_golem_red", [](Canvas& c) { golem(c, pal::G4, pal::R3, false); }},
        {"u_stone_golem", [](Canvas& c) { golem(c, pal::G3, pal::O2, true); }},
        {"coyote_brown", [](Canvas& c) { canine(c, pal::B4, pal::B5, true); }},
        {"coyote_gray", [](Canvas& c) { canine(c, pal::G4, pal::G6, true); }},
        {"big_dog", [](Canvas& c) {
             canine(c, pal::B2, pal::B4, false);
             c.rect(3, 15, 12, 2, pal::R3);  // collar
         }},
        {"fenic", [](Canvas& c) {
             canine(c, pal::Y1, pal::Y2, true);
             c.polygon({{2, 8}, {6, 5}, {1, 0}}, pal::Y1), c.polygon({{15, 8}, {11, 5}, {16, 0}}, pal::Y1);
         }},
        {"fire_robot", [](Canvas& c) {
             robot(c, pal::R3, pal::Y2, pal::O2);
             // The flame's tip is at row -3, above the grid, so what can show is cut off at row 0.
             // It has the accent's colour, so the knob on the aerial merges into it.
             c.polygon({{6, 4}, {12, 4}, {9, -3}}, pal::O2);
         }},
        {"robot_transformer", [](Canvas& c) {  // the carved stone robot: horned, a glowing visor and core
             // Does not use robot: the figure is stacked from the shoulders up, with the head over
             // the neck and the sword last, in front of the body.
             c.rect(1, 14, 16, 6, pal::G3);
             c.rect(2, 15, 14, 1, pal::G2);
             c.rect(5, 17, 8, 3, pal::G4);
             c.rect(8, 18, 2, 2, pal::C1);
             c.rect(1, 13, 6, 2, pal::N2);  // moss on the shoulder
             c.rect(7, 12, 4, 2, pal::G2);
             c.roundRect(4, 3, 11, 10, 2, pal::G3);
             c.rect(2, 1, 4, 4, pal::G2);  // the horn
             c.rect(5, 7, 9, 2, pal::G1);
             c.hline(7, 12, 7, pal::C1);
             c.line(14, 19, 17, 10, pal::C1), c.line(15, 19, 17, 13, pal::W);  // the sword's blade
         }},
        {"npc_robot_0", [](Canvas& c) { robot(c, pal::U4, pal::C1, pal::N3); }},
        {"npc_robot_1", [](Canvas& c) { robot(c, pal::Y1, pal::U3, pal::R3); }},
        {"mech_golem_evil", [](Canvas& c) {
             robot(c, pal::G2, pal::R3, pal::R2);
             c.rect(2, 3, 14, 2, pal::R2);
         }},
        {"mech_golem_good", [](Canvas& c) {
             robot(c, pal::G5, pal::N3, pal::N3);
             c.rect(2, 3, 14, 2, pal::N2);
         }},
        {"npc_mechanic", [](Canvas& c) {
             humanoid(c, pal::S1, pal::U2);
             // The peak runs to column 16 while the head ends at column 14, so the cap points to
             // the right.
             c.ellipse(3, 2, 12, 5, pal::O1), c.rect(3, 5, 14, 2, pal::O1);
             // The goggles stand in for eyes, and the strap on row 8 is drawn last, across both
             // lenses.
             c.rect(5, 7, 3, 3, pal::U4), c.rect(10, 7, 3, 3, pal::U4), c.hline(4, 13, 8, pal::B1);
             c.hline(7, 10, 12, pal::B2);
         }},
        {"npc_trader", [](Canvas& c) {
             humanoid(c, pal::S2, pal::Y1);
             c.ellipse(2, 1, 14, 5, pal::R2), c.rect(1, 4, 16, 2, pal::R2);
             eyes(c, 6, 10, 8, pal::INK, 2, 1);
             c.rect(6, 11, 6, 1, pal::B1), c.set(5, 12, pal::B1), c.set(12, 12, pal::B1);  // moustache
         }},
        {"demon", [](Canvas& c) {
             humanoid(c, pal::R3, pal::G1);
             c.polygon({{4, 5}, {6, 4}, {2, -1}}, pal::G6), c.polygon({{13, 5}, {11, 4}, {15, -1}}, pal::G6);
             eyes(c, 6, 10, 8, pal::Y2);
             c.hline(6, 11, 12, pal::INK), c.set(7, 13, pal::W), c.set(10, 13, pal::W);
         }},
        {"fireblob", [](Canvas& c) {
             c.ellipse(2, 6, 14, 13, pal::O2);
             c.ellipse(5, 9, 8, 8, pal::Y1);
             // The tongues start four columns apart and are four columns wide, so their bases on
             // row 8 meet: 3 to 7, 7 to 11, 11 to 15. They share the body's colour and read as its
             // ragged top.
             for (int x : {3, 7, 11}) c.polygon({{x, 8}, {x + 4, 8}, {x + 2, 1}}, pal::O2);
             eyes(c, 6, 10, 11, pal::INK);
         }},
        {"fire_worm", [](Canvas& c) {
             c.ellipse(1, 12, 9, 8, pal::R2), c.ellipse(6, 8, 10, 10, pal::R3);
             c.ellipse(9, 3, 9, 9, pal::O2);
             c.rect(11, 8, 5, 2, pal::INK);
             c.set(13, 5, pal::Y2), c.set(14, 5, pal::INK);
         }},
        {"skeleton_archer", [](Canvas& c) {
             c.rect(3, 15, 12, 5, pal::B2);
             c.ellipse(4, 3, 10, 11, pal::G6);
             eyes(c, 6, 10, 7, pal::INK, 2, 3);
             c.rect(8, 10, 2, 1, pal::INK);
             for (int x = 6; x < 12; x += 2) c.set(x, 12, pal::INK);
             c.line(14, 2, 16, 18, pal::B3);  // the bow
         }},
        {"sheep", [](Canvas& c) {  // side on: a woolly body, a dark face with a drooping ear, thin legs
             // The feet end on row 17, leaving two blank rows below, unlike the busts that fill
             // the grid to its bottom row.
             c.blit(sprite({"..................",
                            "..................",
                            "..................",
                            "..................",
                            "....w..w..w.......",
                            "..wwwvwwwwvww.....",
                            ".wwvwwwwvwwwww.ff.",
                            "wwwwwwvwwwwwwffff.",
                            "wvwwwwwwwwvwffeffk",
                            "wwwwvwwwwwwwwffffk",
                            "wwwwwwwwvwwwwwfff.",
                            ".wwvwwwwwwwvww.ff.",
                            "..wwwwvwwwwwww....",
                            "...wwwwwwwwww.....",
                            "....ff....ff......",
                            "....ff....ff......",
                            "....ff....ff......",
                            "....kk....kk......",
                            "..................",
                            ".................."},
                           {{'w', pal::G6}, {'v', pal::G5}, {'f', pal::G2}, {'e', pal::W}, {'k', pal::G1}}),
                    0, 0);
         }},
        {"chicken_1", [](Canvas& c) { hen(c, pal::G6, pal::G5, pal::G4); }},
        {"chicken_2", [](Canvas& c) { hen(c, pal::B4, pal::B3, pal::B2); }},
        {"hare", [](Canvas& c) { critter(c, pal::G5, pal::G6, true); }},
        {"banny", [](Canvas& c) {
             critter(c, pal::W, rgb(0xffc6e0), true);
             // Covers the outer column of the right ear on rows 1 and 2 and leaves the light inner
             // column visible.
             c.rect(12, 1, 3, 2, pal::R3);  // a bow on one ear
         }},
        {"purple", [](Canvas& c) {  // a ball of fur with two yellow horns, big eyes and short feet
             c.ellipse(3, 16, 5, 4, pal::P1), c.ellipse(10, 16, 5, 4, pal::P1);
             c.ellipse(1, 5, 16, 13, pal::P2);
             c.ellipse(3, 5, 12, 5, pal::P3);
             c.polygon({{4, 7}, {5, 1}, {8, 6}}, pal::Y1), c.polygon({{10, 6}, {13, 1}, {14, 7}}, pal::Y1);
             c.ellipse(5, 8, 4, 5, pal::W), c.ellipse(10, 8, 4, 5, pal::W);
             // Both pupils fill the right half of their eye, at columns 7 and 12, so the two eyes
             // look the same way.
             c.rect(7, 10, 2, 2, pal::INK), c.rect(12, 10, 2, 2, pal::INK);
             c.hline(8, 11, 14, pal::R2);
         }},
        {"fish", [](Canvas& c) {
             c.ellipse(2, 6, 12, 9, pal::O2);
             c.polygon({{12, 10}, {17, 5}, {17, 15}}, pal::O1);
             c.set(5, 9, pal::INK);
             c.vline(8, 7, 13, pal::Y1);
         }},
        {"meduse", [](Canvas& c) {
             c.ellipse(2, 2, 14, 10, withAlpha(pal::P3, 230));
             // The tentacles hang at columns 4, 7, 10 and 13. The remainder shortens those in odd
             // columns by two, so they end on rows 18, 16, 18 and 16.
             for (int x = 4; x < 15; x += 3) c.vline(x, 10, 18 - (x % 2) * 2, pal::P3);
             eyes(c, 6, 10, 6, pal::W, 2, 2);
         }},
        {"gargoyle", [](Canvas& c) {
             // The wings come before the body, which then covers their inner points. The head is
             // 10 wide here and spans columns 4 to 13, so the horns are set closer together than
             // the demon's.
             c.polygon({{0, 4}, {6, 10}, {2, 16}}, pal::G3), c.polygon({{17, 4}, {11, 10}, {15, 16}}, pal::G3);
             humanoid(c, pal::G4, pal::G3, 10);
             c.polygon({{5, 5}, {7, 4}, {4, 0}}, pal::G3), c.polygon({{12, 5}, {10, 4}, {13, 0}}, pal::G3);
             eyes(c, 6, 10, 8, pal::R3);
             c.hline(7, 10, 12, pal::INK);
         }},
        {"u_big_ufo", [](Canvas& c) { saucer(c, {pal::G5, pal::G4, pal::G3}, {pal::U4, pal::U3, pal::U2}, pal::Y1, pal::U4); }},
        {"u_big_shadow_ufo", [](Canvas& c) { saucer(c, {pal::P3, pal::P2, pal::P1}, {pal::R4, pal::R3, pal::R2}, pal::R3, pal::P3); }},
    };
    return all;
}

}  // namespace

// Gives a spider in colours and a size of the caller's choosing, without an entry in the table.
// Like mobFigure it returns the plain 18 x 20 figure, with no shading or outline.
Canvas spiderFigure(Rgba body, Rgba eye, int size) {
    Canvas c(18, 20);
    spider(c, body, eye, size);
    return c;
}

// Returns a fresh canvas on each call, so the caller may change it freely. An unknown key throws,
// with the key in the message, rather than giving an empty picture.
Canvas mobFigure(const std::string& key) {
    auto it = kinds().find(key);
    if (it == kinds().end()) throw std::runtime_error("no portrait for " + key);
    Canvas c(18, 20);
    it->second(c);
    return c;
}

// The entry's text is the key into the table, and the exception for an unknown key passes through
// to the caller. Shading comes before the outline, so the outline is not shaded with the figure.
Canvas drawMobPortrait(const ImageEntry& s) {
    Canvas c = mobFigure(s.text);
    c.shade(0.25, 0.25);
    // the outline stays inside the ground's edge
    Canvas o = c;
    o.outline();
    // Scaling comes last, so the outline is doubled along with the figure and keeps its grid-sized
    // pixels: 18 x 20 becomes 36 x 40.
    return o.scaled(2);
}

}  // namespace tessaly::imagegen
