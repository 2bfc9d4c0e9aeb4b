/*
 * Turns raw event counts into one total per offer. Offers builds a fixed list of event keys, and
 * CountOffersTaken translates each key to its written value and adds up the events that match it.
 */
#include "OffersTaken.h"

namespace {

struct Offer {
    const char* name;
    std::vector<std::string> keys;
};

// The loops below add keys by position (3, 4 and 8), so a row inserted or moved in this list must
// be matched there.
std::vector<Offer> Offers() {
    std::vector<Offer> offers = {
        {"collections doubled by a video", {"Gather_x2Click_Ads"}},
        {"offline income taken five times by a video", {"OffLine_x5Click_Ads"}},
        {"lucky events",
         {"RandomEvent2_Click", "RandomEvent2_Ads", "RandomEvent4_Click", "RandomEvent4_Ads",
          "RandomEvent3_x8Click", "RandomBuff_FreeMoneyX1_Click",
          "RandomBuff_FreeMoneyX5ADS_Click"}},
        {"special events", {}},
        {"dashboard boosts", {}},
        {"boosts",
         {"FashCash2h_Ads", "FastCash_24h_Success", "FastCash_3day_Success",
          "FastCash_7day_Success", "x2Cash_Ads", "x4Cash_Success", "x8Cash_Success",
          "x16Cash_Success", "x32Cash_Success"}},
        {"free diamonds", {"Shop_FreeGem_Ads"}},
        {"truck awards", {"TruckGather_Click"}},
        {"achievement rewards", {}},
        {"free part upgrades", {"MachineFreeUp_Ads"}},
    };
    // Builds nine keys, from RandomBuff3_Click to RandomBuff5_Ads.
    for (int n = 3; n <= 5; ++n)
        for (const char* s : {"_Click", "_notNewPlayer_Click", "_Ads"})
            offers[3].keys.push_back("RandomBuff" + std::to_string(n) + s);
    for (int s = 1; s <= 5; ++s)
        offers[4].keys.push_back("IncomePower_x" + std::to_string(s) + "Ads");
    for (int n = 1; n <= 6; ++n)
        for (const char* s : {"_x1Click", "_x2Click_Ads"})
            offers[8].keys.push_back("Achieve" + std::to_string(n) + s);
    return offers;
}

}  // namespace

std::vector<OfferCount> CountOffersTaken(const std::map<std::string, int>& events,
                                         const std::map<std::string, std::string>& valueOfKey) {
    std::vector<OfferCount> out;
    for (const Offer& offer : Offers()) {
        OfferCount count{offer.name, 0};
        for (const std::string& key : offer.keys) {
            // A key without a value adds nothing, yet its offer is still listed, with 0 if no
            // other key matches. The colon in the prefix test keeps values apart: for "12", the
            // ids "12" and "12:3" count but "123" does not.
            auto value = valueOfKey.find(key);
            if (value == valueOfKey.end()) continue;
            // An event with arguments is written as its value followed by ":" and each one.
            for (const auto& [id, times] : events)
                if (id == value->second || id.rfind(value->second + ":", 0) == 0)
                    count.taken += times;
        }
        out.push_back(count);
    }
    return out;
}
