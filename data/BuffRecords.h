// Timed-buff slots, the dashboard's steps and the truck's award steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One buff slot; an empty slot has every field zero or empty.
struct BaseBuff {
    std::int64_t duration = 0;  // seconds left
    std::string StrID;
    int Multi = 0;
    bool isPermanent = false;
    int mlevel = 0;
};

struct DashboardData {
    float Multiple = 0;
    int Duration = 0;  // seconds
};

struct TruckAwardBaseData {
    int count = 0;
    int duration = 0;
};

struct TruckAwardData {
    int UnLockCount = 0;
    int duration = 0;
    std::vector<TruckAwardBaseData> truckItems;
};

// One analytics design event: the key the game sends and the text that goes out.
struct StatisticsData {
    std::string KeyName;
    std::string KeyValue;
    std::string keyType;
};
