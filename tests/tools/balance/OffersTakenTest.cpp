// Which offers the runs took, from the design events they wrote (values with their arguments).
#include <gtest/gtest.h>

#include "OffersTaken.h"

TEST(OffersTaken, CountsEachOfferByItsEventsAndTheirArguments) {
    // Maps each value's name to the event text it stands for; the events below carry that text,
    // some with an argument added after another colon.
    const std::map<std::string, std::string> values = {{"Gather_x2Click_Ads", "Gather:x2Click_Ads"},
                                                       {"Gather_x2Click", "Gather:x2Click"},
                                                       {"RandomEvent2_Click", "RandomEvent2:Click"},
                                                       {"RandomBuff3_Ads", "RandomBuff3:Ads"}};
    // The press is a prefix of the reward event, so matching by prefix alone would give 12
    // collections instead of 5.
    const std::map<std::string, int> events = {{"Gather:x2Click_Ads:2", 5},
                                               {"Gather:x2Click", 7},  // the press, not the reward
                                               {"RandomEvent2:Click", 2},
                                               {"RandomBuff3:Ads:1", 1}};
    std::map<std::string, int> taken;
    for (const OfferCount& c : CountOffersTaken(events, values))
        taken[c.offer] = c.taken;
    // Indexing the map yields 0 for an offer that was not reported, so the boosts check accepts
    // both a zero count and no entry.
    EXPECT_EQ(taken["collections doubled by a video"], 5);
    EXPECT_EQ(taken["lucky events"], 2);
    EXPECT_EQ(taken["special events"], 1);
    EXPECT_EQ(taken["boosts"], 0);
}
