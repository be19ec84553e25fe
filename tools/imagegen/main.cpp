// imagegen: draws every interface picture of the image catalogue.
//   imagegen --out DIR               writes DIR/images/<RESOURCE>.png for every binding
//   imagegen --contact-sheet FILE    one picture of every picture with its name
//            [--filter TEXT]         only the resources whose name or family contains TEXT
//   imagegen --manifest FILE         the bindings with their family and requirements, as text
//   imagegen --portraits FILE        sample characters composed from the portrait layers
//   imagegen --tiles DIR             the sub-textures of the "tiles" atlas, one PNG each
//   imagegen --earth-sky DIR         the sub-textures of the "earth_sky" atlas, one PNG each
//   imagegen --fly-ship DIR          the sub-textures of the "fly_ship" atlas, one PNG each
//   imagegen --tiles-sheet FILE      every tiles sub-texture with its name, for looking at
//            [--filter TEXT]         only those whose name contains TEXT
//   imagegen --player DIR            the sub-textures of the "player" atlas, one PNG each
//   imagegen --earth-mobs DIR        the creatures' sub-textures of the "earth_mobs" atlas
//   imagegen --general-mobs DIR      the creatures' sub-textures of the "general_mobs" atlas
//   imagegen --earth-unique-mobs DIR the bosses' sub-textures of the "earth_unique_mobs" atlas
//   imagegen --npc DIR               the characters' sub-textures of the "npc" atlas
//   imagegen --creature-sheet FILE   every creature strip frame by frame, enlarged twice, but the
//                                    bosses' (the tests write a sheet of those)
//            [TEXT]                  only those whose name contains TEXT
//   imagegen --player-sheet FILE     the player sub-textures enlarged twice, for looking at
//            [--filter TEXT]         only those whose name contains TEXT; "people" composes
//                                    sample characters instead, frames 0 to 19 across
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Art.h"
#include "CreatureStrips.h"
#include "assets/ParallelEach.h"
#include "platform/PngEncoder.h"

using namespace tessaly;
using namespace tessaly::imagegen;

