/*
 * Puts the planet together and runs it: pictures, sounds, sky layers, clouds, the glowing core,
 * and the spawn point and walls. Atlases may be decoded ahead, with readyToInit telling when init
 * can take them; init then builds the layers, and dispose gives back what it made. In each step
 * update advances the clock, which refreshes the shared sky state, and then moves the sound,
 * clouds and core. Drawing the background reads that state and works from the far sky to the near
 * clouds, leaving out rows that something nearer covers.
 */
#include "worlds/earth/EarthWorld.h"

#include <cmath>
#include <exception>

#include "KazruScreen.h"
#include "assets/Atlases.h"
#include "assets/Sounds.h"
#include "graphics/AtlasDecoding.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"
#include "platform/ByteBuffer.h"
#include "sounds/SoundManager.h"
#include "worlds/generators/EarthWorldGenerator.h"
#include "lighting/effect/LightEffects.h"
#include "lighting/LightManager.h"
#include "worlds/Background.h"
#include "worlds/FlyShip.h"
#include "worlds/Stars.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/Cloud.h"
#include "worlds/earth/atmo_effects/AtmoEffects.h"

namespace tessaly {

namespace {

// These names are the keys under which init creates the atlases, looks up frames and dispose
// removes them.
constexpr const char* SKY_ATLAS = "earth_sky";
constexpr const char* MOBS_ATLAS = "earth_mobs";
constexpr const char* UNIQUE_MOBS_ATLAS = "earth_unique_mobs";

constexpr int NATURAL_RADIUS = 8;
constexpr int CORE_RADIUS = 15;
constexpr uint32_t CORE_COLOR = 0xFFCF77;
constexpr int CORE_FRAME_MS = 50;

// The row used for the fly ship and, when no ground is found, for the player.
constexpr int SPAWN_ROW = 14;
constexpr int SPAWN_SCAN_ROWS = 100;
// The generator's wall bands.
constexpr int BEDROCK_1_FROM = 400;
constexpr int BEDROCK_2_FROM = 220;

constexpr int CLOUDS_PER_LAYER = 10;
constexpr double NIGHT_SKY_SCALE = 0.75;

// The heights are in pixels and go to Cloud's setters along with the ranges for scale and speed.
struct CloudLayer {
    int top, bottom;
    double smallest, largest, slowest, fastest, alpha, parallax;
};
// The far layer is smaller, slower, fainter and scrolls less than the near one, which gives the
// sky its depth.
constexpr CloudLayer FAR_CLOUDS{9 * 32, 15 * 32, 0.4, 0.6, 0.14, 0.18, 0.4, 0.1};
constexpr CloudLayer NEAR_CLOUDS{8 * 32, 17 * 32, 0.8, 1, 0.24, 0.32, 0.7, 0.2};

// A background strip: its scroll factor, its top in pixels, and whether it is filled downwards.
struct Strip {
    double parallax, top;
    bool fillDown;
};
// Listed from back to front. The index also picks the strip's frame in the "background" pictures,
// so the order has to match the atlas.
constexpr Strip STRIPS[] = {
    {0.16, (12 + 3) * 32, false}, {0.2, (17.5 + 3) * 32, false}, {0.24, (18 + 3) * 32, false}, {0.24, (32 + 3) * 32, true}};

// One tile more than fits, because the row starts at a tile boundary left of the view's edge. A
// width of 1280 gives 10 + 1 = 11 tiles.
int coreTilesFor(int width) { return int(std::ceil(width / 128.0)) + 1; }

}  // namespace

EarthWorld::EarthWorld() {
    CORE_TILES = coreTilesFor(KazruScreen::WIDTH);
    generator = std::make_unique<EarthWorldGenerator>(*this);
    generator->init();
}

EarthWorld::~EarthWorld() = default;

namespace {
// The order matters: decodeAtlasesAhead hands the pictures over in this order, and init matches
// the results to the names by index.
const AtlasFiles PLANET_ATLASES[] = {
    {MOBS_ATLAS, Atlases::EARTH_MOBS, Atlases::EARTH_MOBS_XML},
    {UNIQUE_MOBS_ATLAS, Atlases::EARTH_UNIQUE_MOBS, Atlases::EARTH_UNIQUE_MOBS_XML},
    {SKY_ATLAS, Atlases::EARTH_SKY, Atlases::EARTH_SKY_XML},
};
}  // namespace

// Passes pointers into the table above, which lasts as long as the program, so the decoding can go
// on after this returns.
void EarthWorld::decodeAtlasesAhead() {
    std::vector<const ImageResource*> pictures;
    for (const AtlasFiles& atlas : PLANET_ATLASES) pictures.push_back(&atlas.image);
    _decodingAtlases = std::make_unique<AtlasDecoding>(std::move(pictures));
}

// Also true when nothing was asked to be decoded ahead; init then does that work itself.
bool EarthWorld::readyToInit() const { return !_decodingAtlases || _decodingAtlases->ready(); }

// Stretches the gradient by changing the texture's own size, as renderBackground draws it without
// giving one. Whatever needs the picture's original height has to read it before this.
void EarthWorld::UpdateResolution() {
    CORE_TILES = coreTilesFor(KazruScreen::WIDTH);
    if (_skyTexture) {
        _skyTexture->width = KazruScreen::WIDTH;
        _skyTexture->height = KazruScreen::HEIGHT;
    }
}

// A new world starts at 08:00. The time is set before the base class creates the rest.
void EarthWorld::create() {
    setGameTime(8, 0);
    World::create();
}

void EarthWorld::init() {
    if (lighting) {
        lighting->naturalRadius = NATURAL_RADIUS;
        lighting->naturalLightness = 1;
        lighting->coreRadius = CORE_RADIUS;
        lighting->coreColor = CORE_COLOR;
        lighting->coreLightness = 1;
    }
    _coreLightEffect = std::make_unique<FireLightEffect>(0, 0, 1);
    flyShip = std::make_unique<FlyShip>();
    smallFlyShip = std::make_unique<SmallFlyShip>();
    // Set before the atlases, whose creation can throw, so that dispose also cleans up after an
    // init that stopped half-way.
    _initialised = true;
    if (atlases) {
        // Decoded ahead when asked for, else here.
        std::vector<AtlasDecoding::Picture> decoded;
        // The exchange empties the member, so the decoder is released once its pictures are taken
        // and readyToInit stays true.
        if (_decodingAtlases) decoded = std::exchange(_decodingAtlases, nullptr)->take();
        for (size_t i = 0; i < std::size(PLANET_ATLASES); ++i) {
            const AtlasFiles& atlas = PLANET_ATLASES[i];
            if (i < decoded.size()) {
                // An error kept from decoding ahead comes out here, in the thread that runs init,
                // before a broken picture can become an atlas.
                if (decoded[i].unread) std::rethrow_exception(decoded[i].unread);
                atlases->createAtlas(atlas.name, std::move(decoded[i].encoded), atlas.descriptor.text(),
                                     std::move(decoded[i].pixels));
            } else {
                atlases->createAtlas(atlas.name, atlas.image.encoded(), atlas.descriptor.text());
            }
            // Noted after the atlas was created, so a name whose creation threw is not on
            // dispose's list.
            _createdAtlases.push_back(atlas.name);
        }
    }
    loadSkyPictures();

    _stars = std::make_unique<Stars>(atlases ? atlases->getFrames("star", SKY_ATLAS) : nullptr);
    _stars->createEarthStars();

    _backgroundTextures = atlases ? atlases->getFrames("background", SKY_ATLAS) : nullptr;
    for (size_t i = 0; i < std::size(STRIPS); ++i) {
        // A missing frame gives a strip with a null texture instead of no strip, which keeps the
        // indices in line with STRIPS.
        const Texture2D* texture =
            _backgroundTextures && i < _backgroundTextures->size() ? (*_backgroundTextures)[i].get() : nullptr;
        _backgrounds.push_back(std::make_unique<Background>(STRIPS[i].parallax, STRIPS[i].top, texture, STRIPS[i].fillDown));
    }

    auto cloudTextures = atlases ? atlases->getFrames("cloud", SKY_ATLAS) : nullptr;
    // Two separate lists, because the far clouds are drawn behind the strips and the near ones in
    // front of them.
    for (auto [layer, list] : {std::pair{&FAR_CLOUDS, &_backClouds}, std::pair{&NEAR_CLOUDS, &_clouds}})
        for (int i = 0; i < CLOUDS_PER_LAYER; ++i) {
            auto cloud = std::make_unique<Cloud>(cloudTextures);
            cloud->setPosition(layer->top, layer->bottom)
                .setScale(layer->smallest, layer->largest)
                .setSpeed(layer->slowest, layer->fastest)
                .setAlpha(layer->alpha)
                .setParallax(layer->parallax);
            // After the setters, since it draws the size, speed and height from the ranges they
            // store.
            cloud->reset();
            list->push_back(std::move(cloud));
        }

    _coreTextures = atlases ? atlases->getFrames("core", SKY_ATLAS) : nullptr;
    _coreAnimation = SimpleAnimation(CORE_FRAME_MS, _coreTextures ? int(_coreTextures->size()) : 0);

    for (auto& effect : createEarthAtmoEffects()) _atmoEffects.push_back(std::move(effect));

    // Adds all seven loops or none; updateAmbientSound relies on that when it tests just the
    // first.
    if (sounds) {
        _daySoundEffect = sounds->addEffect(Sounds::DAY_LOOP);
        _nightSoundEffect = sounds->addEffect(Sounds::NIGHT_LOOP);
        _caveSoundEffect = sounds->addEffect(Sounds::CAVE_LOOP);
        _deepCaveSoundEffect = sounds->addEffect(Sounds::DEEP_CAVE_LOOP);
        _dayMusicSoundEffect = sounds->addEffect(Sounds::KAZRU2_DAY_MX);
        _nightMusicSoundEffect = sounds->addEffect(Sounds::KAZRU2_NIGHT_MX);
        _caveMusicSoundEffect = sounds->addEffect(Sounds::KAZRU2_CAVE_MX);
    }

    // The same limits as in updateCalls. The call for the present half of the day counts as
    // already made, so a world entered at noon stays quiet until 22:00.
    const bool daytime = gameTime > 330000 && gameTime < 1320000;
    _cockSoundNeedPlay = !daytime;
    _wolfSoundNeedPlay = daytime;

    World::init();
}

// Fetches the single sky pictures and what is worked out from them. Without atlases the pointers
// stay as they are, and the drawing tests them one by one.
void EarthWorld::loadSkyPictures() {
    if (!atlases) return;
    TextureAtlas* atlas = atlases->getAtlas(SKY_ATLAS);
    _skyTexture = atlas->texture("sky");
    _nightSkyTexture = atlas->texture("night_sky");
    _sunTexture = atlas->texture("sun");
    _moonTexture = atlas->texture("moon");
    _planetDayTexture = atlas->texture("planet_day");
    _planetNightTexture = atlas->texture("planet_night");
    _planetMaskTexture = atlas->texture("planet_mask");
    // Sun and moon turn and scale about their middle, since the clock gives their places as
    // centres.
    if (_sunTexture) _sunOrigin = {_sunTexture->width * 0.5, _sunTexture->height * 0.5};
    if (_moonTexture) _moonOrigin = {_moonTexture->width * 0.5, _moonTexture->height * 0.5};
    _skyOpaque = _skyTexture && atlas->opaqueWhenDrawn(*_skyTexture);
    _nightSkyOpaque = _nightSkyTexture && atlas->opaqueWhenDrawn(*_nightSkyTexture);
    // The fractions tell the clock where on the gradient the mask lies. With a sky 1000 high and a
    // mask 300 high at 200, they are 0.2 and 0.5. The test also keeps the division from a height
    // of 0.
    if (_skyTexture && _skyTexture->height > 0 && _planetMaskTexture) {
        // Taken from the picture's own height, before it is stretched over the view.
        _sky.planetMaskTopProgress = _planetPosition.y / _skyTexture->height;
        _sky.planetMaskBottomProgress = (_planetPosition.y + _planetMaskTexture->height) / _skyTexture->height;
    }
    // Has to come last here, because it overwrites the height just used.
    UpdateResolution();
}

// The flag makes a second call, or one before init, do nothing.
void EarthWorld::dispose() {
    if (!_initialised) return;
    _initialised = false;
    // Only what this world made: an init that failed half-way leaves the rest alone.
    if (atlases)
        for (const std::string& name : _createdAtlases) atlases->removeAtlas(name);
    _createdAtlases.clear();
    // Before the base class is disposed of, while the loops are still this world's to remove.
    disposeSounds();
    World::dispose();
}

void EarthWorld::prepareToGame() {
    // Passing 0 leaves the time alone but fills in the sky and the natural light, so the first
    // frame already fits the hour.
    updateGameTime(0);
    if (flyShip) flyShip->position = {tilesX * 0.5 * Tile::SIZE, SPAWN_ROW * double(Tile::SIZE)};
    World::prepareToGame();
}

// True once the view's lower edge reaches the top of the core, which fills the last CORE_SIZE
// pixels above borderY.
bool EarthWorld::coreInView() const {
    const int bottom = screen ? screen->endY : KazruScreen::HEIGHT;
    return bottom >= borderY - CORE_SIZE;
}

double EarthWorld::coreLightness() const { return _coreLightEffect ? _coreLightEffect->lightness : 1; }

// Scatters both layers over the present view, since reset without an argument picks a random
// place.
void EarthWorld::resetClouds() {
    for (auto& cloud : _backClouds) cloud->reset();
    for (auto& cloud : _clouds) cloud->reset();
}

// The calls are checked first and so go by the time of the step before. The clock comes ahead of
// the ambient sound, whose volumes then use the new time. The base class updates last.
void EarthWorld::update(int ms) {
    updateCalls();
    updateGameTime(ms);
    updateAmbientSound();
    if (flyShip && flyShip->active) flyShip->update(ms);
    if (_stars) _stars->update(ms);
    for (auto& strip : _backgrounds) strip->update(ms);

    const int viewX = screen ? screen->x : 0;
    // After a jump of a whole view or more the old places mean little: at parallax 0.1 a jump of
    // 10000 pixels shifts the far clouds by 1000. New ones are scattered instead of leaving an
    // emptied sky.
    if (std::abs(viewX - _prevScreenX) >= KazruScreen::WIDTH) resetClouds();
    _prevScreenX = viewX;
    for (auto& cloud : _backClouds) cloud->update(ms);
    for (auto& cloud : _clouds) cloud->update(ms);

    // The animation and the flicker rest while the core is out of view, and the lighting keeps the
    // last value.
    if (_coreLightEffect && coreInView()) {
        _coreAnimation.update(ms);
        _coreLightEffect->update(ms);
        if (lighting) lighting->coreLightness = _coreLightEffect->lightness;
    }
    World::update(ms);
}

void EarthWorld::render(SpriteBatch& batch) {
    World::render(batch);
    // Also keeps the remainder below from dividing by an empty list's size.
    if (!_coreTextures || _coreTextures->empty() || !coreInView()) return;
    const Texture2D& frame = *(*_coreTextures)[size_t(_coreAnimation.currentFrame()) % _coreTextures->size()];
    const int viewX = screen ? screen->x : 0;
    const int viewY = screen ? screen->y : 0;
    // Rounds down to a tile boundary. With tiles of 128 and the view at 300 the first starts at
    // 256 and is drawn at -44, so the row covers the left edge and stays fixed to the world.
    const int first = viewX - (viewX % CORE_SIZE);
    const int top = borderY - CORE_SIZE;
    for (int i = 0; i < CORE_TILES; ++i) batch.draw(frame, float(first + i * CORE_SIZE - viewX), float(top - viewY));
}

// Draws from back to front: night sky, stars, gradient, sun, planet, moon, far clouds, strips,
// small ship, near clouds, fly ship. Before that it works out from front to back how much of each
// is covered, so the hidden rows are not drawn.
void EarthWorld::renderBackground(SpriteBatch& batch) {
    const EarthSky& s = _sky;
    const int t = gameTime;
    const double scale = KazruScreen::smartScale;
    // Each layer is drawn only above the rows that the ground, or the opaque part of a strip
    // drawn after it, covers down to the bottom of the view.
    int hidden = skyHiddenFrom;
    int hiddenBeforeStrip[std::size(STRIPS)] = {};
    // Goes from the nearest strip to the farthest, noting for each the row below which nearer
    // things cover it. The test comes before the decrement, so the unsigned index ends at 0
    // without wrapping into the body.
    for (size_t i = _backgrounds.size(); i-- > 0;) {
        if (i < std::size(STRIPS)) hiddenBeforeStrip[i] = hidden;
        // With economic drawing off the pair is empty, so no strip hides anything and just the
        // ground counts.
        const auto [top, bottom] = economicDrawing ? _backgrounds[i]->coveredRows() : std::pair{0, 0};
        // A strip counts if its opaque rows join the covered part without a gap. With 600 covered,
        // rows 400 to 650 move the limit up to 400, while rows 300 to 500 change nothing because
        // 500 to 600 stays open.
        if (top < bottom && top < hidden && bottom >= hidden) hidden = std::max(0, top);
    }
    // A limit at or below the view's bottom edge hides nothing, so the clip is lifted instead of
    // set.
    auto clipAbove = [&batch](int row) {
        if (row >= KazruScreen::HEIGHT)
            batch.setClip(std::nullopt);
        else
            batch.setClip(SpriteBatch::Clip{0, 0, float(KazruScreen::WIDTH), float(row)});
    };
    clipAbove(hidden);
    if (hidden > 0) {
        // The gradient covers the night sky and the stars wherever it is opaque itself.
        const bool skyOpaque = economicDrawing && _skyTexture && _skyOpaque && s.skyLeftTopAlpha >= 1 && s.skyRightTopAlpha >= 1 &&
                               s.skyLeftBottomAlpha >= 1 && s.skyRightBottomAlpha >= 1;
        // Opaque, the night sky is the first picture above the covered rows and, fixed to the
        // view, drawn alike while the view moves as long as the ground covers the same rows:
        // kept and put back, as the day's gradient is. Minified over the view it cost more than
        // the rest of the night's frame.
        const bool nightOpaque = economicDrawing && _nightSkyTexture && _nightSkyOpaque && s.nightSkyAlpha >= 1 &&
                                 !skyOpaque && gpuContext;
        // Taken before the night sky is drawn, because afterDrawing and dropPutBack need to know
        // where its drawing began.
        const SpriteBatch::Mark night = batch.mark();
        if (_nightSkyTexture && s.nightSkyAlpha > 0 && !skyOpaque)
            batch.drawEx(*_nightSkyTexture, 0, 0, float(scale * NIGHT_SKY_SCALE), float(scale * NIGHT_SKY_SCALE), 0, 0,
                         0, SpriteBatch::WHITE, float(s.nightSkyAlpha), 0,
                         nightOpaque ? SpriteBatch::OPAQUE_BLEND_MODE : SpriteBatch::DEFAULT_BLEND_MODE);
        // The band ends at the view's bottom, as the covered row may lie below it.
        if (nightOpaque && _keptSky.afterDrawing(batch, night, 0, std::min(hidden, KazruScreen::HEIGHT), *gpuContext))
            _keptAtRest.dropPutBack(batch, night);
        // Stars come after the night sky and before the gradient, which therefore fades them out
        // as it gains alpha.
        if (_stars && s.starsAlpha > 0 && !skyOpaque) _stars->render(batch, s.starsAlpha);
        // Opaque, the gradient is the first picture above the covered rows.
        const SpriteBatch::Mark gradient = batch.mark();
        // Clear at every corner, as all night, it leaves every pixel as it is.
        const bool gradientClear = economicDrawing && s.skyLeftTopAlpha <= 0 && s.skyRightTopAlpha <= 0 &&
                                   s.skyLeftBottomAlpha <= 0 && s.skyRightBottomAlpha <= 0;
        if (_skyTexture && !gradientClear)
            batch.drawColor(*_skyTexture, 0, 0, s.skyLeftTopColor, float(s.skyLeftTopAlpha), s.skyRightTopColor,
                            float(s.skyRightTopAlpha), s.skyLeftBottomColor, float(s.skyLeftBottomAlpha),
                            s.skyRightBottomColor, float(s.skyRightBottomAlpha),
                            skyOpaque ? SpriteBatch::OPAQUE_BLEND_MODE : SpriteBatch::DEFAULT_BLEND_MODE, false);
        // One keeper serves both pictures, and nightOpaque rules out skyOpaque, so at most one of
        // them uses it in a frame. When neither is opaque, as at dawn and dusk, what was kept no
        // longer fits and is dropped.
        if (nightOpaque) {
            // The night sky's band is kept, not the gradient over it.
        } else if (!skyOpaque || !gpuContext) {
            _keptSky.forget();
        } else if (_keptSky.afterDrawing(batch, gradient, 0, std::min(hidden, KazruScreen::HEIGHT), *gpuContext)) {
            _keptAtRest.dropPutBack(batch, gradient);
        }
        // The same window in which the clock moves the sun; outside it the position is a stale
        // one.
        if (_sunTexture && t > 330000 && t <= 1320000)
            batch.drawEx(*_sunTexture, float(s.sunPosition.x), float(s.sunPosition.y), float(s.sunScale),
                         float(s.sunScale), 0, float(_sunOrigin.x), float(_sunOrigin.y), s.sunColor);
        const float planetX = float(_planetPosition.x * scale / KazruScreen::currentZoom);
        const float planetY = float(_planetPosition.y * scale);
        // Painted at full alpha in the gradient's colours before the planet, so that stars and sun
        // do not shine through the partly clear planet pictures.
        if (_planetMaskTexture)
            batch.drawColor(*_planetMaskTexture, planetX, planetY, s.planetMaskLeftTopColor, 1,
                            s.planetMaskRightTopColor, 1, s.planetMaskLeftBottomColor, 1, s.planetMaskRightBottomColor, 1);
        if (_planetDayTexture && s.planetDayAlpha > 0)
            batch.draw(*_planetDayTexture, planetX, planetY, 0, 0, -1, -1, SpriteBatch::WHITE, float(s.planetDayAlpha));
        // Day and night pictures overlap while the light changes. One corner above 0 is enough to
        // need the night one, as its shadow has a different alpha at each corner.
        if (_planetNightTexture && (s.planetNightLeftTopAlpha > 0 || s.planetNightRightTopAlpha > 0 ||
                                    s.planetNightLeftBottomAlpha > 0 || s.planetNightRightBottomAlpha > 0))
            batch.drawColor(*_planetNightTexture, planetX, planetY, SpriteBatch::WHITE, float(s.planetNightLeftTopAlpha),
                            SpriteBatch::WHITE, float(s.planetNightRightTopAlpha), SpriteBatch::WHITE,
                            float(s.planetNightLeftBottomAlpha), SpriteBatch::WHITE,
                            float(s.planetNightRightBottomAlpha));
        // Shown from midnight to 05:00, the time for which updateMoon computes a place.
        if (_moonTexture && t <= 300000)
            batch.drawEx(*_moonTexture, float(s.moonPosition.x), float(s.moonPosition.y), float(s.moonScale),
                         float(s.moonScale), 0, float(_moonOrigin.x), float(_moonOrigin.y), s.moonColor);
    }
    const uint32_t tint = skyTint();
    // Far clouds share the clip of the sky, and are left out when the covered part reaches the top
    // of the view.
    if (hidden > 0)
        for (const auto& cloud : _backClouds) cloud->render(batch, tint);
    for (size_t i = 0; i < _backgrounds.size(); ++i) {
        // The limit noted for this strip leaves out its own rows, so a strip is not cut off by
        // itself, just by nearer strips and the ground.
        const int above = i < std::size(STRIPS) ? hiddenBeforeStrip[i] : skyHiddenFrom;
        if (above <= 0) continue;
        clipAbove(above);
        _backgrounds[i]->render(batch, tint, economicDrawing);
    }
    // What follows is in front of the strips, so the ground alone may hide it.
    clipAbove(skyHiddenFrom);
    if (smallFlyShip && smallFlyShip->active) smallFlyShip->render(batch, tint);
    for (const auto& cloud : _clouds) cloud->render(batch, tint);
    if (flyShip && flyShip->active) flyShip->render(batch, tint);
    // Lifted so that what is drawn next is not cut off at the ground.
    batch.setClip(std::nullopt);
}

bool EarthWorld::isDefaultSpawnPoint() const { return spawnPlayerX == tilesX / 2 && spawnPlayerY == SPAWN_ROW; }

// Looks down the middle column for the first hard block and puts the player two rows above it: a
// block in row 20 gives row 18. If the first 100 rows hold none, row 14 stays.
void EarthWorld::setDefaultSpawnPlayer() {
    spawnPlayerX = tilesX / 2;
    spawnPlayerY = SPAWN_ROW;
    for (int y = 0; y < SPAWN_SCAN_ROWS; ++y)
        if (hasHardBlock(spawnPlayerX, y)) {
            spawnPlayerY = y - 2;
            return;
        }
}

// Tests the deepest band first, so the first match is the right one: row 250 fails the 400 test
// and gets EARTH_BEDROCK_2. Rows above SKY_BORDER_TILE_Y get no wall, and a wall type that is not
// set leaves the place as it is.
void EarthWorld::setWallBedrock(int x, int y) {
    if (y >= BEDROCK_1_FROM) {
        if (Wall::EARTH_BEDROCK_1) setWall(x, y, *Wall::EARTH_BEDROCK_1);
    } else if (y >= BEDROCK_2_FROM) {
        if (Wall::EARTH_BEDROCK_2) setWall(x, y, *Wall::EARTH_BEDROCK_2);
    } else if (y >= SKY_BORDER_TILE_Y) {
        if (Wall::EARTH_BEDROCK_3) setWall(x, y, *Wall::EARTH_BEDROCK_3);
    }
}

// Writes five integers with the version in front. loadAdditional_v1 reads them back by position,
// so the two have to change together.
void EarthWorld::saveAdditional_v1(platform::ByteBuffer& output) const {
    for (int value : {WORLD_VERSION, creepyVoiceDay, creepyVoiceIndex, monsterMonth, underMonsterDay})
        output.writeInt(value);
}

void EarthWorld::loadAdditional_v1(platform::ByteBuffer& input) {
    // Reading it is still necessary, to move the buffer on to the values behind it.
    input.readInt();  // the version, not needed yet
    creepyVoiceDay = input.readInt();
    creepyVoiceIndex = input.readInt();
    monsterMonth = input.readInt();
    underMonsterDay = input.readInt();
}

}  // namespace tessaly
