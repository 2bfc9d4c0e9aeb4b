/*
 * Checks a cache that sits in front of a text rasterizer and hands back finished renderings. The
 * tests send requests through Get and then read the counters for hits, misses, evictions, size and
 * bytes to see whether a rendering was reused, made again or dropped. They cover which requests
 * share an entry, the order of eviction under a byte budget, and what a caller may still do with a
 * rendering the cache has let go.
 */
#include "ui/text/TextCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TextTestFonts.h"

namespace platform {
namespace {

using testing_support::InstalledFontsTest;

class TextCacheTest : public InstalledFontsTest {
  protected:
    // The rasterizer is shared by the caches of one test, while each test builds its own cache, so
    // counters start from zero and exact counts can be expected.
    TextRasterizer rasterizer{fonts()};
};

TEST_F(TextCacheTest, CountsHitsAndMissesAndReturnsTheSameRendering) {
    TextCache cache(rasterizer);
    const TextRequest request{.text = "Collect", .pixelSize = 32, .bold = true};
    const auto first = cache.Get(request);
    const auto second = cache.Get(request);
    const auto third = cache.Get(request);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(cache.misses(), 1u);
    EXPECT_EQ(cache.hits(), 2u);
    // One miss followed by two hits makes three lookups, hence 2/3.
    EXPECT_DOUBLE_EQ(cache.HitRate(), 2.0 / 3.0);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), TextCache::CostOf(*first));
    EXPECT_GT(first->PixelBytes(), 0u);
}

TEST_F(TextCacheTest, EveryFieldOfTheRequestIsPartOfTheKey) {
    TextCache cache(rasterizer);
    const TextRequest base{.text = "Sammeln", .pixelSize = 24};
    // Element 0 stays equal to base, elements 1 to 6 each change one field, and the language
    // variant is appended, so eight distinct requests must give eight misses and then eight hits.
    std::vector<TextRequest> variants(7, base);
    variants[1].text = "Sammeln!";
    variants[2].pixelSize = 25;
    variants[3].bold = true;
    variants[4].maxWidth = 40;
    variants[5].align = TextAlign::Right;
    variants[6].lineSpacing = 1.5f;
    TextRequest language = base;
    language.language = "ja";
    variants.push_back(language);
    for (const TextRequest& r : variants)
        cache.Get(r);
    EXPECT_EQ(cache.misses(), variants.size());
    EXPECT_EQ(cache.hits(), 0u);
    for (const TextRequest& r : variants)
        cache.Get(r);
    EXPECT_EQ(cache.hits(), variants.size());
}

TEST_F(TextCacheTest, RequestsThatRenderAlikeShareAnEntry) {
    TextCache cache(rasterizer);
    cache.Get({.text = "Cash", .pixelSize = 0});
    cache.Get({.text = "Cash", .pixelSize = -3});
    cache.Get({.text = "Cash", .pixelSize = 1, .maxWidth = -1, .lineSpacing = std::nanf("")});
    EXPECT_EQ(cache.misses(), 1u);
    EXPECT_EQ(cache.hits(), 2u);
}

TEST_F(TextCacheTest, ATidyRequestAndAnUntidyOneThatRendersAlikeFindTheSameEntry) {
    struct Case {
        const char* name;
        TextRequest tidy, untidy;
    };
    // Two of these pairs are awkward for a key built from raw values: 0.0f and -0.0f compare equal
    // but differ in their bits, and NaN does not even equal itself.
    const std::vector<Case> cases = {
        {"size", {.text = "Cash", .pixelSize = 1}, {.text = "Cash", .pixelSize = -3}},
        {"wrap width", {.text = "Cash", .maxWidth = 0}, {.text = "Cash", .maxWidth = -8}},
        {"spacing of minus zero",
         {.text = "Cash", .lineSpacing = 0.0f},
         {.text = "Cash", .lineSpacing = -0.0f}},
        {"spacing not a number",
         {.text = "Cash", .lineSpacing = 1.0f},
         {.text = "Cash", .lineSpacing = std::nanf("")}},
        {"alignment out of range",
         {.text = "Cash", .align = TextAlign::Left},
         {.text = "Cash", .align = static_cast<TextAlign>(7)}},
    };
    for (const Case& c : cases) {
        // Both orders are tried, each with a fresh cache, because the stored key and the looked-up
        // key must be tidied alike.
        for (bool tidyFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (tidyFirst ? ", tidy first" : ", untidy first"));
            TextCache cache(rasterizer);
            const auto first = cache.Get(tidyFirst ? c.tidy : c.untidy);
            const auto second = cache.Get(tidyFirst ? c.untidy : c.tidy);
            EXPECT_EQ(first, second);
            EXPECT_EQ(cache.misses(), 1u);
            EXPECT_EQ(cache.size(), 1u);
        }
    }
}

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsedOnceOverBudget) {
    // The cost is measured, not written down, since it depends on the fonts. With a cost of 1000
    // the budget is 2500: two entries fit, and the spare half absorbs the different widths of the
    // other letters.
    const std::size_t cost =
        TextCache::CostOf(rasterizer.Render({.text = "AAAA", .pixelSize = 30}));
    // Room for a bit more than two entries of that size.
    TextCache cache(rasterizer, cost * 5 / 2);
    const auto a = cache.Get({.text = "AAAA", .pixelSize = 30});
    cache.Get({.text = "BBBB", .pixelSize = 30});
    cache.Get({.text = "AAAA", .pixelSize = 30});  // A is now the most recent
    cache.Get({.text = "CCCC", .pixelSize = 30});  // evicts B
    EXPECT_LE(cache.bytes(), cache.budget());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.evictions(), 1u);

    // A was already hit once above, so later hits are compared with this snapshot instead of with
    // zero.
    const std::uint64_t hitsBefore = cache.hits();
    cache.Get({.text = "AAAA", .pixelSize = 30});
    EXPECT_EQ(cache.hits(), hitsBefore + 1);
    cache.Get({.text = "BBBB", .pixelSize = 30});
    EXPECT_EQ(cache.hits(), hitsBefore + 1) << "B was evicted and renders again";
}

TEST_F(TextCacheTest, AnEvictedTextStaysValidForWhoeverHoldsIt) {
    TextCache cache(rasterizer);
    const auto held = cache.Get({.text = "Recoger", .pixelSize = 40});
    // The width is copied before the eviction so that the surface can be compared with it
    // afterwards.
    const int width = held->width();
    cache.SetBudget(0);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
    ASSERT_NE(held->surface, nullptr);
    EXPECT_EQ(held->surface->w, width);
}

TEST_F(TextCacheTest, ATextLargerThanTheBudgetIsReturnedButNotKept) {
    TextCache cache(rasterizer, 1024);
    const auto big = cache.Get({.text = "Récolter", .pixelSize = 64});
    ASSERT_NE(big->surface, nullptr);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
    // Nothing was stored, so the same request has to miss a second time.
    cache.Get({.text = "Récolter", .pixelSize = 64});
    EXPECT_EQ(cache.misses(), 2u);
}

TEST_F(TextCacheTest, EmptyTextsAreCachedAndCountAgainstTheBudget) {
    // The ten sizes make ten different keys. An empty text has no pixels, so each entry weighs
    // only its overhead and the budget holds three.
    TextCache cache(rasterizer, TextCache::kEntryOverheadBytes * 3);
    for (int i = 0; i < 10; ++i)
        cache.Get({.text = "", .pixelSize = 10 + i});
    EXPECT_EQ(cache.size(), 3u);
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace platform
