#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "Input.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "graphics/SpriteEffect.h"
#include "inventories/CharacterInventory.h"
#include "platform/Events.h"
#include "platform/PngEncoder.h"
#include "support/CatalogueSlots.h"
#include "support/Catalogues.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

using test::BatchFixture;

// A character whose animation the test drives directly, without a world around it.
class DrawnCharacter : public CharacterEntity {
public:
    using CharacterAnimation::startHandAnimation;
    using CharacterEntity::updateAim;
    void animate(int steps, double velocityX = 0) {
        int stepSound = 0;
        for (int i = 0; i < steps; ++i)
            updateAnimation(16, {true, velocityX, false, {}}, itemInHand, direction, stepSound);
    }
    void setTweens(double value) {
        for (SimpleTween* t : {&_zartaneHelmetTween, &_obsidianHelmetTween, &_techoItemsTween, &_goldItemsTween,
                               &_anaptaniumItemsTween})
            t->value = value;
    }
};

// One quad as the batch wrote it: where it lies on the view, which atlas pixels it shows, its
// tint and alpha.
struct Quad {
    float left, top, right, bottom;
    float u0, v0, u1, v1;
    float r, g, b, a;
};

struct Box {
    float left, top, right, bottom;
};

class CharacterRenderTest : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        test::buildItemCatalogues();
        Context::provideAtlases(&manager);
        manager.createAtlas("player", Atlases::PLAYER.encoded(), Atlases::PLAYER_XML.text());
        screen->setPosition(0, 0);
    }
    void TearDown() override {
        Context::provideAtlases(nullptr);
        BatchFixture::TearDown();
    }

    // A character at (100, 200) in the given clothes (catalogue ids, 0 for none).
    std::unique_ptr<DrawnCharacter> dressed(bool male, int head, int body, int legs) {
        auto c = std::make_unique<DrawnCharacter>();
        c->gender = male;
        c->hairIndex = 1;
        c->headIndex = 2;
        c->initHairAndHeadTextures();
        c->setInventory(&inventory);
        const int ids[] = {head, body, legs};
        for (int i = 0; i < 3; ++i)
            inventory.armors[size_t(i)] = ids[i] ? std::make_shared<ItemStack>(Item::ITEMS[size_t(ids[i])], 100) : nullptr;
        c->setPosition(100, 200);
        return c;
    }

    // The back buffer's top-left w x h, every pixel a 3 x 3 block, for a person to look at.
    void saveEnlarged(const std::string& file, int sw, int sh) {
        std::vector<uint32_t> argb = gpu().readBackBuffer();
        const int w = gpu().backBufferWidth(), k = 3;
        platform::Image big;
        big.width = sw * k, big.height = sh * k;
        big.rgba.resize(size_t(big.width) * big.height * 4);
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x) {
                uint32_t p = argb[size_t(y / k) * w + x / k];
                uint8_t* o = &big.rgba[(size_t(y) * big.width + x) * 4];
                o[0] = uint8_t(p >> 16), o[1] = uint8_t(p >> 8), o[2] = uint8_t(p), o[3] = 255;
            }
        std::vector<uint8_t> png = platform::encodePng(big);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    std::vector<Quad> quads() const {
        std::vector<Quad> out;
        const float* v = batch->vertexData();
        for (int q = 0; q < batch->vertexCount() / 4; ++q, v += 32) {
            Quad d{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, 1e9f, -1e9f, -1e9f, v[4], v[5], v[6], v[7]};
            for (int k = 0; k < 4; ++k) {
                const float* p = v + k * 8;
                d.left = std::min(d.left, p[0]), d.right = std::max(d.right, p[0]);
                d.top = std::min(d.top, p[1]), d.bottom = std::max(d.bottom, p[1]);
                d.u0 = std::min(d.u0, p[2]), d.u1 = std::max(d.u1, p[2]);
                d.v0 = std::min(d.v0, p[3]), d.v1 = std::max(d.v1, p[3]);
            }
            out.push_back(d);
        }
        return out;
    }

    const Texture2D& frame(const std::string& name, int index) {
        auto frames = manager.getFrames(name, "player");
        EXPECT_EQ(frames->size(), 20u) << name;
        return *frames->at(size_t(index));
    }

    // Where a frame lands when its point (ox, oy) is put on (x, y) and it is turned by the angle:
    // mirrored about that point when flipped, as the drawing of a character facing left is.
    static Box placed(const Texture2D& t, double x, double y, double degrees, double ox, double oy, bool flip) {
        const double th = degrees * 3.14159265358979323846 / 180, cs = std::cos(th), sn = std::sin(th);
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (int cx : {t.offsetX, t.offsetX + t.rawWidth})
            for (int cy : {t.offsetY, t.offsetY + t.rawHeight}) {
                double dx = cx - ox, dy = cy - oy;
                double px = cs * dx - sn * dy, py = sn * dx + cs * dy;
                if (flip) px = -px;
                b.left = std::min(b.left, float(x + px)), b.right = std::max(b.right, float(x + px));
                b.top = std::min(b.top, float(y + py)), b.bottom = std::max(b.bottom, float(y + py));
            }
        return b;
    }

    // The quad shows this frame at this place.
    void expectQuad(const Quad& q, const Texture2D& t, Box at, const std::string& what) {
        const TextureAtlas& atlas = *t.owner;
        EXPECT_NEAR(q.u0 * atlas.width, t.x, 0.01) << what;
        EXPECT_NEAR(q.v0 * atlas.height, t.y, 0.01) << what;
        EXPECT_NEAR(q.left, at.left, 0.01) << what;
        EXPECT_NEAR(q.top, at.top, 0.01) << what;
        EXPECT_NEAR(q.right, at.right, 0.01) << what;
        EXPECT_NEAR(q.bottom, at.bottom, 0.01) << what;
    }

    AtlasManager manager;
    CharacterInventory inventory;
    test::ItemSlots slots;
};

