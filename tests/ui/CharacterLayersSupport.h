#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"

namespace tessaly::test {

// Puts plain test layers in place of the catalogue's character pictures for one test: every
// character picture is blank at first and the test paints the ones it needs; the catalogue comes
// back when the object goes.
//
// Painted pixels are never freed: the display bitmaps of catalogue pictures are cached by slot
// and pixel address, so an address handed out again would bring back a stale bitmap.
class CharacterLayers {
public:
    using Picture = Images::Picture;

    // The order in which the layers stack, and the x where a staircase layer of that role
    // starts: a layer of role r covers x >= 30 r, so at x = 30 r + 15 the top layer of role r
    // or below shows.
    enum Role { BODY, LEGS, HEAD, PIECE, HAIR, HAND, ROLES };
    static constexpr int bandX(int role) { return 30 * role + 15; }

    CharacterLayers() {
        // Bitmaps made from pictures an earlier test freed could match these pixels' addresses.
        UIBitmaps::forget();
        for (auto* p : {&Images::MALE_BODY, &Images::FEMALE_BODY, &Images::MALE_LEGS, &Images::FEMALE_LEGS,
                        &Images::MALE_HAND, &Images::FEMALE_HAND})
            blank(*p);
        blank(Images::MALE_HEADS), blank(Images::FEMALE_HEADS);
        for (auto* p : {&Images::MALE_HAIR_1, &Images::MALE_HAIR_2, &Images::MALE_HAIR_3, &Images::MALE_HAIR_4,
                        &Images::FEMALE_HAIR_0, &Images::FEMALE_HAIR_1, &Images::FEMALE_HAIR_2,
                        &Images::FEMALE_HAIR_3, &Images::FEMALE_HAIR_4})
            blank(*p);
        for (auto* p : {&Images::MALE_ARMOR_HEAD, &Images::FEMALE_ARMOR_HEAD, &Images::MALE_ARMOR_BODY,
                        &Images::FEMALE_ARMOR_BODY, &Images::MALE_ARMOR_HAND, &Images::FEMALE_ARMOR_HAND,
                        &Images::MALE_ARMOR_LEGS, &Images::FEMALE_ARMOR_LEGS})
            blank(*p);
    }
    ~CharacterLayers() {
        for (auto it = _restore.rbegin(); it != _restore.rend(); ++it) (*it)();
        UIBitmaps::forget();
    }
    CharacterLayers(const CharacterLayers&) = delete;
    CharacterLayers& operator=(const CharacterLayers&) = delete;

    // A w x h layer, clear left of fromX and of argb (straight alpha) from there on.
    static void paint(Picture& slot, uint32_t argb, int fromX = 0, int w = 200, int h = 1) {
        platform::Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0)};
        for (int y = 0; y < h; ++y)
            for (int x = fromX; x < w; ++x) fill(image, x, y, argb);
        put(slot, std::move(image));
    }
    // A staircase layer of a role: one row, so that band reads tell the stacking order.
    static void paintRole(Picture& slot, int role, uint32_t argb) { paint(slot, argb, 30 * role); }
    static void put(Picture& slot, platform::Image image) {
        keep(std::move(slot));
        slot = Picture(std::move(image));
    }
    static void fill(platform::Image& p, int x, int y, uint32_t argb) {
        uint8_t* px = &p.rgba[(size_t(y) * p.width + x) * 4];
        px[0] = uint8_t(argb >> 16), px[1] = uint8_t(argb >> 8), px[2] = uint8_t(argb), px[3] = uint8_t(argb >> 24);
    }

private:
    template <class T>
    void blank(T& slot) {
        auto saved = std::make_shared<T>(std::exchange(slot, T{}));
        _restore.push_back([&slot, saved] {
            keep(std::move(slot));
            slot = std::move(*saved);
        });
    }
    template <class T>
    static void keep(T&& gone) {
        static std::vector<std::shared_ptr<void>> kept;
        kept.push_back(std::make_shared<std::decay_t<T>>(std::move(gone)));
    }

    std::vector<std::function<void()>> _restore;
};

}  // namespace tessaly::test
