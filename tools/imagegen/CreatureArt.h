#pragma once
// The creatures' frame strips, by family, and the pieces their drawings share.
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

void addZombieStrips(std::vector<NamedPicture>& out);
void addWaterCreatureStrips(std::vector<NamedPicture>& out);
void addAnimalStrips(std::vector<NamedPicture>& out);
void addSpiderStrips(std::vector<NamedPicture>& out);
void addGnomeStrips(std::vector<NamedPicture>& out);
void addFireRobotStrips(std::vector<NamedPicture>& out);
void addFireWormStrips(std::vector<NamedPicture>& out);
void addSkeletonStrips(std::vector<NamedPicture>& out);
void addFireBlobStrips(std::vector<NamedPicture>& out);
void addGolemStrips(std::vector<NamedPicture>& out);
void addCoyoteStrips(std::vector<NamedPicture>& out);

}  // namespace tessaly::imagegen