TEST_F(CharacterRenderTest, DressedCharacterStacksItsLayersFacingEitherWay) {
    // iron helmet, chainmail and greaves; the helmet hides the hair
    for (int facing : {1, -1}) {
        auto c = dressed(true, 1074, 1079, 1084);
        c->direction = facing;
        c->animate(8, 1.4);  // walking: frame 4 of the legs and the upper body
        ASSERT_EQ(c->bodyFrame, 4);
        c->headDegrees = 20;
        batch->clear();
        c->render(*batch);
        std::vector<Quad> q = quads();
        ASSERT_EQ(q.size(), 5u) << facing;
        const bool flip = facing == -1;
        const double x0 = 100 - 11, y0 = 200 - 20;
        auto plainBox = [&](const Texture2D& t) { return placed(t, x0 + 25, y0, 0, 25, 0, flip); };
        expectQuad(q[0], frame("male_armor_body_1079", 4), plainBox(frame("male_armor_body_1079", 4)), "body");
        expectQuad(q[1], frame("male_armor_legs_1084", 4), plainBox(frame("male_armor_legs_1084", 4)), "legs");
        expectQuad(q[2], frame("male_head_2", 4), placed(frame("male_head_2", 4), x0 + 25, y0 + 48, 20, 25, 48, flip), "head");
        expectQuad(q[3], frame("male_armor_head_1074", 4),
                   placed(frame("male_armor_head_1074", 4), x0 + 25, y0 + 48, 20, 25, 48, flip), "helmet");
        // the arm hangs from the shoulder: 7 px behind the centre line, whichever way it faces
        expectQuad(q[4], frame("male_armor_hand_1079", 4),
                   placed(frame("male_armor_hand_1079", 4), x0 + 25 - 7 * facing, y0 + 55, 0, 18, 55, flip), "hand");
        EXPECT_NEAR(q[4].a, 1, 1e-6);
    }
}

