/*
 * Tests RandomPageNumber, which draws a page number from a std::mt19937 and a page count: exact
 * draws for fixed seeds, a range of 1 to cHtm - 1 for small, real and largest 32-bit counts, no
 * value for counts 0 and 1, and differing draws across seeds.
 */
#include "random_page.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace folivane::store::testing {
namespace {

TEST(RandomPage, FollowsTheRuntimesDrawFromTheReferenceSeeding) {
    // MT19937 seeded 0 as its 2002 reference seeds it, two outputs a draw, modulo cHtm - 1,
    // plus 1: the figures of the reference algorithm.
    std::mt19937 generator(0);
    std::vector<std::uint32_t> drawn;
    for (int click = 0; click < 5; ++click) drawn.push_back(*RandomPageNumber(generator, 2700));
    EXPECT_EQ((std::vector<std::uint32_t>{390, 1603, 1460, 1611, 1065}), drawn);
    // A fresh generator, so the draw for 2671 starts from the same state as the first draw above.
    std::mt19937 again(0);
    EXPECT_EQ(2641u, *RandomPageNumber(again, 2671));
}

TEST(RandomPage, NeverDrawsTheStyleSheetOrBeyondTheHead) {
    // With 2, page 1 is the only number the range allows.
    for (std::uint32_t cHtm : {2u, 3u, 2671u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(cHtm);
        std::mt19937 generator(12345);
        for (int click = 0; click < 2000; ++click) {
            const std::optional<std::uint32_t> n = RandomPageNumber(generator, cHtm);
            ASSERT_TRUE(n.has_value());
            EXPECT_GE(*n, 1u);
            EXPECT_LE(*n, cHtm - 1);
        }
    }
    std::mt19937 generator(1);
    // Counts 0 and 1 leave no page but the style sheet, so nothing is drawn.
    EXPECT_FALSE(RandomPageNumber(generator, 0).has_value());
    EXPECT_FALSE(RandomPageNumber(generator, 1).has_value());
}

TEST(RandomPage, ReseedingMakesTheDrawsDiffer) {
    std::set<std::uint32_t> drawn;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        std::mt19937 generator(seed);
        drawn.insert(*RandomPageNumber(generator, 2671));
    }
    // More than 40 distinct numbers from 50 seeds shows the seed reaches the draw while allowing a
    // few repeats.
    EXPECT_GT(drawn.size(), 40u);
}

}  // namespace
}  // namespace folivane::store::testing
