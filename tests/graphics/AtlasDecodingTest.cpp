#include "graphics/AtlasDecoding.h"

#include <gtest/gtest.h>

#include "assets/Atlases.h"
#include "platform/Resources.h"

namespace tessaly {
namespace {

const ImageResource MISSING("atlases/NO_SUCH_ATLAS.png");

TEST(AtlasDecodingTest, GivesEachPictureInOrderAsTheAtlasWouldDecodeItAndKeepsAFileItCannotRead) {
    AtlasDecoding decoding({&Atlases::EFFECTS, &MISSING, &Atlases::FLY_SHIP});
    std::vector<AtlasDecoding::Picture> pictures = decoding.take();
    ASSERT_EQ(pictures.size(), 3u);
    for (size_t i : {0u, 2u}) {
        const ImageResource& source = i == 0 ? Atlases::EFFECTS : Atlases::FLY_SHIP;
        EXPECT_EQ(pictures[i].encoded, source.encoded());
        ASSERT_FALSE(pictures[i].unread);
        ASSERT_FALSE(pictures[i].pixels.error);
        const TextureAtlas::Pixels own = TextureAtlas::decode(source.encoded());
        EXPECT_EQ(pictures[i].pixels.premultiplied.rgba, own.premultiplied.rgba);
        EXPECT_EQ(pictures[i].pixels.opaqueMask, own.opaqueMask);
    }
    ASSERT_TRUE(pictures[1].unread);
    EXPECT_THROW(std::rethrow_exception(pictures[1].unread), platform::ResourceError);
}

TEST(AtlasDecodingTest, GoingUntakenWaitsForItsThreads) {
    for (int i = 0; i < 5; ++i) AtlasDecoding({&Atlases::PLAYER, &Atlases::TILES, &Atlases::ITEMS});
}

}  // namespace
}  // namespace tessaly