TEST_F(CharacterRenderTest, GlowsFollowTheGenderAndKeepTheirAlphaWhileInvisible) {
    auto c = dressed(false, 1113, 1082, 0);  // gnome glasses over the hair, fire-iron chainmail
    c->visible = false;
    c->setTweens(0.6);
    c->render(*batch);
    std::vector<Quad> q = quads();
    // body, body glow, own legs, head, glasses, hair, hand, hand glow
    ASSERT_EQ(q.size(), 8u);
    const double x0 = 89, y0 = 180;
    expectQuad(q[1], frame("female_techno_body_light", 0), placed(frame("female_techno_body_light", 0), x0, y0, 0, 0, 0, false),
               "body glow");
    expectQuad(q[5], frame("female_hair_1_0", 0), placed(frame("female_hair_1_0", 0), x0 + 25, y0 + 48, 0, 25, 48, false),
               "hair");
    expectQuad(q[7], frame("female_techno_hand_light", 0), placed(frame("female_techno_hand_light", 0), x0, y0, 0, 0, 0, false),
               "hand glow");
    for (size_t i : {0u, 2u, 3u, 4u, 5u, 6u}) EXPECT_NEAR(q[i].a, 0.5, 1e-6) << i;
    for (size_t i : {1u, 7u}) {
        EXPECT_NEAR(q[i].a, 0.6, 1e-6) << i;
        EXPECT_NEAR(q[i].r, 1, 1e-6) << i;  // untinted
    }
}

TEST_F(CharacterRenderTest, GunPoseHoldsTheItemAndFrame17OfTheHandAlongTheArm) {
    MiniblasterItem gun(4000);
    gun.canUseInHand = true;
    gun.texture = manager.getAtlas("player")->texture("male_part_1");
    gun.positionInHand = HandPosition{4, 6};
    auto c = dressed(true, 0, 0, 0);
    c->itemInHand = &gun;
    c->armDegrees = -30;
    c->render(*batch);
    std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 6u);  // body, legs, head, hair, gun, hand
    const double x0 = 89, y0 = 180;
    // the gun turns about its grip, moved back by the arm's length, at the shoulder's rest point
    expectQuad(q[4], *gun.texture, placed(*gun.texture, 100 - 11 + 15 + 3, 200 - 20 + 55 + 4 - 3, -30, 4 - 15, 6 - 6, false),
               "gun");
    expectQuad(q[5], frame("male_hand", 17), placed(frame("male_hand", 17), x0 + 18, y0 + 4 - 3 + 55, -30, 18, 55, false),
               "stretched arm");
}

TEST_F(CharacterRenderTest, ItemInTheHandSitsAtTheFramesHandPoint) {
    PickaxeItem pick(4000);
    pick.canUseInHand = true;
    pick.texture = manager.getAtlas("player")->texture("male_part_1");
    pick.positionInHand = HandPosition{2, 12};
    auto c = dressed(false, 0, 0, 0);
    c->direction = -1;
    c->itemInHand = &pick;
    c->render(*batch);
    std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 6u);  // body, legs, head, hair, item, hand
    // frame 0: female hand point (18, 69) mirrored to 32, item angle 50
    expectQuad(q[4], *pick.texture, placed(*pick.texture, 89 + 32, 180 + 69, 50, 2, 12, true), "item");
}

TEST_F(CharacterRenderTest, TheStepAimsHeadAndArmAtThePointer) {
    platform::EventHub hub;
    Input input{hub};
    Context::provideInput(&input);
    BowItem bow(4000);
    MiniblasterItem gun(4001);
    auto c = dressed(true, 0, 0, 0);  // centre (114, 230)
    struct Case {
        double mouseX, mouseY, recoil;
        const Item* held;
        double head, arm;
        int direction;
    };
    for (Case k : {Case{114, 230, 0, nullptr, 0, 0, 1},          // on the centre: no angle at all
                   {114, 100, 0, nullptr, -28, -90.038, 1},      // straight above: the head stops at 28
                   {214, 230, 20, &bow, 0, -20, 1},              // recoil lifts the arm over the head line
                   {14, 330, 0, &gun, 28, 45.0 * 57.32 / 57.2958, -1}}) {  // a gun turns to the pointer
        input.mouseX = k.mouseX, input.mouseY = k.mouseY;
        c->recoil = k.recoil;
        c->itemInHand = k.held;
        c->direction = 1;
        c->updateAim();
        EXPECT_NEAR(c->headDegrees, k.head, 1e-3) << k.mouseX << "," << k.mouseY;
        EXPECT_NEAR(c->armDegrees, k.arm, 1e-3) << k.mouseX << "," << k.mouseY;
        EXPECT_EQ(c->direction, k.direction);
    }
    Context::provideInput(nullptr);
}

