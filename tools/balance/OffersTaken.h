// Which of the game's offers the autoplay took in the measured runs, read from the design
// events the runs sent (analytics.jsonl holds each event's value from "Configs/StatisticsData").
#pragma once

#include <map>
#include <string>
#include <vector>

struct OfferCount {
    std::string offer;
    int taken = 0;
};

// Counts per offer, in a fixed order, over the events of all runs (id -> times sent).
// `valueOfKey` maps a design-event key to the value the runs write.
std::vector<OfferCount> CountOffersTaken(const std::map<std::string, int>& events,
                                         const std::map<std::string, std::string>& valueOfKey);
