/*
 * Parses a state dump into one flat sample, turning the store's text amounts into doubles on the
 * way. A dump is taken whole or not at all: a missing field or wrong type ends in an error and no
 * sample.
 */
#include "StateSample.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <numeric>

namespace {

// Amounts are stored as text: "1234500" becomes 1234.5. Text that is no number throws, which
// ReadStateSample catches.
double Cash(const nlohmann::json& thousandths) {
    return std::stod(thousandths.get<std::string>()) / 1000;
}

}  // namespace

double StateSample::sumWorth() const {
    return std::accumulate(ownedWorths.begin(), ownedWorths.end(), 0.0);
}

int StateSample::partLevelSum() const {
    return std::accumulate(partLevels.begin(), partLevels.end(), 0);
}

std::optional<StateSample> ReadStateSample(const std::filesystem::path& dump, double seconds,
                                           std::string* error) {
    std::ifstream in(dump);
    // With exceptions switched off, bad JSON comes back as a discarded value and is handled
    // together with a file that did not open.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || j.is_discarded() || !j.is_object()) {
        if (error) *error = dump.string() + " cannot be read as a state dump";
        return std::nullopt;
    }
    try {
        StateSample s;
        s.seconds = seconds;
        for (const auto& row : j.at("_ballOptionData")) {
            // Locked kinds add a price but no worth, so positions in ownedWorths need not match
            // those in kindPrices.
            if (row.at("IsUpgrades").get<bool>())
                s.ownedWorths.push_back(Cash(row.at("_mlebelPrice")));
            s.kindPrices.push_back(Cash(row.at("_mlebelBtntext")));
        }
        for (const auto& row : j.at("_PartsOptionData")) {
            s.partLevels.push_back(row.at("_mPromotionLevel").get<int>());
            s.partPrices.push_back(Cash(row.at("_mlebelBtntext")));
        }
        s.spawnInterval = j.at("LoopCreateBallTime").get<double>();
        s.cash = Cash(j.at("_currentMoney"));
        s.earned =
            Cash(j.at("_achievementBuriedPoint").at("_LifeTimeCash")) + Cash(j.at("_collectMoney"));
        s.level = j.at("_currentLevel").get<int>();
        // Diamonds are whole units in the dump, so they are not divided by 1000.
        s.diamonds = std::stod(j.at("_Diamond").get<std::string>());
        return s;
    } catch (const std::exception& e) {
        if (error) *error = dump.string() + " lacks what a state dump holds: " + e.what();
        return std::nullopt;
    }
}