// Two genders in three sets of clothes, standing, walking, in the air and swinging a pickaxe, at
// their own size and three times as large, for a person to look at.
TEST_F(CharacterRenderTest, PictureOfCharactersStandingWalkingAndMining) {
    manager.createAtlas("items", Atlases::ITEMS.encoded(), Atlases::ITEMS_XML.text());
    PickaxeItem pick(4000);  // the iron pickaxe's picture and grip
    pick.canUseInHand = true;
    pick.texture = manager.getAtlas("items")->texture("item_1060");
    ASSERT_TRUE(pick.texture);
    pick.positionInHand = HandPosition{5, 28};
    struct Set {
        int head, body, legs;
    };
    const Set sets[] = {{0, 0, 0}, {1074, 1079, 1084}, {1077, 1082, 1087}};
    screen->setPosition(0, 0);
    int row = 0;
    for (bool male : {true, false})
        for (const Set& set : sets) {
            for (int column = 0; column < 12; ++column) {
                auto c = dressed(male, set.head, set.body, set.legs);
                c->hairIndex = male ? 2 : 0;
                c->hairColorIndex = row % 5;
                c->initHairAndHeadTextures();
                c->setTweens(0.8);
                c->setPosition(20 + column * 56, 30 + row * 84);
                if (column >= 1 && column <= 6) c->animate(column * 2 + 1, 1.4);  // walking
                if (column == 7) c->animate(1), c->bodyFrame = c->handFrame = CharacterAnimation::FLY_FRAME;
                if (column >= 8) {  // the swing of a pickaxe, one picture per hand frame
                    c->itemInHand = &pick;
                    c->startHandAnimation(&pick, Item::STRIKE_ANIM_TYPE, 10, 0, {});
                    c->animate(1 + (column - 8) * 3);
                }
                c->direction = row % 2 ? -1 : 1;
                c->render(*batch);
            }
            ++row;
        }
    batch->render();
    saveFrame("character_poses.png");
    saveEnlarged("character_poses_x3.png", 680, 510);
    // something was drawn where the first character stands
    EXPECT_NE(pixel(20 + 14, 30 + 40) & 0xFFFFFF, pixel(2, 2) & 0xFFFFFF);
}

// The long weapons, whose grip lies far down their pictures, swung by both genders facing
// opposite ways: the hilt belongs in the hand, not above the head.
TEST_F(CharacterRenderTest, PictureOfCharactersSwingingLongWeapons) {
    manager.createAtlas("items", Atlases::ITEMS.encoded(), Atlases::ITEMS_XML.text());
    const int weapons[] = {1067, 1234, 1162, 1172};
    std::vector<std::unique_ptr<SwordItem>> held;
    for (int id : weapons) {
        auto sword = std::make_unique<SwordItem>(3000 + id % 1000);  // the row's picture and grip
        sword->canUseInHand = true;
        sword->texture = manager.getAtlas("items")->texture("item_" + std::to_string(id));
        ASSERT_TRUE(sword->texture) << id;
        sword->positionInHand = Item::ITEMS[size_t(id)]->positionInHand;
        held.push_back(std::move(sword));
    }
    screen->setPosition(0, 0);
    for (size_t row = 0; row < held.size(); ++row)
        for (int column = 0; column < 8; ++column) {  // four frames of the swing each
            auto c = dressed(column < 4, 0, 0, 0);
            c->setTweens(0.8);
            c->setPosition(60 + column * 90, 95 + int(row) * 140);
            c->itemInHand = held[row].get();
            c->startHandAnimation(held[row].get(), Item::STRIKE_ANIM_TYPE, 10, 0, {});
            c->animate(1 + (column % 4) * 3);
            c->direction = column < 4 ? 1 : -1;
            c->render(*batch);
        }
    batch->render();
    saveFrame("character_long_weapons.png");
    saveEnlarged("character_long_weapons_x3.png", 800, 640);
    EXPECT_NE(pixel(60 + 14, 95 + 40) & 0xFFFFFF, pixel(2, 2) & 0xFFFFFF);
}

}  // namespace
}  // namespace tessaly
