// Every drawing of the surface structures against its table: size, the cells of each bound
// symbol, the positions the structure fixes, and no symbol drawn that its legend leaves unbound.
#include <gtest/gtest.h>

#include <vector>

#include "support/LayoutChecker.h"
#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "worlds/generators/CatacombsGenerator.h"

namespace tessaly {
namespace {

using test::LayoutExpectation;
using Fixed = LayoutExpectation::Fixed;

class LayoutsTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        test::PassQueue::install(world);
    }
    static void expectAll(const std::vector<LayoutExpectation>& layouts) {
        for (const LayoutExpectation& e : layouts)
            for (const std::string& fault : test::checkLayout(e)) ADD_FAILURE() << fault;
    }
    // One symbol down a column, rows from .. to.
    static void column(std::vector<Fixed>& fixed, int from, int to, int c, char s) {
        for (int r = from; r <= to; ++r) fixed.push_back({r, c, s});
    }
};

TEST_F(LayoutsTest, Catacombs) {
    CatacombsGenerator pass(world);
    std::vector<Fixed> blocks = {{0, 1, '_'},  {0, 5, '_'},   {1, 2, '-'},   {1, 3, '-'},   {1, 4, '-'},
                                 {17, 7, '0'}, {17, 10, '0'}, {17, 13, '0'}, {18, 20, '-'}, {22, 10, '-'},
                                 {23, 6, '-'}, {26, 7, 'U'},  {27, 18, 'C'}};
    column(blocks, 4, 18, 3, 'H');
    for (int i = 0; i < 5; ++i) blocks.push_back({22 + i, 19 - i, '_'});
    expectAll({
        {"catacombs walls", &pass.wallsTemplate, 29, 22, {{'@', 321}}},
        {"catacombs blocks", &pass.blocksTemplate, 29, 22,
         {{'#', 139}, {'_', 7}, {'-', 6}, {'H', 15}, {'0', 3}, {'C', 1}, {'U', 1}}, "", blocks, {{'C', {2, 1}}}},
        {"catacombs top", &pass.topBlocksTemplate, 29, 22, {{'+', 3}}, "", {{2, 3, '+'}, {25, 5, '+'}, {25, 20, '+'}}},
    });
}

}  // namespace
}  // namespace tessaly