namespace {

// The switch has no default and each case returns directly, so a family value that matches no case
// falls out to the throw below. A new family needs its case here before its entries can be drawn,
// both for the catalogue run and for the portrait sheet.
Canvas drawEntry(const ImageEntry& entry) {
    switch (entry.family) {
        case ImageFamily::CharacterBase: return drawCharacterBase(entry);
        case ImageFamily::CharacterHead: return drawCharacterHead(entry);
        case ImageFamily::CharacterHair: return drawCharacterHair(entry);
        case ImageFamily::ArmourHead: return drawArmourHead(entry);
        case ImageFamily::ArmourBody: return drawArmourBody(entry);
        case ImageFamily::ArmourHand: return drawArmourHand(entry);
        case ImageFamily::ArmourLegs: return drawArmourLegs(entry);
        case ImageFamily::Cursor: return drawCursor(entry);
        case ImageFamily::Button: return drawButton(entry);
        case ImageFamily::Toggle: return drawToggle(entry);
        case ImageFamily::Tab: return drawTab(entry);
        case ImageFamily::ScrollPiece: return drawScrollPiece(entry);
        case ImageFamily::Panel: return drawPanel(entry);
        case ImageFamily::Bar: return drawBar(entry);
        case ImageFamily::Frame: return drawFrame(entry);
        case ImageFamily::Badge: return drawBadge(entry);
        case ImageFamily::RowStrip: return drawRowStrip(entry);
        case ImageFamily::LobbyArt: return drawLobbyArt(entry);
        case ImageFamily::ItemIcon: return drawItemIcon(entry);
        case ImageFamily::BuffIcon: return drawBuffIcon(entry);
        case ImageFamily::MobPortrait: return drawMobPortrait(entry);
        case ImageFamily::QuestPicture: return drawQuestPicture(entry);
        case ImageFamily::QuestIcon: return drawQuestIcon(entry);
        case ImageFamily::TutorialIcon: return drawTutorialIcon(entry);
        case ImageFamily::AchievementIcon: return drawAchievementIcon(entry);
        case ImageFamily::NoticeIcon: return drawNoticeIcon(entry);
        case ImageFamily::LightingFrame: return drawLightingFrame(entry);
    }
    // Ends the function for a value outside the cases, where running off the end without a return
    // would be undefined. drawAll turns the exception into that entry's error text.
    throw std::logic_error("unknown family");
}

// Separates the families stacked into a character from the other pictures. Two places depend on
// it: drawAll applies the border check to these alone, and contactSheet crops them before fitting
// them into a cell.
bool isLayer(ImageFamily f) {
    return f == ImageFamily::CharacterBase || f == ImageFamily::CharacterHead || f == ImageFamily::CharacterHair ||
           f == ImageFamily::ArmourHead || f == ImageFamily::ArmourBody || f == ImageFamily::ArmourHand ||
           f == ImageFamily::ArmourLegs;
}

// Whatever reaches the border of a portrait layer's frame has been cut off by it.
bool touchesBorder(const Canvas& c) {
    // The top and bottom rows are scanned together, then the left and right columns. Any alpha
    // above zero counts, so even a faint soft edge on the outermost pixel is reported.
    for (int x = 0; x < c.width(); ++x)
        if (c.get(x, 0).a || c.get(x, c.height() - 1).a) return true;
    for (int y = 0; y < c.height(); ++y)
        if (c.get(0, y).a || c.get(c.width() - 1, y).a) return true;
    return false;
}

// The outcome of one entry. An empty error means image holds the finished picture; otherwise image
// was never assigned and must not be used.
struct Drawn {
    platform::Image image;
    std::string error;
};

// The result has one slot per entry in the same order, so entries[i] and drawn[i] belong together
// in every later step. A failure is kept as text in its slot instead of ending the run, which lets
// main report all the failing pictures at once.
std::vector<Drawn> drawAll(const std::vector<const ImageEntry*>& entries) {
    std::vector<Drawn> out(entries.size());
    // The slots exist before the work starts and each call writes only slot i, so the calls need
    // no lock and may finish in any order.
    parallelEach(entries.size(), [&](size_t i) {
        try {
            const ImageEntry& s = *entries[i];
            Canvas c = drawEntry(s);
            // The catalogue's size is binding: a drawing function that returns another size fails
            // its entry here, before the picture can reach a file or a sheet.
            if (c.width() != s.pictureWidth() || c.height() != s.pictureHeight())
                throw std::runtime_error("drawn " + std::to_string(c.width()) + " x " +
                                         std::to_string(c.height()) + ", wanted " +
                                         std::to_string(s.pictureWidth()) + " x " +
                                         std::to_string(s.pictureHeight()));
            if (isLayer(s.family) && touchesBorder(c)) throw std::runtime_error("cut off at the frame's border");
            out[i].image = c.image();
        } catch (const std::exception& e) {
            out[i].error = e.what();
        }
    });
    return out;
}

// No two bindings may show the same picture.
std::vector<std::string> duplicates(const std::vector<const ImageEntry*>& entries, const std::vector<Drawn>& drawn) {
    // Width and height are part of the key because the pixel bytes alone don't tell the shape: a 2
    // x 8 and a 4 x 4 picture both have 64 bytes and could hold the same ones.
    std::map<std::tuple<int, int, uint64_t>, std::vector<size_t>> byHash;
    for (size_t i = 0; i < drawn.size(); ++i) {
        // The hash is folded over the bytes in order, and the unsigned multiplication wraps around
        // by design. It only narrows down the candidates; the byte comparison further down
        // decides.
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : drawn[i].image.rgba) h = (h ^ b) * 1099511628211ull;
        byHash[{drawn[i].image.width, drawn[i].image.height, h}].push_back(i);
    }
    std::vector<std::string> found;
    // Every pair inside a group is compared in full, since different pictures can share a hash.
    // Three identical pictures give three lines: first with second, first with third, second with
    // third.
    for (auto& [key, list] : byHash)
        for (size_t a = 0; a < list.size(); ++a)
            for (size_t b = a + 1; b < list.size(); ++b)
                if (drawn[list[a]].image.rgba == drawn[list[b]].image.rgba)
                    found.push_back(entries[list[a]]->resource + " = " + entries[list[b]]->resource);
    return found;
}

