// The creature atlases: every family's strips drawn, each strip held to the creature table.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "CreatureArt.h"
#include "CreatureStrips.h"

namespace tessaly::imagegen {

Box contentBox(const Canvas& c) {
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // With nothing drawn x1 is still -1, and a 1 x 1 box at the corner stands in, so trimmed never
    // asks for an empty region.
    if (x1 < 0) return {0, 0, 1, 1};
    // The corners found are inclusive, hence the + 1: pixels from x 3 to x 7 make a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas trimmed(const Canvas& c) {
    const Box b = contentBox(c);
    return c.region(b.x, b.y, b.w, b.h);
}

void finishBody(Canvas& c) {
    // Shading comes before the outline, so the outline's pixels are not themselves shaded.
    c.shade(0.22, 0.22);
    c.outline();
}

Canvas piece(const Canvas& whole, int x, int y, int w, int h) {
    // One spare pixel on each side gives the outline room where the cut runs through the body;
    // trimmed then takes off what stayed empty.
    Canvas cut(w + 2, h + 2);
    cut.blit(whole.region(x, y, w, h), 1, 1);
    cut.outline();
    return trimmed(cut);
}

void addParts(std::vector<NamedPicture>& out, const std::string& prefix, const std::vector<Canvas>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) out.push_back({prefix + "_" + std::to_string(i), pieces[i]});
}

double phaseOf(int frame, int frames) { return frame * 2 * 3.14159265358979323846 / frames; }

// The piece is taken by value, so finishing it leaves a caller's copy alone. It is laid at the
// origin and must be drawn in the picture's own coordinates.
void overlay(Canvas& c, Canvas piece) {
    finishBody(piece);
    c.blit(piece, 0, 0);
}

void addStates(std::vector<NamedPicture>& out, const std::string& prefix, const std::vector<StripState>& states, int w,
               int h, const DrawFrame& draw, const std::function<std::string(const std::string&)>& glowStrip) {
    for (size_t s = 0; s < states.size(); ++s)
        for (int f = 0; f < states[s].frames; ++f) {
            Canvas body(w, h), glow(w, h);
            draw(int(s), f, body, glow);
            const std::string n = "_" + std::to_string(f);
            out.push_back({prefix + "_" + states[s].name + n, std::move(body)});
            // Body and glow frames alternate in the list, but each strip's own frames still rise
            // from 0, which is the order drawCreatureAtlas checks. Without a glowStrip the glow
            // canvas is dropped.
            if (glowStrip) out.push_back({glowStrip(states[s].name) + n, std::move(glow)});
        }
}

namespace {

// The frame number of a picture of the strip: "zombie_idle_3" of "zombie_idle" is 3.
int frameOf(const std::string& name, std::string_view prefix) {
    if (name.size() <= prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0 || name[prefix.size()] != '_')
        return -1;
    const std::string rest = name.substr(prefix.size() + 1);
    // Digits alone may follow the prefix, so "fire_zombie_idle_light_2" is no frame of
    // "fire_zombie_idle": its rest is "light_2".
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return -1;
    return std::stoi(rest);
}

}  // namespace

std::vector<NamedPicture> drawCreatureAtlas(const std::string& atlas) {
    std::vector<NamedPicture> all;
    // The bosses' atlas reuses the families' names for its own, larger strips.
    if (atlas == EARTH_UNIQUE_MOBS) {
        addSpiderStrips(all);
        addZombieBossStrips(all);
        addStoneBossStrips(all);
        addStoneGolemBossStrips(all);
        addGnomeChiefStrips(all);
    } else {
        addZombieStrips(all);
        addWaterCreatureStrips(all);
        addAnimalStrips(all);
        addSpiderStrips(all);
        addGnomeStrips(all);
        addDemonStrips(all);
        addFireRobotStrips(all);
        addFireWormStrips(all);
        addSkeletonStrips(all);
        addFireBlobStrips(all);
        addGolemStrips(all);
        addCoyoteStrips(all);
        addUfoStrips(all);
        addGuardDogStrips(all);
        addMechGolemStrips(all);
        addNpcStrips(all);
    }

    std::vector<NamedPicture> out;
    // The keys view the table's prefixes, not the pictures' names, so they stay valid when a
    // picture is moved away.
    std::map<std::string_view, std::vector<Canvas>> strips;
    std::string faults;
    for (NamedPicture& p : all) {
        const CreatureStrip* owner = nullptr;
        int frame = -1;
        for (const CreatureStrip& s : CREATURE_STRIPS)
            if (int n = s.frames == 0 ? (p.name == s.prefix ? 0 : -1) : frameOf(p.name, s.prefix);
                n >= 0 && !(owner && owner->atlas == atlas))
                owner = &s, frame = n;
        if (!owner) {
            faults += p.name + ": drawn but in no strip of the creature table\n";
            continue;
        }
        // A picture owned by another atlas is no fault, since one list of drawing calls serves
        // several atlases.
        if (owner->atlas != atlas) continue;
        auto& frames = strips[owner->prefix];
        // The number must equal the count gathered so far, which catches gaps, repeats and swaps:
        // frames 0 then 2 fail, as 2 is not 1.
        if (frame != int(frames.size())) faults += p.name + ": drawn out of order\n";
        // The picture is copied here because the next line moves it into the result.
        frames.push_back(p.picture);
        out.push_back(std::move(p));
    }
    // This walks the table rather than the pictures, so a strip nobody drew is checked too, as an
    // empty list.
    for (const CreatureStrip& s : CREATURE_STRIPS) {
        if (s.atlas != atlas) continue;
        if (!s.over.empty()) {
            auto body = std::find_if(CREATURE_STRIPS.begin(), CREATURE_STRIPS.end(),
                                     [&](const CreatureStrip& b) { return b.prefix == s.over && b.atlas == s.atlas; });
            if (body == CREATURE_STRIPS.end() || body->frames != s.frames)
                faults += std::string(s.prefix) + ": not as many frames as the body it lies on\n";
        }
        // A single picture has 0 frames in the table but counts as one here. A layer passes 0 as
        // its glowFrom, so its glow starts at the first frame.
        const std::string fault = stripFault(s.prefix, strips[s.prefix], std::max(1, s.frames), s.width, s.height, s.over.empty() ? s.glowFrom : 0);
        if (!fault.empty()) faults += fault + "\n";
    }
    // Faults are gathered to the end, so one run reports them all and no partial atlas is
    // returned.
    if (!faults.empty()) throw std::runtime_error("creature strips:\n" + faults);
    return out;
}

}  // namespace tessaly::imagegen
