// The character as a paper doll: body, far arm, near arm (the hand), legs, heads, hair and every
// worn piece as 20-frame sequences of 50 x 80, the figure facing right with its box at (11, 20).
// Frame 0 of each sequence, enlarged three times, is also the lobby portrait's layer, so the
// character on the character page and in the world are the same pictures.
#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Art.h"

namespace tessaly::imagegen {

namespace {

// FRAMES also sizes the tables below, and poseOf names frame numbers outright, so a change here
// means new table entries and new ranges there.
constexpr int FRAME_W = 50, FRAME_H = 80, FRAMES = 20;
constexpr int GROUND = 78;  // the soles' row; the outline takes 79

// Where the near hand is in each frame, and how far the upper body sits from its lowest place
// (4): the figure's walk bobs it up to 4 pixels. Both are fixed by the game's drawing, which puts
// held items at the hand and stretched arms at the shoulder.
constexpr std::array<Pt, FRAMES> MALE_HAND = {{{15, 69}, {28, 62}, {27, 64}, {25, 67}, {23, 66}, {18, 66}, {15, 65},
                                               {13, 63}, {11, 65}, {13, 65}, {16, 68}, {19, 67}, {22, 65}, {24, 64},
                                               {26, 62}, {13, 40}, {31, 45}, {34, 57}, {29, 66}, {13, 65}}};
constexpr std::array<Pt, FRAMES> FEMALE_HAND = {{{18, 69}, {29, 61}, {27, 63}, {24, 65}, {22, 65}, {20, 64}, {17, 62},
                                                 {14, 61}, {12, 62}, {15, 63}, {18, 65}, {20, 64}, {23, 63}, {26, 61},
                                                 {28, 59}, {14, 40}, {31, 44}, {34, 56}, {30, 64}, {16, 65}}};
// poseOf subtracts 4 from these, so the rise runs from 0 on the lowest frames to -4 at frames 7
// and 14.
constexpr std::array<int, FRAMES> BODY_POSITIONS = {4, 2, 3, 4, 3, 2, 1, 0, 2, 3, 4, 3, 2, 1, 0, 4, 4, 4, 4, 4};

// The figure of one gender at rest.
struct Figure {
    // Chooses more than the numbers in this struct: the hand table, the clothes, the set of hair
    // styles and the face details all branch on it.
    bool male;
    int headX, headY, headW, headH;  // the skull's box
    // Rows are for the figure at rest. Drawing code adds Pose::dy to the torso's rows, while the
    // legs use hip as it stands, so the feet keep to the ground as the body bobs.
    int torsoX, torsoW, torsoTop, hip;
    Pt shoulder;                     // the near arm's pivot
    // Only a column: the far shoulder shares the near one's row.
    int farShoulderX;
    int armWidth, legWidth;
    int hip1X, hip2X;                // back and front leg
};

// The values are listed in field order without names, so a field added or moved in Figure must be
// matched in both lists; many of the numbers would still compile in the wrong place.
Figure figureOf(bool male) {
    if (male) return {true, 16, 28, 19, 20, 18, 15, 50, 65, {18, 55}, 32, 4, 4, 20, 26};
    return {false, 17, 29, 17, 19, 20, 11, 50, 64, {20, 53}, 30, 3, 3, 21, 26};
}

// Everything that moves from frame to frame.
struct Pose {
    // Rows count downward, so rising means a negative number.
    int dy;  // the upper body's rise (0 or less)
    Pt hand, farHand;
    double backAngle, frontAngle;  // legs, degrees, positive toward the front (right)
    // Pixels by which each foot leaves the ground.
    int backLift, frontLift;
};

constexpr double PI = 3.14159265358979323846;

// Turns a frame number into positions. The near hand comes straight from its table and already
// includes the bob, so dy is added to the shoulders and never to the hand. The frame must lie in 0
// to FRAMES - 1, as the tables are not range-checked.
Pose poseOf(const Figure& f, int frame) {
    // Starts from zeros, and frames 0 and 15 to 18 match neither leg branch below, so the figure
    // stands on straight legs there.
    Pose p{};
    p.dy = BODY_POSITIONS[size_t(frame)] - 4;
    p.hand = (f.male ? MALE_HAND : FEMALE_HAND)[size_t(frame)];
    int sy = f.shoulder.y + p.dy;
    // The hand measured from the raised shoulder. For the man in frame 1 that is (28 - 18, 62 -
    // 53) = (10, 9); the far hand mirrors it at 6/10 and lands at (32 - 6, 53 + 9) = (26, 62).
    Pt swing{p.hand.x - f.shoulder.x, p.hand.y - sy};
    if (frame >= 15 && frame <= 18) swing = {-3, 13};  // the far arm hangs while the near one works
    // the far arm swings against the near one, less far: it is half hidden by the body
    p.farHand = {f.farShoulderX - swing.x * 6 / 10, sy + swing.y};
    if (frame >= 1 && frame <= 14) {
        // Widest at frames 3 and 10 (where the body is lowest), legs together at 7 and 14.
        double phase = (frame - 7) / 14.0 * 2 * PI;
        // One sine over 14 frames, with the legs in opposition. Frame 3 puts the front leg at
        // about +31 degrees and the back leg at -31, and frame 10 swaps them.
        p.frontAngle = -32 * std::sin(phase);
        p.backAngle = -p.frontAngle;
        // A foot is raised while its leg swings forward past the other. At frame 7 the value is
        // 2.5 and the back foot rises by 3; at frame 14 it is -2.5 and the front foot does. max
        // leaves the other foot on the ground.
        double lift = 2.5 * std::cos(phase);
        p.frontLift = int(std::lround(std::max(0.0, -lift)));
        p.backLift = int(std::lround(std::max(0.0, lift)));
    } else if (frame == 19) {  // in the air: one knee up, the other trailing
        p.frontAngle = 24, p.backAngle = -14, p.frontLift = 3, p.backLift = 2;
    }
    return p;
}

Canvas frame() { return Canvas(FRAME_W, FRAME_H); }

// shade finds edges by their clear neighbours, so it must run before the outline fills those in.
// The outline needs a free pixel around the shape, so drawings should keep one pixel away from the
// frame's border.
void finishLayer(Canvas& c) {
    c.shade(0.22, 0.22);
    c.outline();
}

// Indexed by head number, each in the order light, middle, dark. Only heads use entries 1 to 4:
// body and arm layers are drawn once per gender, and their skin is always entry 0.
const Ramp SKINS[5] = {
    {pal::S1, rgb(0xe0a880), pal::S2},
    {rgb(0xf8dcc0), pal::S1, rgb(0xd8a080)},
    {rgb(0xd8a070), pal::S2, pal::B3},
    {rgb(0xb07850), rgb(0x8c5a3a), pal::B2},
    {rgb(0xf0c8b0), rgb(0xe8b090), rgb(0xc88870)},
};

// Indexed by hair colour, the same number that goes into the atlas names, so reordering the
// entries changes what existing names show.
const Ramp HAIRS[5] = {
    {pal::B3, pal::B2, pal::B1},
    {pal::G3, pal::G2, pal::G1},
    {pal::Y2, pal::Y1, pal::O1},
    {pal::O2, pal::O1, pal::R1},
    {pal::G6, pal::G5, pal::G4},
};

// --- clothing looks ----------------------------------------------------------------------------

struct BodyLook {
    // main colours the cloth or plate and the sleeves; trim colours belt, cuffs and ornaments.
    Ramp main, trim;
    int pattern;  // 0 plates, 1 mail, 2 jacket, 3 robe, 4 tartan, 5 heavy
};

// Serves both the torso layer and the arm layer of a piece, so sleeve and body always match. Every
// id in BODY_ARMOUR_KEYS needs a case here: one without it throws and ends the drawing of the
// whole atlas.
BodyLook bodyLook(int id) {
    switch (id) {
        case 1078: return {materialRamp("LEATHER"), {pal::B5, pal::B4, pal::B3}, 0};
        case 1079: return {materialRamp("IRON"), {pal::G4, pal::G3, pal::G2}, 1};
        case 1080: return {materialRamp("GOLD"), {pal::O2, pal::O1, pal::B2}, 0};
        case 1081: return {materialRamp("DIAMOND"), {pal::U3, pal::U2, pal::U1}, 0};
        case 1082: return {materialRamp("FIRE_IRON"), {pal::Y1, pal::O2, pal::O1}, 0};
        case 1098: return {materialRamp("ZARTANE"), {pal::R3, pal::R2, pal::R1}, 5};
        case 1114: return {{pal::N3, pal::N2, pal::N1}, {pal::R3, pal::R2, pal::R1}, 4};
        case 1125: return {{pal::Y1, pal::O1, pal::B2}, {pal::B4, pal::B3, pal::B2}, 2};
        case 1170: return {materialRamp("PROTO"), {pal::C1, pal::U3, pal::U2}, 5};
        case 1174: return {{pal::G3, pal::G2, pal::G1}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1178: return {{pal::G5, pal::G4, pal::G3}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1181: return {{pal::N4, pal::N3, pal::N2}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1184: return {{pal::P3, pal::P2, pal::P1}, {pal::Y1, pal::O1, pal::B2}, 3};
        case 1197: return {materialRamp("BRONZE"), {pal::B4, pal::B3, pal::B2}, 1};
        case 1209: return {materialRamp("WOOD"), {pal::B2, pal::B1, pal::B1}, 0};
        case 1222: return {{pal::R3, pal::R2, pal::R1}, {pal::Y1, pal::O1, pal::B2}, 2};
        case 1231: return {materialRamp("SPACE_MARINE"), {pal::G4, pal::G3, pal::G2}, 5};
        case 1239: return {materialRamp("ANAPTAN"), {pal::Y2, pal::Y1, pal::O1}, 5};
    }
    throw std::runtime_error("no body piece " + std::to_string(id));
}

struct LegsLook {
    // boots colours the shoe alone; knee plates and skirts are painted from cloth.
    Ramp cloth, boots;
    int pattern;  // 0 plain, 1 knee plates, 2 heavy, 3 kilt, 4 robe
};

// The counterpart of bodyLook for legs, with the same rule: an id without a case throws. The local
// ramp is the common brown boot for sets that do not bring their own.
LegsLook legsLook(int id) {
    Ramp boots{pal::B3, pal::B2, pal::B1};
    // For sets whose boots are of the same material as the legs.
    auto same = [](Ramp m, int pattern) { return LegsLook{m, m, pattern}; };
    switch (id) {
        case 1083: return {materialRamp("LEATHER"), {pal::B2, pal::B1, pal::INK}, 0};
        case 1084: return same(materialRamp("IRON"), 1);
        case 1085: return same(materialRamp("GOLD"), 1);
        case 1086: return same(materialRamp("DIAMOND"), 1);
        case 1087: return same(materialRamp("FIRE_IRON"), 1);
        case 1099: return same(materialRamp("ZARTANE"), 2);
        case 1115: return {{pal::R3, pal::R2, pal::R1}, boots, 3};
        case 1126: return {{pal::B4, pal::B3, pal::B2}, boots, 0};
        case 1171: return same(materialRamp("PROTO"), 2);
        case 1175: return {{pal::G3, pal::G2, pal::G1}, boots, 4};
        case 1179: return {{pal::G5, pal::G4, pal::G3}, boots, 4};
        case 1182: return {{pal::N4, pal::N3, pal::N2}, boots, 4};
        case 1185: return {{pal::P3, pal::P2, pal::P1}, boots, 4};
        case 1198: return same(materialRamp("BRONZE"), 1);
        case 1215: return {materialRamp("WOOD"), boots, 0};
        case 1223: return {{pal::G3, pal::G2, pal::G1}, {pal::G2, pal::G1, pal::INK}, 3};
        case 1232: return same(materialRamp("SPACE_MARINE"), 2);
        case 1240: return same(materialRamp("ANAPTAN"), 2);
    }
    throw std::runtime_error("no legs piece " + std::to_string(id));
}

// The clothes worn where no armour is. Torso, arm, legs and the debris parts all read these, so
// the separately drawn layers agree in colour.
const Ramp SHIRT_MALE{pal::U4, pal::U3, pal::U2}, SHIRT_FEMALE{pal::R4, pal::R3, pal::R2};
const Ramp TROUSERS_MALE{pal::G4, pal::G3, pal::G2}, TROUSERS_FEMALE{pal::P3, pal::P2, pal::P1};
const Ramp SHOES{pal::B3, pal::B2, pal::B1};

// --- the upper body ----------------------------------------------------------------------------

// The far arm behind the torso: sleeve to the elbow, then the skin of the hand.
void farArm(Canvas& c, const Figure& f, const Pose& p, Ramp sleeve, bool longSleeve) {
    // The shoulder moves with the bob, one row above its pivot; nearArm starts from the same row.
    double sx = f.farShoulderX, sy = f.shoulder.y + p.dy - 1;
    double hx = p.farHand.x, hy = p.farHand.y;
    double r = f.armWidth / 2.0;
    // The share of the arm the sleeve covers. A long sleeve still leaves the last fifth as skin.
    double t = longSleeve ? 0.8 : 0.5;
    // Skin is laid along the whole arm first and the sleeve painted over its upper part, so no gap
    // can open between them. Both take the dark tones because this arm lies in the shade behind
    // the body.
    capsule(c, sx, sy, hx, hy, r, SKINS[0].dark);
    capsule(c, sx, sy, sx + (hx - sx) * t, sy + (hy - sy) * t, r, sleeve.dark);
}

void torsoShape(Canvas& c, const Figure& f, int dy, Rgba colour) {
    // bottom is hip + 1 at rest. At the highest bob, dy = -4, it is hip - 3, the very row where
    // legsLayer starts the seat of the trousers, so body and legs never part.
    int x = f.torsoX, w = f.torsoW, top = f.torsoTop + dy, bottom = f.hip + 1 + dy;
    int waist = f.male ? 2 : 3;
    // Six corners: the shoulders are cut by two pixels and the sides narrow to the waist. The
    // man's top spans columns 18 to 32 and his bottom 20 to 30.
    c.polygon({{x, top + 2}, {x + 2, top}, {x + w - 3, top}, {x + w - 1, top + 2}, {x + w - 1 - waist, bottom},
               {x + waist, bottom}},
              colour);
    // Widens the woman's hips again below the waist, from columns 22 to 28 out to 19 to 31 over
    // five rows.
    if (!f.male) c.polygon({{x + waist - 1, bottom - 3}, {x + w - waist, bottom - 3}, {x + w, bottom + 2}, {x - 1, bottom + 2}}, colour);
}

// The far arm goes first so that the torso covers its inner side. The near arm is not drawn here:
// it is a layer of its own, stacked above the head and hair.
void bareBody(Canvas& c, const Figure& f, const Pose& p) {
    Ramp shirt = f.male ? SHIRT_MALE : SHIRT_FEMALE;
    farArm(c, f, p, shirt, false);
    torsoShape(c, f, p.dy, shirt.mid);
    int top = f.torsoTop + p.dy;
    // The columns are fixed, not taken from the figure, and fall within the neck that headShape
    // draws at columns 23 to 27 for both genders.
    c.rect(24, top, 3, 2, SKINS[0].mid);                         // the neckline
    c.hline(f.torsoX + 3, f.torsoX + f.torsoW - 4, top + 6, shirt.light);  // a fold across the chest
    c.rect(f.torsoX + 2, f.hip + p.dy - 1, f.torsoW - 4, 2, shirt.dark);   // the hem
}

// Builds on the same silhouette as bareBody, far arm first and torso second; the pattern then only
// decorates it. All rows start from the bobbing top and bottom, so the marks travel with the body.
void armouredBody(Canvas& c, const Figure& f, const Pose& p, int id) {
    BodyLook l = bodyLook(id);
    // Only the robe has a long far sleeve, which goes with the longer near sleeve it gets in
    // drawLayer.
    farArm(c, f, p, l.main, l.pattern == 3);
    torsoShape(c, f, p.dy, l.main.mid);
    int x = f.torsoX, w = f.torsoW, top = f.torsoTop + p.dy, bottom = f.hip + p.dy;
    switch (l.pattern) {
        case 0:
            c.rect(x + 3, top + 2, w - 6, 6, l.main.light);
            c.hline(x + 2, x + w - 3, top + 8, l.trim.dark);
            break;
        case 1:
            // j advances by 2, so j / 2 changes parity on every pass and shifts the dots by one
            // column, which staggers them like linked rings.
            for (int j = top + 2; j < bottom - 1; j += 2)
                for (int i = x + 2 + (j / 2) % 2; i < x + w - 2; i += 2) c.set(i, j, l.main.dark);
            break;
        case 2:
            // A white strip three columns wide shows the shirt under the open jacket, with the
            // buttons in the column just right of it.
            c.rect(x + w / 2 - 1, top, 3, bottom - top, pal::W);
            for (int j = top + 3; j < bottom - 1; j += 4) c.set(x + w / 2 + 2, j, l.trim.light);
            break;
        case 3:
            c.rect(x + w / 2 - 1, top, 2, bottom - top + 1, l.trim.mid);
            c.rect(x, bottom - 3, w, 4, l.main.mid);  // the robe runs on over the belt
            break;
        case 4:
            // Every fourth column and every fourth row, counted from the torso's own corner, so
            // the checks stay fixed to the cloth as the body bobs.
            for (int j = top + 1; j < bottom; ++j)
                for (int i = x + 1; i < x + w - 1; ++i)
                    if ((i - x) % 4 == 0 || (j - top) % 4 == 0) c.set(i, j, l.trim.mid);
            break;
        case 5:
            // The shoulder plates stand out one column on each side and one row above the torso,
            // which makes the outline of this pattern broader.
            c.rect(x - 1, top - 1, 5, 4, l.main.light), c.rect(x + w - 4, top - 1, 5, 4, l.main.light);  // pauldrons
            c.rect(x + w / 2 - 3, top + 4, 6, 5, l.trim.mid);
            c.rect(x + w / 2 - 1, top + 5, 2, 2, l.trim.light);
            break;
    }
    // Drawn after the switch, so the line lies on top of the pattern's marks. bodyGlow lights this
    // same row and has to move with it.
    c.hline(x + 2, x + w - 3, bottom - 1, l.trim.dark);  // the belt
}

// The near arm, over everything: from the shoulder to the hand point, the hand on the point.
void nearArm(Canvas& c, const Figure& f, const Pose& p, Ramp sleeve, double sleeveLength, Rgba cuff) {
    double sx = f.shoulder.x, sy = f.shoulder.y + p.dy - 1;
    // Half a pixel aims the arm at the middle of the hand's pixel and not at its corner.
    double hx = p.hand.x + 0.5, hy = p.hand.y + 0.5;
    double r = f.armWidth / 2.0;
    capsule(c, sx + 0.5, sy, hx, hy, r, SKINS[0].mid);
    // The sleeve ends at this fraction of the way from shoulder to hand, and its radius is
    // slightly larger than the arm's so that no skin shows along its sides.
    double ex = sx + 0.5 + (hx - sx - 0.5) * sleeveLength, ey = sy + (hy - sy) * sleeveLength;
    capsule(c, sx + 0.5, sy, ex, ey, r + 0.3, sleeve.mid);
    // A clear cuff colour means none. Equal end points make the capsule a disc sitting on the end
    // of the sleeve.
    if (cuff.a) capsule(c, ex, ey, ex, ey, r + 0.4, cuff);
    // An ellipse in a 3 x 3 box fills all nine pixels, so the fist is a block centred on the hand
    // point. It goes last, to stay visible under long sleeves.
    c.ellipse(p.hand.x - 1, p.hand.y - 1, 3, 3, SKINS[0].mid);  // the fist on the grip
}

// --- legs --------------------------------------------------------------------------------------

Pt footOf(const Figure& f, int hipX, double angle, int lift) {
    // The angle moves the foot sideways only; its row depends on the lift alone, so a stride does
    // not take the soles off the ground. For the man len is 11, and a front leg at 31 degrees
    // takes the foot from column 26 to 32.
    double len = GROUND - 2 - f.hip;
    return {int(std::lround(hipX + len * std::sin(angle * PI / 180))), GROUND - 2 - lift};
}

void legShape(Canvas& c, const Figure& f, int hipX, double angle, int lift, Ramp cloth, Ramp boots, bool back,
              int pattern) {
    // hipX and foot.x are left columns. Adding r below puts the limb's axis in the middle of its
    // width.
    Pt foot = footOf(f, hipX, angle, lift);
    double r = f.legWidth / 2.0;
    Rgba clothColour = back ? cloth.dark : cloth.mid;
    capsule(c, hipX + r, f.hip, foot.x + r, foot.y - 1, r, clothColour);
    // the shoe, its toe to the front
    Rgba shoe = back ? boots.dark : boots.mid;
    // The shoe begins one column behind the leg and ends two past it, which makes the toe point to
    // the right.
    c.rect(foot.x - 1, foot.y - 1, f.legWidth + 3, 3, shoe);
    // Plated legs cover the shoe with the limb again, because their boot is drawn anew below in a
    // taller form.
    if (pattern == 1 || pattern == 2) capsule(c, hipX + r, f.hip, foot.x + r, foot.y - 1, r, back ? cloth.dark : cloth.mid);
    if (pattern == 1 || pattern == 2) {
        // a knee plate halfway down
        double kx = (hipX + foot.x) / 2.0 + r, ky = (f.hip + foot.y) / 2.0;
        // The plate is one tone lighter than its leg, front or back, and stands out beyond it: by
        // 0.2 for knee plates, by 0.7 for the heavy sets.
        capsule(c, kx, ky - 1, kx, ky, r + (pattern == 2 ? 0.7 : 0.2), back ? cloth.mid : cloth.light);
        // One row higher than the plain shoe but with the same sole row, so armour does not change
        // where the figure stands.
        c.rect(foot.x - 1, foot.y - 2, f.legWidth + 3, 4, shoe);
    }
}

// Draws the back leg, then the front one over it, then the details, which follow the front leg
// alone. id only selects extra ornaments; the default 0 matches none and serves the plain
// trousers.
void legsLayer(Canvas& c, const Figure& f, const Pose& p, const LegsLook& l, int id = 0) {
    legShape(c, f, f.hip1X, p.backAngle, p.backLift, l.cloth, l.boots, true, l.pattern);
    legShape(c, f, f.hip2X, p.frontAngle, p.frontLift, l.cloth, l.boots, false, l.pattern);
    Pt foot = footOf(f, f.hip2X, p.frontAngle, p.frontLift);
    if (id == 1126)  // a stripe down the side of the trousers
        c.line(f.hip2X + f.legWidth - 1, f.hip, foot.x + f.legWidth - 1, foot.y - 2, pal::Y1);
    // Each ring's column is interpolated between hip and foot by its row, so the rings stay on the
    // leg when it swings.
    if (id == 1215)  // the carved rings of wooden greaves
        for (int j = f.hip + 3; j < foot.y - 2; j += 3) c.hline(f.hip2X + (foot.x - f.hip2X) * (j - f.hip) / (foot.y - f.hip), f.hip2X + (foot.x - f.hip2X) * (j - f.hip) / (foot.y - f.hip) + f.legWidth - 1, j, l.cloth.dark);
    if (id == 1083)  // laces
        c.set(foot.x + 1, foot.y - 3, pal::B5), c.set(foot.x + 2, foot.y - 5, pal::B5);
    // the seat of the trousers, over both legs' tops
    c.rect(f.hip1X - 1, f.hip - 3, f.hip2X + f.legWidth - f.hip1X + 2, 4, l.cloth.mid);
    if (l.pattern == 3 || l.pattern == 4) {  // a kilt, or a robe's skirt, swinging a little
        // A kilt hangs 8 rows below the hip; a robe always ends at GROUND - 3, whatever the
        // figure's hip row.
        int len = l.pattern == 3 ? 8 : GROUND - 3 - f.hip;
        // The hem leans with the front leg: about 31 degrees gives 31 / 12, rounded to 3 columns.
        // The top edge stays put, and the folds below move by half as much, between waist and hem.
        int sway = int(std::lround((p.frontAngle) / 12));
        int left = f.hip1X - 2, right = f.hip2X + f.legWidth + 1;
        c.polygon({{left, f.hip - 3}, {right, f.hip - 3}, {right + 2 + sway, f.hip + len}, {left - 2 + sway, f.hip + len}},
                  l.cloth.mid);
        for (int i = left; i <= right; i += 3) c.vline(i + sway / 2, f.hip, f.hip + len - 1, l.cloth.dark);
    }
}

// --- heads -------------------------------------------------------------------------------------

void headShape(Canvas& c, const Figure& f, int dy, int index) {
    Ramp skin = SKINS[index];
    int x = f.headX, y = f.headY + dy, w = f.headW, h = f.headH;
    // Drawn before the skull, which overlaps its top. At rest it fills rows 46 to 49 for both
    // figures and so ends right above the torso's first row, 50.
    c.rect(23, y + h - 2, 5, 4, skin.dark);      // the neck
    c.ellipse(x, y, w, h, skin.mid);
    c.ellipse(x + w - 4, y + h / 2 - 1, 5, 5, skin.mid);  // the cheek and nose toward the front
    c.ellipse(x + 3, y + h / 2 - 2, 4, 5, skin.dark);     // the ear at the back
    c.set(x + 4, y + h / 2, skin.mid);
    // eyes: the near one whole, the far one narrowed by the turn
    Rgba iris[5] = {pal::U2, pal::B2, pal::N2, pal::B1, pal::P2};
    // The eye row. headPiece and helmetGlow work it out again with the same formula for goggles,
    // visors, slits and lights, so a change here must be made there too.
    int ey = y + h / 2 - 1;
    int near = x + w - 8, far = x + w - 3;
    // The iris fills the right column of the white, so the figure looks the way it faces.
    c.rect(near, ey, 2, 3, pal::W), c.rect(near + 1, ey, 1, 3, iris[index]);
    c.rect(far, ey, 1, 3, iris[index]);
    Rgba brow = mix(skin.dark, pal::INK, 0.5);
    // The man's brows sit two rows above the eyes; the woman has a dark lash line directly on top
    // of them.
    if (f.male) c.hline(near - 1, near + 2, ey - 2, brow), c.hline(far - 1, far, ey - 2, brow);
    else c.hline(near - 1, near + 2, ey - 1, pal::INK), c.set(far, ey - 1, pal::INK);
    c.set(x + w, ey + 3, skin.mid);  // the tip of the nose
    int my = y + h - 5;
    if (f.male) {
        c.hline(x + w - 6, x + w - 3, my, mix(skin.dark, pal::INK, 0.4));
        if (index == 3) c.rect(x + w - 9, my + 1, 8, 2, mix(skin.dark, pal::INK, 0.35));  // a beard
    } else {
        c.hline(x + w - 5, x + w - 3, my, pal::R3);
        c.set(near - 2, ey + 3, pal::R4);
    }
    if (index == 4) c.set(near - 1, ey + 4, skin.dark), c.set(near + 1, ey + 4, skin.dark);  // freckles
}

// --- hair --------------------------------------------------------------------------------------

// A cap over the crown and the back of the head, down to `back` rows below the top at the back
// and to the fringe in front.
void hairCap(Canvas& c, const Figure& f, int dy, Ramp r, int lift, int back) {
    // Draws a full cap, then clears the face area with empty pixels. That removes hair only,
    // because hair is a layer of its own and the head lies in another. Anything meant to hang over
    // the face has to be drawn after this call.
    int x = f.headX, y = f.headY + dy, w = f.headW, h = f.headH;
    c.ellipse(x - 1, y - 1 - lift, w + 2, h * 8 / 10 + lift, r.mid);
    // the face stays clear from the brows down
    for (int j = y + h * 35 / 100; j < y + h; ++j)
        for (int i = x + w / 2 - 1; i < x + w + 2; ++i) c.set(i, j, Rgba{});
    // Follows the clearing and lies left of it. The strip runs from a quarter of the head's height
    // to back: with h = 20 and back = 10 it covers rows y + 5 to y + 9, and a rounded tip closes
    // it.
    c.rect(x - 1, y + h / 4, 6, back - h / 4, r.mid);  // down the back of the head
    c.ellipse(x - 1, y + back - 3, 6, 5, r.mid);
    c.ellipse(x + 4, y - lift, w / 2, 3, r.light);  // shine
}

// Style numbers mean different cuts for men and women. A number without a case leaves the layer
// empty, which is how a man's style 0 comes out bald.
void hairStyle(Canvas& c, const Figure& f, int dy, int style, Ramp r) {
    int x = f.headX, y = f.headY + dy, w = f.headW, h = f.headH;
    // The row the fringe reaches down to, just above the eyes.
    int fringe = y + h * 4 / 10;
    if (f.male) {
        switch (style) {
            case 1:  // short crop
                hairCap(c, f, dy, r, 1, h / 2);
                for (int i = x + w / 2; i < x + w - 1; i += 3) c.polygon({{i, fringe - 3}, {i + 3, fringe - 3}, {i + 1, fringe}}, r.mid);
                break;
            case 2:  // spikes
                hairCap(c, f, dy, r, 1, h / 2);
                // Five triangles, four columns apart, with their bases sunk into the cap so that
                // no gap shows between spikes and hair.
                for (int i = x - 1; i < x + w; i += 4) c.polygon({{i, y + 3}, {i + 4, y + 3}, {i + 1, y - 5}}, r.mid);
                c.polygon({{x + w - 6, fringe - 4}, {x + w + 1, fringe - 4}, {x + w, fringe + 1}}, r.mid);
                break;
            case 3:  // long, to the neck
                hairCap(c, f, dy, r, 2, h);
                c.rect(x - 2, y + 3, 5, h, r.mid);
                c.rect(x + w / 2, fringe - 3, w / 2, 3, r.mid);
                break;
            case 4: {  // mohawk: shaved sides, a crest of tufts over the crown
                // No hairCap here: a flat dark ellipse stands for the shaved scalp, and the crest
                // is set on top of it.
                c.ellipse(x + 1, y - 1, w - 2, 6, r.dark);
                const int TUFTS = 5;
                for (int k = 0; k < TUFTS; ++k) {
                    // Spreads the tufts evenly from three columns inside the left edge to three
                    // inside the right. For w = 19 they stand at x + 3, 6, 9, 12 and 16.
                    int bx = x + 3 + k * (w - 6) / (TUFTS - 1);
                    int rise = k == 2 ? 8 : (k == 1 || k == 3) ? 7 : 5;
                    // The tip leans by k - 2, so outer tufts fan away from the tall middle one.
                    c.polygon({{bx - 2, y + 2}, {bx + 2, y + 2}, {bx + 1 + (k - 2), y - rise}}, r.mid);
                    c.set(bx, y - rise / 2, r.light);
                }
                break;
            }
        }
    } else {
        switch (style) {
            case 0:  // long and straight, past the shoulders
                hairCap(c, f, dy, r, 2, h);
                c.rect(x - 2, y + 3, 7, h + 6, r.mid);
                c.rect(x + w / 2 - 1, fringe - 3, w / 2 + 1, 4, r.mid);
                break;
            case 1:  // bob
                hairCap(c, f, dy, r, 2, h - 3);
                c.rect(x - 2, y + 3, 6, h - 5, r.mid);
                c.polygon({{x + w / 2 - 2, fringe - 4}, {x + w + 1, fringe - 4}, {x + w, fringe + 1}, {x + w / 2 + 2, fringe}}, r.mid);
                break;
            case 2:  // ponytail
                hairCap(c, f, dy, r, 1, h / 2);
                // The figure faces right, so the tie and the tail go to the left of the skull,
                // beyond the head's box.
                c.ellipse(x - 4, y + 2, 6, 6, r.dark);
                c.polygon({{x - 3, y + 5}, {x, y + 6}, {x - 2, y + h + 2}, {x - 6, y + h - 2}}, r.mid);
                c.rect(x + w / 2, fringe - 3, w / 2, 3, r.mid);
                break;
            case 3:  // two buns
                hairCap(c, f, dy, r, 1, h / 2);
                c.ellipse(x - 2, y - 5, 8, 8, r.mid), c.ellipse(x + w - 8, y - 6, 8, 8, r.mid);
                c.set(x + 1, y - 3, r.light), c.set(x + w - 5, y - 4, r.light);
                c.rect(x + w / 2, fringe - 3, w / 2, 3, r.mid);
                break;
            case 4:  // long curls
                hairCap(c, f, dy, r, 2, h);
                // Curls of 7 rows set 5 rows apart overlap by two, and every second one is shifted
                // a column to make the edge wavy.
                for (int j = 0; j < 4; ++j) c.ellipse(x - 4 + (j % 2), y + 4 + j * 5, 7, 7, r.mid);
                for (int i = x + w / 2; i < x + w; i += 4) c.ellipse(i - 1, fringe - 5, 5, 5, r.mid);
                break;
        }
    }
}

// --- worn head pieces --------------------------------------------------------------------------

std::string helmetMaterial(int id) {
    switch (id) {
        case 1073: return "LEATHER";
        case 1074: return "IRON";
        case 1075: return "GOLD";
        case 1076: return "DIAMOND";
        case 1077: return "FIRE_IRON";
        case 1097: return "ZARTANE";
        case 1169: return "PROTO";
        case 1196: return "BRONZE";
        case 1208: return "WOOD";
        case 1224: return "DRAGON";
        case 1230: return "SPACE_MARINE";
        case 1238: return "ANAPTAN";
    }
    // An id not listed above is drawn as an iron helmet, where bodyLook and legsLook would throw,
    // so a forgotten case shows only in the picture.
    return "IRON";
}

// Works like hairCap: a full dome, then empty pixels over the face. Brim, ear guard and shine must
// follow the clearing, as the brim runs across the front of the face.
void helmetDome(Canvas& c, int x, int y, int w, int h, Ramp m, bool cheeks) {
    c.ellipse(x - 2, y - 3, w + 4, h * 7 / 10, m.mid);
    for (int j = y + h * 35 / 100; j < y + h; ++j)  // the face stays clear
        for (int i = x + w / 2 + 1; i < x + w + 3; ++i) c.set(i, j, Rgba{});
    c.rect(x - 2, y + h * 30 / 100, w + 4, 2, m.dark);  // brim
    if (cheeks) c.rect(x - 2, y + h * 30 / 100, 6, h * 45 / 100, m.mid);  // the guard over the ear
    c.ellipse(x + 3, y - 2, w / 3, 3, m.light);
}

// Pieces with a shape of their own are drawn in the switch and return. The rest share the dome
// below and are told apart by material and by a few additions per id.
void headPiece(Canvas& c, const Figure& f, int dy, int id) {
    int x = f.headX, y = f.headY + dy, w = f.headW, h = f.headH;
    int ey = y + h / 2 - 1;
    switch (id) {
        case 1095: {  // crown
            Ramp g{pal::Y2, pal::Y1, pal::O1};
            c.ellipse(x + 1, y - 1, w - 2, 5, pal::R2);
            c.rect(x + 1, y, w - 2, 4, g.mid);
            for (int i = 0; i < 4; ++i) {
                int px = x + 1 + i * (w - 3) / 3;
                c.polygon({{px - 1, y + 1}, {px + 2, y + 1}, {px, y - 4}}, g.mid);
            }
            c.set(x + w / 2, y + 1, pal::R3), c.set(x + 4, y + 2, pal::U3), c.set(x + w - 4, y + 2, pal::N3);
            return;
        }
        case 1094: {  // hood, open at the face
            Ramp g{pal::N3, pal::N2, pal::N1};
            c.ellipse(x - 3, y - 3, w + 5, h + 5, g.mid);
            // Drawing with an empty colour cuts the opening out of the hood, so the head layer
            // beneath shows through it.
            c.ellipse(x + w / 2 - 1, y + 3, w / 2 + 3, h - 3, Rgba{});
            c.polygon({{x - 2, y + 4}, {x + 2, y}, {x - 6, y + 10}}, g.dark);
            return;
        }
        // This id is also named in drawPlayerPeople, which keeps the hair layer for it.
        case 1113: {  // goggles over the eyes; the hair stays
            c.hline(x - 1, x + w, ey, pal::B1);
            c.ellipse(x + w - 10, ey - 2, 5, 5, pal::G3), c.ellipse(x + w - 5, ey - 2, 5, 5, pal::G3);
            c.rect(x + w - 9, ey - 1, 3, 3, pal::U4), c.rect(x + w - 4, ey - 1, 3, 3, pal::U4);
            c.set(x + w - 9, ey - 1, pal::W);
            return;
        }
        case 1173: case 1177: case 1180: case 1183: {  // wizard hats
            Ramp r = id == 1173 ? Ramp{pal::G3, pal::G2, pal::G1}
                     : id == 1177 ? Ramp{pal::G5, pal::G4, pal::G3}
                     : id == 1180 ? Ramp{pal::N4, pal::N3, pal::N2}
                                  : Ramp{pal::P3, pal::P2, pal::P1};
            c.ellipse(x - 5, y + 2, w + 10, 5, r.dark);
            c.polygon({{x + 1, y + 4}, {x + w - 1, y + 4}, {x + w / 2 + 3, y - 12}, {x + w / 2 - 5, y - 17}, {x + w / 2 - 2, y - 10}}, r.mid);
            c.rect(x + 2, y + 1, w - 4, 2, pal::Y1);
            return;
        }
        case 1210: {  // glass bubble
            // The glass keeps a partial alpha in the layer, so the head shows through once the
            // layers are blended together. The outline still treats it as solid, since any alpha
            // above zero counts.
            c.ellipse(x - 4, y - 4, w + 8, h + 7, withAlpha(pal::U4, 90));
            c.ring(x - 4, y - 4, w + 8, h + 7, 1, withAlpha(pal::W, 200));
            c.rect(x - 2, y + h + 1, w + 4, 2, pal::G4);
            c.rect(x + 1, y - 1, 3, 2, withAlpha(pal::W, 220));
            return;
        }
        case 1221: {  // tricorn
            c.ellipse(x - 4, y - 1, w + 8, 6, pal::G1);
            c.ellipse(x, y - 6, w, 9, pal::G2);
            c.hline(x - 3, x + w + 2, y + 2, pal::Y1);
            c.rect(x + w / 2 - 1, y - 4, 3, 3, pal::W), c.set(x + w / 2, y - 3, pal::INK);
            return;
        }
        case 1226: {  // horse mask over the whole head, the muzzle to the front
            Ramp r{pal::B4, pal::B3, pal::B2};
            c.ellipse(x - 2, y - 3, w + 4, h + 5, r.mid);
            c.ellipse(x + w / 2, y + h / 2 - 1, w / 2 + 5, h / 2 + 2, r.light);
            c.rect(x + w - 7, ey - 2, 2, 2, pal::INK);
            c.rect(x + w + 1, y + h - 4, 2, 2, pal::INK);
            c.polygon({{x + 3, y - 2}, {x + 7, y - 2}, {x + 4, y - 8}}, r.dark);
            // Each step goes two columns right and two rows down, so the mane falls as a slanting
            // band.
            for (int i = 0; i < 5; ++i) c.rect(x - 2 + i * 2, y - 3 + i * 2, 2, 6, pal::B1);  // mane
            return;
        }
        case 1229: {  // bowler hat
            c.ellipse(x - 3, y + 1, w + 6, 4, pal::G1);
            c.ellipse(x + 1, y - 6, w - 2, 10, pal::G2);
            c.hline(x + 1, x + w - 2, y + 1, pal::R2);
            return;
        }
        default: break;
    }
    std::string name = helmetMaterial(id);
    // The dragon helmet brings its own greens and does not ask materialRamp for its name.
    Ramp m = name == "DRAGON" ? Ramp{pal::N3, pal::N2, pal::N1} : materialRamp(name);
    bool closed = id == 1169 || id == 1230;
    helmetDome(c, x, y, w, h, m, !closed);
    if (closed) {  // a full helmet with a visor
        // Fills the face area that helmetDome had cleared, so the visor can only be drawn after
        // it.
        c.ellipse(x - 2, y - 3, w + 4, h + 4, m.mid);
        c.rect(x + w / 2 - 1, ey - 1, w / 2 + 3, 4, id == 1169 ? pal::C1 : pal::Y1);
        c.hline(x + w / 2, x + w / 2 + 2, ey, pal::W);
    }
    if (id == 1097) {  // horns
        c.polygon({{x + 1, y + 2}, {x + 4, y}, {x - 4, y - 8}}, pal::B5);
        c.polygon({{x + w - 3, y + 1}, {x + w, y + 2}, {x + w + 4, y - 8}}, pal::B5);
    }
    if (id == 1238) {  // a wing swept back from the temple
        c.polygon({{x + 1, y + 4}, {x - 6, y - 6}, {x - 1, y - 1}, {x - 5, y + 1}}, pal::G6);
        c.line(x, y + 2, x - 4, y - 3, pal::G5);
    }
    if (id == 1224)  // dragon: a crest of spikes and eyes on the brow
        for (int i = 0; i < 4; ++i) c.polygon({{x + 1 + i * 4, y - 1}, {x + 5 + i * 4, y - 1}, {x + 2 + i * 4, y - 6}}, m.dark);
    if (id == 1224) c.rect(x + w - 6, y + 1, 2, 2, pal::Y1);
    if (id == 1073 || id == 1208) c.hline(x - 2, x + w + 1, y + h * 35 / 100 + 1, m.light);  // stitched or carved brim
    if (id == 1076) c.rect(x + w - 7, ey - 1, 5, 2, pal::G1);  // the obsidian's eye slit
    if (id == 1097) c.rect(x + w - 8, ey - 1, 6, 2, pal::INK);
    // Repaints exactly the two brim rows of helmetDome, so both places must use the same height.
    if (id == 1097 || id == 1238)  // the set's trim along the brim: the sky metal's red, the shadow set's gold
        c.rect(x - 2, y + h * 30 / 100, w + 4, 2, id == 1097 ? pal::R2 : pal::Y1);
}

// --- glows -------------------------------------------------------------------------------------

// The lit parts of a glowing set: drawn without outline in the set's light, over the piece.
enum class Glow { Techno, Atom, Gold, Ninja };

Rgba glowColour(Glow g) {
    switch (g) {
        case Glow::Techno: return pal::C1;
        case Glow::Atom: return pal::U4;
        case Glow::Gold: return pal::Y2;
        case Glow::Ninja: return pal::Y2;  // the shadow set's gold seams
    }
    return pal::W;
}

// These pictures lie over the finished armour, so the positions repeat those in armouredBody: the
// core is the light square on the heavy sets' chest, and the line is the belt's row.
void bodyGlow(Canvas& c, const Figure& f, const Pose& p, Glow g) {
    Rgba k = glowColour(g);
    int x = f.torsoX, w = f.torsoW, top = f.torsoTop + p.dy;
    if (g == Glow::Gold) {
        c.hline(x + 3, x + w - 4, top + 2, k);
        c.set(x + w / 2, top + 6, k);
    } else {
        c.rect(x + w / 2 - 1, top + 5, 2, 2, k);  // the chest's core
        c.hline(x + 2, x + w - 3, f.hip + p.dy - 1, k);  // the belt line
    }
}

void handGlow(Canvas& c, const Figure& f, const Pose& p, Glow g) {
    double sx = f.shoulder.x + 0.5, sy = f.shoulder.y + p.dy - 1;
    double hx = p.hand.x + 0.5, hy = p.hand.y + 0.5;
    // Equal to the sleeve length drawLayer gives armour other than robes, so the light falls on
    // the cuff. Both ends of the capsule are this one point, which makes it a small disc.
    double t = 0.6;
    capsule(c, sx + (hx - sx) * t, sy + (hy - sy) * t, sx + (hx - sx) * t, sy + (hy - sy) * t, 1.0, glowColour(g));
}

void legsGlow(Canvas& c, const Figure& f, const Pose& p, Glow g) {
    struct Leg {
        int hipX;
        double angle;
        int lift;
    };
    for (Leg leg : {Leg{f.hip1X, p.backAngle, p.backLift}, Leg{f.hip2X, p.frontAngle, p.frontLift}}) {
        int hipX = leg.hipX;
        Pt foot = footOf(f, hipX, leg.angle, leg.lift);
        // The same midpoint between hip and foot at which legShape sets the knee plate, so the
        // light stays on the knee through the stride.
        double kx = (hipX + foot.x) / 2.0 + f.legWidth / 2.0, ky = (f.hip + foot.y) / 2.0;
        c.set(int(kx), int(ky), glowColour(g));
        c.hline(foot.x, foot.x + f.legWidth, foot.y, glowColour(g));
    }
}

// Each kind lights a place that headPiece has drawn: the two eyes within the horned helmet's slit,
// the upper row of the obsidian slit, the whole visor, the dome's shine or the brim. The numbers
// have to follow those shapes, and an unknown kind leaves the picture empty.
void helmetGlow(Canvas& c, const Figure& f, int dy, const std::string& kind) {
    int x = f.headX, y = f.headY + dy, w = f.headW, h = f.headH, ey = y + h / 2 - 1;
    if (kind == "zartane") c.rect(x + w - 8, ey - 1, 2, 2, pal::O2), c.rect(x + w - 4, ey - 1, 2, 2, pal::O2);
    else if (kind == "obsidian") c.rect(x + w - 7, ey - 1, 5, 1, pal::P3);
    else if (kind == "atom") c.rect(x + w / 2 - 1, ey - 1, w / 2 + 3, 4, pal::U4);
    else if (kind == "techno") c.hline(x - 2, x + w + 1, y + h * 35 / 100, pal::C1);
    else if (kind == "gold") c.ellipse(x + 3, y - 2, w / 3, 3, pal::Y2);
    else if (kind == "ninja") c.hline(x - 2, x + w + 1, y + h * 30 / 100, glowColour(Glow::Ninja));
}

// --- one picture of a sequence -----------------------------------------------------------------

enum class Layer { Body, Hand, Legs, Head, Hair, ArmourHead, ArmourBody, ArmourHand, ArmourLegs };

// Names a layer without its frame, so one key can yield the whole sequence. Keys are written as
// brace lists in field order; what a and b mean depends on the layer, and layers that need neither
// leave them at 0.
struct LayerKey {
    Layer layer;
    bool male;
    int a = 0, b = 0;  // head index; hair style and colour; armour id
};

// Every layer starts on a clear frame of full size, so all layers of one frame line up when
// stacked at the same origin, and nothing erased in one can damage another.
Canvas drawLayer(const LayerKey& k, int frameIndex) {
    Figure f = figureOf(k.male);
    Pose p = poseOf(f, frameIndex);
    Canvas c = frame();
    switch (k.layer) {
        case Layer::Body: bareBody(c, f, p); break;
        // A short sleeve and an empty colour for the cuff, which nearArm takes as no cuff.
        case Layer::Hand: nearArm(c, f, p, f.male ? SHIRT_MALE : SHIRT_FEMALE, 0.35, {}); break;
        case Layer::Legs: legsLayer(c, f, p, {f.male ? TROUSERS_MALE : TROUSERS_FEMALE, SHOES, 0}); break;
        case Layer::Head: headShape(c, f, p.dy, k.a); break;
        case Layer::Hair: hairStyle(c, f, p.dy, k.a, HAIRS[k.b]); break;
        case Layer::ArmourHead: headPiece(c, f, p.dy, k.a); break;
        case Layer::ArmourBody: armouredBody(c, f, p, k.a); break;
        case Layer::ArmourHand: {
            BodyLook l = bodyLook(k.a);
            // A robe's sleeve reaches 0.85 of the arm, other armour 0.6. The jacket gets white
            // cuffs to go with its white shirt front.
            nearArm(c, f, p, l.main, l.pattern == 3 ? 0.85 : 0.6, l.pattern == 2 ? pal::W : l.trim.mid);
            // A dot a quarter of the way from shoulder to hand. For the man in frame 0 that is
            // column (18 * 3 + 15) / 4 = 17 and row 41 + 17 = 58.
            if (l.pattern == 1)  // mail rings on the upper arm
                c.set((f.shoulder.x * 3 + p.hand.x) / 4, (f.shoulder.y + p.dy) * 3 / 4 + p.hand.y / 4, l.main.dark);
            break;
        }
        case Layer::ArmourLegs: legsLayer(c, f, p, legsLook(k.a), k.a); break;
    }
    // Runs once all parts of the layer are in place, so the outline goes around the whole and not
    // between its parts.
    finishLayer(c);
    return c;
}

// The portrait's 200 x 300 layer: frame 0 three times as large, the head's middle at x 114.
Canvas portraitLayer(const LayerKey& k) {
    Canvas big(200, 300);
    // 50 x 80 becomes 150 x 240 and ends at (189, 297), inside the picture. Scaling comes after
    // the finish, so the outline is three pixels wide here.
    big.blit(drawLayer(k, 0).scaled(3), 39, 57);
    return big;
}

// Matches at the start only. FEMALE contains MALE, so a search anywhere in the name would take
// women for men.
bool maleOf(const ImageEntry& s) { return s.container.rfind("MALE", 0) == 0; }

}  // namespace

// A container that names neither BODY nor LEGS gets the arm.
Canvas drawCharacterBase(const ImageEntry& s) {
    bool body = s.container.find("BODY") != std::string::npos, legs = s.container.find("LEGS") != std::string::npos;
    return portraitLayer({body ? Layer::Body : legs ? Layer::Legs : Layer::Hand, maleOf(s)});
}

// The index picks skin and iris from tables of five, so it must lie in 0 to 4.
Canvas drawCharacterHead(const ImageEntry& s) { return portraitLayer({Layer::Head, maleOf(s), s.index}); }

// Only the last character is read, so the style must be a single digit; the entry's index is the
// hair colour.
Canvas drawCharacterHair(const ImageEntry& s) {
    // the vector's name carries the style: FEMALE_HAIR_2, MALE_HAIR_4
    return portraitLayer({Layer::Hair, maleOf(s), s.container.back() - '0', s.index});
}

// The armour drawings take the entry's number as the item id, unlike heads and hair, which use its
// index.
Canvas drawArmourHead(const ImageEntry& s) { return portraitLayer({Layer::ArmourHead, maleOf(s), s.number}); }
Canvas drawArmourBody(const ImageEntry& s) { return portraitLayer({Layer::ArmourBody, maleOf(s), s.number}); }
Canvas drawArmourHand(const ImageEntry& s) { return portraitLayer({Layer::ArmourHand, maleOf(s), s.number}); }
Canvas drawArmourLegs(const ImageEntry& s) { return portraitLayer({Layer::ArmourLegs, maleOf(s), s.number}); }

// Draws a contact sheet with one row per sample person and one column per frame, 1000 x 1120 for
// the 14 people listed, to show how the separate layers fit together in motion.
Canvas drawPlayerPeople() {
    // body, legs, head, head piece, hair, arm: the order the game stacks them in
    struct Person {
        bool male;
        // For helmet, body and legs 0 means nothing worn. For the other three it is an ordinary
        // index, except that a man's hair style 0 is bald.
        int head, hairStyle, hairColour, helmet, body, legs;
    };
    const std::vector<Person> people = {
        {true, 0, 1, 0, 0, 0, 0},          {false, 0, 0, 2, 0, 0, 0},         {true, 2, 2, 3, 1074, 1079, 1084},
        {false, 3, 1, 1, 1075, 1080, 1085}, {true, 4, 3, 3, 1183, 1184, 1185}, {false, 1, 3, 4, 1113, 1114, 1115},
        {true, 3, 4, 2, 1169, 1170, 1171},  {false, 2, 4, 0, 1238, 1239, 1240}, {true, 1, 0, 0, 1221, 1222, 1223},
        {false, 4, 2, 3, 0, 1125, 1126},   {true, 0, 0, 0, 1097, 1098, 1099}, {false, 3, 0, 1, 1169, 1170, 1171},
        {true, 2, 0, 0, 1238, 1239, 1240}, {false, 1, 0, 0, 1095, 1098, 1099}};
    Canvas sheet(FRAME_W * FRAMES, FRAME_H * int(people.size()));
    sheet.fill(rgb(0x6a8caf));
    for (size_t row = 0; row < people.size(); ++row) {
        const Person& h = people[row];
        for (int i = 0; i < FRAMES; ++i) {
            std::vector<LayerKey> layers = {
                h.body ? LayerKey{Layer::ArmourBody, h.male, h.body} : LayerKey{Layer::Body, h.male},
                h.legs ? LayerKey{Layer::ArmourLegs, h.male, h.legs} : LayerKey{Layer::Legs, h.male},
                {Layer::Head, h.male, h.head}};
            if (h.helmet) layers.push_back({Layer::ArmourHead, h.male, h.helmet});
            // Any head piece hides the hair, save the goggles. Style 0 is left out for men only,
            // since for women it is a real style.
            if ((!h.helmet || h.helmet == 1113) && (h.hairStyle || !h.male)) layers.push_back({Layer::Hair, h.male, h.hairStyle, h.hairColour});
            // The arm is pushed last so that it passes in front of head and hair, as in the
            // raised-hand frames.
            layers.push_back(h.body ? LayerKey{Layer::ArmourHand, h.male, h.body} : LayerKey{Layer::Hand, h.male});
            for (const auto& k : layers) sheet.blit(drawLayer(k, i), i * FRAME_W, int(row) * FRAME_H);
        }
    }
    return sheet;
}

// Lists every sequence for both genders as single named pictures. A name is its parts joined by
// underscores with the frame number last, as in male_hair_1_0_7 for style 1, colour 0, frame 7.
std::vector<NamedPicture> drawPlayerAtlas() {
    std::vector<NamedPicture> out;
    // Calls draw at once for every frame and stores only the pictures, so the lambdas passed in
    // may refer to local variables.
    auto sequence = [&](const std::string& prefix, auto draw) {
        for (int i = 0; i < FRAMES; ++i) out.push_back({prefix + "_" + std::to_string(i), draw(i)});
    };
    auto layer = [&](const std::string& prefix, LayerKey key) {
        sequence(prefix, [&](int i) { return drawLayer(key, i); });
    };
    // Copies a key table into a plain vector of int, whatever container or integer type it has.
    auto ids = [](const auto& keys) { return std::vector<int>(std::begin(keys), std::end(keys)); };
    for (bool male : {true, false}) {
        std::string g = male ? "male" : "female";
        Figure f = figureOf(male);
        layer(g + "_body", {Layer::Body, male});
        layer(g + "_hand", {Layer::Hand, male});
        layer(g + "_legs", {Layer::Legs, male});
        for (int head = 0; head < 5; ++head) layer(g + "_head_" + std::to_string(head), {Layer::Head, male, head});
        for (int style = male ? 1 : 0; style < 5; ++style)  // style 0 of a man is bald
            for (int colour = 0; colour < 5; ++colour)
                layer(g + "_hair_" + std::to_string(style) + "_" + std::to_string(colour), {Layer::Hair, male, style, colour});
        for (int id : ids(HEAD_ARMOUR_KEYS)) layer(g + "_armor_head_" + std::to_string(id), {Layer::ArmourHead, male, id});
        // Each body piece yields two sequences, because the near arm is stacked above the head
        // while the torso lies below it.
        for (int id : ids(BODY_ARMOUR_KEYS)) {
            layer(g + "_armor_body_" + std::to_string(id), {Layer::ArmourBody, male, id});
            layer(g + "_armor_hand_" + std::to_string(id), {Layer::ArmourHand, male, id});
        }
        for (int id : ids(LEGS_ARMOUR_KEYS)) layer(g + "_armor_legs_" + std::to_string(id), {Layer::ArmourLegs, male, id});

        // glows: the lit parts alone, unshaded and without outline
        for (auto [name, glow] : {std::pair{"techno", Glow::Techno}, {"atom", Glow::Atom}, {"gold", Glow::Gold},
                                  {"ninja", Glow::Ninja}}) {
            auto plain = [&](auto draw) {
                // Holds its own copy of draw, because the parameter is gone once plain returns;
                // the figure is only referred to and outlives the call.
                return [&, draw](int i) {
                    Canvas c = frame();
                    draw(c, poseOf(f, i));
                    return c;
                };
            };
            sequence(g + "_" + name + "_body_light", plain([&](Canvas& c, const Pose& p) { bodyGlow(c, f, p, glow); }));
            sequence(g + "_" + name + "_hand_light", plain([&](Canvas& c, const Pose& p) { handGlow(c, f, p, glow); }));
            sequence(g + "_" + name + "_legs_light", plain([&](Canvas& c, const Pose& p) { legsGlow(c, f, p, glow); }));
        }
        for (std::string kind : {"techno", "atom", "gold", "ninja", "obsidian"})
            sequence(g + "_" + kind + "_helmet_light", [&](int i) {
                Canvas c = frame();
                helmetGlow(c, f, poseOf(f, i).dy, kind);
                return c;
            });
        // Emitted in the male pass only, and so drawn to the man's head measures.
        if (male)  // one sequence serves both genders
            sequence("male_zartane_helmet_light", [&](int i) {
                Canvas c = frame();
                helmetGlow(c, f, poseOf(f, i).dy, "zartane");
                return c;
            });
        // debris: the torso and a leg, cut from the bare figure at rest
        Pose rest = poseOf(f, 0);
        Canvas torso = frame(), leg = frame();
        bareBody(torso, f, rest);
        legShape(leg, f, f.hip2X, 0, 0, male ? TROUSERS_MALE : TROUSERS_FEMALE, SHOES, false, 0);
        // Both parts are finished on the full frame before they are cut out, so the cut cannot be
        // mistaken for an edge and shaded or outlined.
        for (Canvas* part : {&torso, &leg}) finishLayer(*part);
        // The box leaves three columns on each side of the torso and three rows above it; for the
        // man it is 21 x 23 pixels.
        out.push_back({g + "_part_0", torso.region(f.torsoX - 3, f.torsoTop - 3, f.torsoW + 6, f.hip - f.torsoTop + 8)});
        // Wide enough for the shoe, which is broader than the leg, and its outline; for the man it
        // is 12 x 17 pixels.
        out.push_back({g + "_part_1", leg.region(f.hip2X - 3, f.hip - 2, f.legWidth + 8, GROUND - f.hip + 4)});
    }
    return out;
}

}  // namespace tessaly::imagegen