// Replaces an existing file of that name. The folder has to exist already, because opening a
// stream doesn't create one; callers that write into a folder create it first.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream in its failed state and the write then does nothing, so this
    // one check reports both cases.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Canvas fromImage(const platform::Image& img) {
    Canvas c(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Pixels lie row by row with four bytes each. In a picture 10 wide, x = 3 and y = 2 is
            // pixel 23 and starts at byte 92. The cast comes first so that the product is computed
            // in size_t, not in int.
            const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
            c.set(x, y, {p[0], p[1], p[2], p[3]});
        }
    return c;
}

Canvas cropToContent(const Canvas& c) {
    // The box starts inside out, so the first visible pixel sets all four sides. If none is found
    // x1 stays at -1, and the canvas is returned whole.
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return c;
    // Leaves two pixels of margin on each side: one for the inclusive end plus four for the
    // margins makes the 5. Content in columns 10 to 20 gives a region that starts at 8 and is 15
    // wide, up to column 22.
    return c.region(x0 - 2, y0 - 2, x1 - x0 + 5, y1 - y0 + 5);
}

Canvas contactSheet(const std::vector<const ImageEntry*>& entries, const std::vector<Drawn>& drawn) {
    const int cellW = 140, cellH = 124, thumbW = 132, thumbH = 100;
    // The factor 1.2 makes the grid a little wider than tall, with at most 24 columns. For 100
    // entries the root of 120 is 10.95, so 11 columns and 10 rows. The lower bound of 1 keeps an
    // empty list from dividing by zero below.
    int cols = std::max(1, std::min<int>(24, int(std::ceil(std::sqrt(double(entries.size()) * 1.2)))));
    // Rounds up, so a last row that is only partly filled still gets its space.
    int rows = int((entries.size() + cols - 1) / cols);
    Canvas sheet(cols * cellW, rows * cellH);
    sheet.fill(rgb(0x24202e));
    for (size_t i = 0; i < entries.size(); ++i) {
        int cx = int(i % cols) * cellW, cy = int(i / cols) * cellH;
        for (int y = 0; y < thumbH; ++y)  // a checkerboard shows transparency
            for (int x = 0; x < thumbW; ++x)
                sheet.set(cx + 4 + x, cy + 4 + y, ((x / 6 + y / 6) % 2) ? rgb(0x5a5668) : rgb(0x6a6678));
        Canvas pic = fromImage(drawn[i].image);
        if (isLayer(entries[i]->family)) pic = cropToContent(pic);  // the portrait frame is mostly clear
        // The scale below divides by the picture's size, so an empty picture keeps just its
        // checkerboard and label.
        if (pic.width() > 0) {
            // The tighter side decides the factor, which keeps the proportions and lets both sides
            // fit the thumbnail area.
            double f = std::min(double(thumbW) / pic.width(), double(thumbH) / pic.height());
            Canvas t;
            // Enlarging uses whole factors up to 4, so pixels stay square. A 16 x 16 picture could
            // grow 6.25 times but is drawn at 64 x 64; one with room for less than double keeps
            // its size. Larger pictures are resampled: 400 x 100 has f = 0.33 and becomes 132 x
            // 33. The lower bound of 1 keeps a very thin picture from vanishing.
            if (f >= 2) t = pic.scaled(std::min(4, int(f)));
            else if (f >= 1) t = pic;
            else t = pic.sampled(std::max(1, int(pic.width() * f)), std::max(1, int(pic.height() * f)));
            sheet.blit(t, cx + 4 + (thumbW - t.width()) / 2, cy + 4 + (thumbH - t.height()) / 2);
        }
        // Drops the last six characters, the length of the "_CLASS" ending that portraitSheet adds
        // to its layer names. A resource name must therefore have at least six characters.
        std::string label = entries[i]->resource.substr(0, entries[i]->resource.size() - 6);
        // The label is drawn on a canvas of its own and cut to 136 pixels, so a long name ends at
        // its cell instead of running into the next one.
        Canvas text(cellW, 20);
        text.text(label, 0, 0, "DejaVu Sans Condensed", 10, pal::G6);
        sheet.blit(text.region(0, 0, cellW - 4, 20), cx + 4, cy + 106);
    }
    return sheet;
}

