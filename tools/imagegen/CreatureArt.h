#pragma once
// The creatures' frame strips, by family, and the pieces their drawings share.
#include <functional>
#include <string>
#include <vector>

#include "Art.h"
#include "ArtChecks.h"

namespace tessaly::imagegen {

// The smallest box round what is drawn.
Box contentBox(const Canvas& c);
// The picture cut to what is drawn: a death part's own size.
Canvas trimmed(const Canvas& c);
// Light from the top left and the dark outline round the silhouette: the finish of a body frame.
void finishBody(Canvas& c);
// A death part cut from a finished picture, the cut outlined as well.
Canvas piece(const Canvas& whole, int x, int y, int w, int h);
// The pieces as the frames of the strip `prefix`.
void addParts(std::vector<NamedPicture>& out, const std::string& prefix, const std::vector<Canvas>& pieces);
// Where frame `frame` of `frames` lies in one cycle, in radians.
double phaseOf(int frame, int frames);
// A piece finished on its own and laid over the picture, so that it keeps its own outline.
void overlay(Canvas& c, Canvas piece);

// A state's strip: its name after the creature's prefix, and its frame count.
struct StripState {
    std::string name;
    int frames;
};
// Draws frame `frame` of the state numbered `state`: the body, and into `glow` what glows.
using DrawFrame = std::function<void(int state, int frame, Canvas& body, Canvas& glow)>;
// Every state's strip, prefix_<name>_0 onward, in frames of w x h; with `glowStrip`, which names
// the glowing strip of a state's name, the glow of each frame as well.
void addStates(std::vector<NamedPicture>& out, const std::string& prefix, const std::vector<StripState>& states, int w,
               int h, const DrawFrame& draw, const std::function<std::string(const std::string&)>& glowStrip = {});

void addZombieStrips(std::vector<NamedPicture>& out);
void addWaterCreatureStrips(std::vector<NamedPicture>& out);
void addAnimalStrips(std::vector<NamedPicture>& out);
void addSpiderStrips(std::vector<NamedPicture>& out);
void addGnomeStrips(std::vector<NamedPicture>& out);
// The gnome chief's, in the bosses' atlas.
void addGnomeChiefStrips(std::vector<NamedPicture>& out);
void addDemonStrips(std::vector<NamedPicture>& out);
void addFireRobotStrips(std::vector<NamedPicture>& out);
void addFireWormStrips(std::vector<NamedPicture>& out);
void addSkeletonStrips(std::vector<NamedPicture>& out);
void addFireBlobStrips(std::vector<NamedPicture>& out);
void addGolemStrips(std::vector<NamedPicture>& out);
void addCoyoteStrips(std::vector<NamedPicture>& out);
void addUfoStrips(std::vector<NamedPicture>& out);
// The bosses of the "earth_unique_mobs" atlas, whose names may repeat other atlases' strips.
void addZombieBossStrips(std::vector<NamedPicture>& out);
void addStoneBossStrips(std::vector<NamedPicture>& out);
void addStoneGolemBossStrips(std::vector<NamedPicture>& out);
void addGuardDogStrips(std::vector<NamedPicture>& out);
void addMechGolemStrips(std::vector<NamedPicture>& out);
void addNpcStrips(std::vector<NamedPicture>& out);

}  // namespace tessaly::imagegen