// The tiles at their own size on a checkerboard, wrapped into rows, each named under it.
Canvas tilesContactSheet(const std::vector<NamedPicture>& tiles) {
    const int width = 1200, gap = 6, label = 14;
    // x and y are the top left corner of the next picture, and rowHeight is the tallest picture so
    // far in the current row.
    int x = gap, y = gap, rowHeight = 0;
    std::vector<Pt> at;
    // This first pass only works out positions, because the sheet's height has to be known before
    // the canvas can be made. The second pass reads them back by the same index.
    for (const auto& t : tiles) {
        // Narrow pictures still take 60 pixels, to leave room for the name below them.
        int w = std::max(t.picture.width(), 60);
        // A picture that would cross the right margin starts a new row below the tallest picture
        // and its name. With pictures 190 wide and 32 high, x goes 6, 202 and so on to 986; the
        // seventh would end past 1200, so it moves to x = 6, y = 58.
        if (x + w + gap > width) x = gap, y += rowHeight + label + gap, rowHeight = 0;
        at.push_back({x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, t.picture.height());
    }
    // The last row is never closed by a wrap, so its height, label and gap are added here.
    Canvas sheet(width, y + rowHeight + label + gap);
    sheet.fill(rgb(0x24202e));
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Canvas& p = tiles[i].picture;
        // The checkerboard is laid only under the picture's own area, which also shows how far its
        // clear border reaches.
        for (int j = 0; j < p.height(); ++j)
            for (int k = 0; k < p.width(); ++k)
                sheet.set(at[i].x + k, at[i].y + j, ((k / 8 + j / 8) % 2) ? rgb(0x5a5668) : rgb(0x6a6678));
        sheet.blit(p, at[i].x, at[i].y);
        // The name's canvas is as wide as the space reserved in the first pass, so a long name is
        // cut off before it reaches its neighbour.
        Canvas text(std::max(p.width(), 60), label);
        text.text(tiles[i].name, 0, 0, "DejaVu Sans Condensed", 9, pal::G6);
        sheet.blit(text, at[i].x, at[i].y + p.height());
    }
    return sheet;
}

// Sample characters stacked the way the portrait is composed: body, legs, head, head piece,
// hair, arm.
Canvas portraitSheet() {
    // Each row names the six layers in stacking order, and an empty string leaves that place out,
    // as with a helmet that replaces the hair. Order matters, since a later layer covers the
    // earlier ones.
    const std::vector<std::vector<std::string>> people = {
        {"MALE_BODY", "MALE_LEGS", "MALE_HEAD_1", "", "MALE_HAIR_1_0", "MALE_HAND"},
        {"FEMALE_BODY", "FEMALE_LEGS", "FEMALE_HEAD_0", "", "FEMALE_HAIR_0_2", "FEMALE_HAND"},
        {"MALE_ARMOR_BODY_1079", "MALE_ARMOR_LEGS_1084", "MALE_HEAD_2", "MALE_ARMOR_HEAD_1074", "", "MALE_ARMOR_HAND_1079"},
        {"FEMALE_ARMOR_BODY_1080", "FEMALE_ARMOR_LEGS_1085", "FEMALE_HEAD_3", "FEMALE_ARMOR_HEAD_1075", "", "FEMALE_ARMOR_HAND_1080"},
        {"MALE_ARMOR_BODY_1184", "MALE_ARMOR_LEGS_1185", "MALE_HEAD_4", "MALE_ARMOR_HEAD_1183", "", "MALE_ARMOR_HAND_1184"},
        {"FEMALE_BODY", "FEMALE_LEGS", "FEMALE_HEAD_1", "", "FEMALE_HAIR_3_3", "FEMALE_HAND"},
        {"MALE_ARMOR_BODY_1222", "MALE_ARMOR_LEGS_1223", "MALE_HEAD_0", "MALE_ARMOR_HEAD_1221", "", "MALE_ARMOR_HAND_1222"},
        {"FEMALE_ARMOR_BODY_1114", "FEMALE_ARMOR_LEGS_1115", "FEMALE_HEAD_2", "FEMALE_ARMOR_HEAD_1113", "FEMALE_HAIR_4_1", "FEMALE_ARMOR_HAND_1114"},
        {"MALE_BODY", "MALE_LEGS", "MALE_HEAD_3", "", "MALE_HAIR_4_3", "MALE_HAND"},
        {"FEMALE_ARMOR_BODY_1239", "FEMALE_ARMOR_LEGS_1240", "FEMALE_HEAD_4", "FEMALE_ARMOR_HEAD_1238", "", "FEMALE_ARMOR_HAND_1239"},
    };
    Canvas sheet(200 * int(people.size()), 300);
    sheet.fill(rgb(0x5a5668));
    for (size_t i = 0; i < people.size(); ++i)
        for (const auto& layer : people[i]) {
            if (layer.empty()) continue;
            // The table holds short names; the catalogue is searched with the ending added, so
            // "MALE_HEAD_1" looks for "MALE_HEAD_1_CLASS".
            const ImageEntry* entry = findImageEntry(layer + "_CLASS");
            if (!entry) throw std::runtime_error("no layer " + layer);
            // All the layers of a character are placed at the same corner of a column 200 wide.
            // They line up because each picture carries its own offset within the shared frame.
            sheet.blit(drawEntry(*entry), int(i) * 200, 0);
        }
    return sheet;
}

// One line per entry with tabs between the fields, in the order of the header line. A change to
// the columns has to be made in both places.
std::string manifestText() {
    std::string out = "resource\tcontainer\tfamily\tsize\tframes\tfixed\tfacts\n";
    for (const auto& s : imageManifest()) {
        out += s.resource + "\t" + s.container + "\t" + imageFamilyName(s.family) + "\t" +
               std::to_string(s.pictureWidth()) + "x" + std::to_string(s.pictureHeight()) + "\t" +
               std::to_string(s.frames) + "\t" + (s.fixedSize ? "yes" : "no") + "\t" +
               s.facts + "\n";
    }
    return out;
}

}  // namespace

// The sprites of one atlas into a folder, when that is all that was asked.
int writeAtlasOnly(int argc, char** argv) {
    // Returns -1 when the arguments are not for this function, and main then parses them itself.
    // Otherwise the result is the exit code: 0 when done, 1 when drawing or writing failed.
    std::string flag = argc > 1 ? argv[1] : "";
    // These flags take exactly one path and can't be combined with other options. Only
    // --creature-sheet accepts a fourth argument, the text to filter by.
    if (argc != 3 && !(argc == 4 && flag == "--creature-sheet")) return -1;
    std::vector<NamedPicture> pictures;
    try {
        if (flag == "--earth-sky") pictures = drawEarthSky();
        else if (flag == "--fly-ship") pictures = drawFlyShips();
        else if (flag == "--player") pictures = drawPlayerAtlas();
        else if (flag == "--earth-mobs") pictures = drawCreatureAtlas("EARTH_MOBS");
        else if (flag == "--general-mobs") pictures = drawCreatureAtlas("GENERAL_MOBS");
        else if (flag == "--earth-unique-mobs") pictures = drawCreatureAtlas("EARTH_UNIQUE_MOBS");
        else if (flag == "--npc") pictures = drawCreatureAtlas("NPC");
        else if (flag == "--creature-sheet") {
            pictures = drawCreatureAtlas("EARTH_MOBS");
            for (auto& p : drawCreatureAtlas("GENERAL_MOBS")) pictures.push_back(std::move(p));
            for (auto& p : drawCreatureAtlas("NPC")) pictures.push_back(std::move(p));
            // a glowing layer is shown over its body, as the game draws it
            std::map<std::string, const Canvas*> byName;
            // The map points into pictures, so that vector must not grow or lose elements until
            // the layers below are composed.
            for (const auto& p : pictures) byName[p.name] = &p.picture;
            // Composed frames are gathered apart first, so each one is built from the layers as
            // they were drawn and not from a frame already replaced.
            std::vector<NamedPicture> lit;
            // The bosses' atlas reuses the families' names and stays out of this sheet.
            for (const CreatureStrip& s : CREATURE_STRIPS)
                for (int f = 0; s.atlas != EARTH_UNIQUE_MOBS && !s.over.empty() && f < s.frames; ++f) {
                    // Pictures are named by strip prefix and frame number, and a layer is paired
                    // with the body frame of the same number. A missing name makes at() throw,
                    // which ends the run with exit code 1.
                    const std::string n = "_" + std::to_string(f);
                    Canvas both = *byName.at(std::string(s.over) + n);
                    both.blit(*byName.at(std::string(s.prefix) + n), 0, 0);
                    lit.push_back({std::string(s.prefix) + n, both});
                }
            // The composed frame takes the place of the glowing layer's own picture, while the
            // body's picture stays as drawn.
            for (auto& l : lit)
                for (auto& p : pictures)
                    if (p.name == l.name) p.picture = l.picture;
            // Filtering has to wait until the layers are composed: a text that matches only the
            // glowing layer would otherwise remove the body it needs.
            if (argc == 4)
                std::erase_if(pictures, [&](const NamedPicture& p) { return p.name.find(argv[3]) == std::string::npos; });
            for (auto& p : pictures) p.picture = p.picture.scaled(2);
            // Here the argument is a file, so this branch returns before the code below would
            // create a folder of that name.
            writeFile(argv[2], platform::encodePng(tilesContactSheet(pictures).image()));
            return 0;
        } else
            return -1;
        // Reached only after all the pictures have been drawn, so a failed drawing leaves no new
        // folder behind.
        std::filesystem::create_directories(argv[2]);
        for (const auto& p : pictures)
            writeFile(std::filesystem::path(argv[2]) / (p.name + ".png"), platform::encodePng(p.picture.image()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "imagegen: %s\n", e.what());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    if (int done = writeAtlasOnly(argc, argv); done >= 0) return done;
    // An empty string means the option wasn't given. Several outputs may be asked for in one run,
    // and they are handled further down in a fixed order, whatever their order on the command
    // line.
    std::string outDir, sheetPath, filter, manifestPath, portraitPath, tilesDir, tilesSheet, itemsDir, playerSheet;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop doesn't read the value as
        // an option. An option at the very end has nothing to take and throws.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--out") outDir = value();
            else if (a == "--contact-sheet") sheetPath = value();
            else if (a == "--filter") filter = value();
            else if (a == "--manifest") manifestPath = value();
            else if (a == "--portraits") portraitPath = value();
            else if (a == "--tiles") tilesDir = value();
            else if (a == "--tiles-sheet") tilesSheet = value();
            else if (a == "--items") itemsDir = value();
            else if (a == "--player-sheet") playerSheet = value();
            else throw std::runtime_error("unknown argument " + a);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "imagegen: %s\n", e.what());
            // Exit code 2 stands for a wrong command line, 1 for a failure while drawing or
            // writing.
            return 2;
        }
    }
    // --filter is left out of this test on purpose of its role: alone it names no output, so it
    // leads to the usage text.
    if (outDir.empty() && sheetPath.empty() && manifestPath.empty() && portraitPath.empty() && tilesDir.empty() &&
        tilesSheet.empty() && itemsDir.empty() && playerSheet.empty()) {
        std::fprintf(stderr,
                     "usage: imagegen [--out DIR] [--contact-sheet FILE [--filter TEXT]] [--manifest FILE] [--portraits FILE]"
                     " [--tiles DIR] [--tiles-sheet FILE] [--items DIR] [--player-sheet FILE]\n");
        return 2;
    }
    try {
        if (!playerSheet.empty()) {
            // With this sheet the word "people" selects the composed characters and is not used as
            // a name filter.
            if (filter == "people") {
                Canvas people = drawPlayerPeople();
                writeFile(playerSheet, platform::encodePng(people.image()));
                // and enlarged three times, ten frames by four people to a picture
                std::string stem = playerSheet.substr(0, playerSheet.size() - 4);
                // Each piece is 500 x 320, which at ten frames by four people makes 50 x 80 for a
                // frame. The number n runs on from one band to the next, so no file name repeats.
                for (int y = 0, n = 0; y < people.height(); y += 320)
                    for (int x = 0; x < people.width(); x += 500, ++n)
                        writeFile(stem + "_x3_" + std::to_string(n) + ".png",
                                  platform::encodePng(people.region(x, y, 500, 320).scaled(3).image()));
            } else {
                std::vector<NamedPicture> frames = drawPlayerAtlas();
                if (!filter.empty())
                    std::erase_if(frames, [&](const NamedPicture& f) { return f.name.find(filter) == std::string::npos; });
                for (auto& f : frames) f.picture = f.picture.scaled(2);
                writeFile(playerSheet, platform::encodePng(tilesContactSheet(frames).image()));
            }
            // Each early block ends the run when nothing later was asked for, which spares drawing
            // the whole catalogue. A new output has to be added to these tests, or it would be
            // skipped when combined with an earlier one.
            if (outDir.empty() && sheetPath.empty() && manifestPath.empty() && portraitPath.empty() && tilesDir.empty() &&
                tilesSheet.empty() && itemsDir.empty())
                return 0;
        }
        if (!itemsDir.empty()) {
            std::filesystem::create_directories(itemsDir);
            for (const auto& item : drawItemsAtlas())
                writeFile(std::filesystem::path(itemsDir) / (item.name + ".png"), platform::encodePng(item.picture.image()));
            if (outDir.empty() && sheetPath.empty() && manifestPath.empty() && portraitPath.empty() && tilesDir.empty() &&
                tilesSheet.empty())
                return 0;
        }
        // The folder and the sheet share one drawing of the tiles.
        if (!tilesDir.empty() || !tilesSheet.empty()) {
            std::vector<NamedPicture> tiles = drawTiles();
            // The filter counts only when the sheet is wanted. With --tiles alone all tiles are
            // written; with both options the folder too receives just the matching ones.
            if (!filter.empty() && !tilesSheet.empty())
                std::erase_if(tiles, [&](const NamedPicture& t) { return t.name.find(filter) == std::string::npos; });
            if (!tilesDir.empty()) {
                std::filesystem::create_directories(tilesDir);
                for (const auto& t : tiles)
                    writeFile(std::filesystem::path(tilesDir) / (t.name + ".png"), platform::encodePng(t.picture.image()));
            }
            if (!tilesSheet.empty()) writeFile(tilesSheet, platform::encodePng(tilesContactSheet(tiles).image()));
            if (outDir.empty() && sheetPath.empty() && manifestPath.empty() && portraitPath.empty()) return 0;
        }
        if (!manifestPath.empty()) {
            std::string text = manifestText();
            writeFile(manifestPath, std::vector<uint8_t>(text.begin(), text.end()));
        }
        if (!portraitPath.empty()) writeFile(portraitPath, platform::encodePng(portraitSheet().image()));
        // The manifest and the portraits need no catalogue drawing, so the run can end here; what
        // follows serves --out and --contact-sheet.
        if (outDir.empty() && sheetPath.empty()) return 0;

        // Pointers into the catalogue's own list, which must stay in place until the end of the
        // run. The filter narrows the files of --out as well as the sheet, and an entry stays if
        // either its resource or its family name contains the text.
        std::vector<const ImageEntry*> entries;
        for (const auto& s : imageManifest())
            if (filter.empty() || s.resource.find(filter) != std::string::npos ||
                std::string(imageFamilyName(s.family)).find(filter) != std::string::npos)
                entries.push_back(&s);
        std::vector<Drawn> drawn = drawAll(entries);
        int failures = 0;
        for (size_t i = 0; i < entries.size(); ++i)
            if (!drawn[i].error.empty()) {
                std::fprintf(stderr, "imagegen: %s: %s\n", entries[i]->resource.c_str(), drawn[i].error.c_str());
                ++failures;
            }
        // Must come before the duplicate search: failed entries all have empty images and would be
        // reported as identical to each other.
        if (failures) return 1;
        auto same = duplicates(entries, drawn);
        for (auto& d : same) std::fprintf(stderr, "imagegen: identical pictures: %s\n", d.c_str());
        // Nothing of the catalogue has been written up to this point, so a failed or repeated
        // picture leaves the existing images untouched.
        if (!same.empty()) return 1;

        if (!outDir.empty()) {
            std::filesystem::path dir = std::filesystem::path(outDir) / "images";
            std::filesystem::create_directories(dir);
            // Compressing is spread over parallelEach with one slot per picture, as in drawAll;
            // the files are then written one after another in catalogue order.
            std::vector<std::vector<uint8_t>> encoded(entries.size());
            parallelEach(entries.size(), [&](size_t i) { encoded[i] = platform::encodePng(drawn[i].image); });
            for (size_t i = 0; i < entries.size(); ++i) writeFile(dir / (entries[i]->resource + ".png"), encoded[i]);
        }
        if (!sheetPath.empty()) writeFile(sheetPath, platform::encodePng(contactSheet(entries, drawn).image()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "imagegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
