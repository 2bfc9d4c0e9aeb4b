// Amounts in the three notations: the letters keep their rules, scientific and engineering
// cut the same way (never round), at every size an amount reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataUtils.h"
#include "data/NumberNotation.h"
#include "store/Prefs.h"

using platform::BigInteger;
using platform::Prefs;

namespace {

// "1234567890" repeated and cut to `length` digits.
std::string Digits(std::size_t length, const std::string& pattern = "1234567890") {
    std::string s;
    while (s.size() < length)
        s += pattern;
    return s.substr(0, length);
}

class NumberNotationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameDataUtils::ResetToInitialValues();
        Prefs::UseMemory();
        // As many units as the shipped list, named so the power of 1000 shows.
        GameDataUtils::companyUnitLst.push_back("");
        for (int k = 1; k < 226; ++k)
            GameDataUtils::companyUnitLst.push_back("U" + std::to_string(k));
    }
    void TearDown() override {
        GameDataUtils::ResetToInitialValues();
        Prefs::UseMemory();
    }
};

struct Case {
    std::string amount;  // thousandths
    int decimals;
    const char* letters;
    const char* scientific;
    const char* engineering;
};

}  // namespace

TEST_F(NumberNotationTest, EachNotationCutsAtEverySize) {
    const std::vector<Case> cases = {
        // 10, 100 (and 101) and 600 digits: the letters' figures, engineering's same figures
        // with the unit's power of ten, scientific one figure before the point.
        {Digits(10), 1, "1.2U2", "1.23e6", "1.2e6"},
        {Digits(100), 1, "1.2U32", "1.23e96", "1.2e96"},
        {Digits(101), 1, "12.3U32", "1.23e97", "12.3e96"},
        {Digits(600), 1, "123.4U198", "1.23e596", "123.4e594"},
        {Digits(600), 2, "123.45U198", "1.234e596", "123.45e594"},
        {Digits(600), 0, "123U198", "1.2e596", "123e594"},
        // Cut, not rounded.
        {"1999999999", 1, "1.9U2", "1.99e6", "1.9e6"},
        {Digits(100, "9"), 1, "9.9U32", "9.99e96", "9.9e96"},
        // Zero decimals: the letters drop all after a leading zero, the others only trailing
        // zeros.
        {"1000000000", 1, "1U2", "1e6", "1e6"},
        {"1050000000", 1, "1U2", "1.05e6", "1e6"},
        {"1050000000", 2, "1U2", "1.05e6", "1.05e6"},
        // From 1000 cash units on; below that every notation writes what the letters write.
        {"1234567", 1, "1.2U1", "1.23e3", "1.2e3"},
        {"999999", 2, "999.99", "999.99", "999.99"},
        {"200000", 1, "200.0", "200.0", "200.0"},
        {"0", 1, "0", "0", "0"},
        {"-1234567890", 1, "-1.2U2", "-1.23e6", "-1.2e6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.substr(0, 24) + " (" + std::to_string(c.amount.size()) +
                     " digits), " + std::to_string(c.decimals) + " decimals");
        const BigInteger amount = *BigInteger::Parse(c.amount);
        Notation::Use(NumberNotation::Letters);
        EXPECT_EQ(GameDataUtils::getUnitOnePointString(amount, c.decimals), c.letters);
        Notation::Use(NumberNotation::Scientific);
        EXPECT_EQ(GameDataUtils::getUnitOnePointString(amount, c.decimals), c.scientific);
        Notation::Use(NumberNotation::Engineering);
        EXPECT_EQ(GameDataUtils::getUnitOnePointString(amount, c.decimals), c.engineering);
    }
}

TEST_F(NumberNotationTest, SpacedAmountsKeepTheirDigitsUntilTheyNeedAUnit) {
    const struct {
        std::string amount;
        int groups;
        const char* letters;
        const char* scientific;
        const char* engineering;
    } cases[] = {
        {"1234567890", 5, "1,234,567", "1,234,567", "1,234,567"},
        {Digits(19), 5, "1,234,567,890,123U1", "1.23e15", "1.23e15"},
        {Digits(600), 5, "123,456,789,012,345U194", "1.23e596", "123.45e594"},
        {"1234567890", 2, "1,234U1", "1.23e6", "1.23e6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount.size());
        const BigInteger amount = *BigInteger::Parse(c.amount);
        Notation::Use(NumberNotation::Letters);
        EXPECT_EQ(GameDataUtils::getUnitSpaceString(amount, c.groups), c.letters);
        Notation::Use(NumberNotation::Scientific);
        EXPECT_EQ(GameDataUtils::getUnitSpaceString(amount, c.groups), c.scientific);
        Notation::Use(NumberNotation::Engineering);
        EXPECT_EQ(GameDataUtils::getUnitSpaceString(amount, c.groups), c.engineering);
    }
}

TEST_F(NumberNotationTest, TheChoiceIsKeptAndADamagedOneIsSetAside) {
    EXPECT_EQ(Notation::Stored(), NumberNotation::Letters);
    Notation::Choose(NumberNotation::Engineering);
    EXPECT_EQ(Prefs::GetString(Notation::kStoreKey), "Engineering");
    EXPECT_EQ(Notation::Stored(), NumberNotation::Engineering);

    Prefs::SetString(Notation::kStoreKey, "Roman");
    EXPECT_EQ(Notation::Stored(), NumberNotation::Letters);
    EXPECT_FALSE(Prefs::HasKey(Notation::kStoreKey));
    bool kept = false;
    for (const std::string& key : Prefs::Keys())
        kept |= key.rfind("NumberNotation.damaged-", 0) == 0 && Prefs::GetString(key) == "Roman";
    EXPECT_TRUE(kept);

    EXPECT_EQ(Notation::Next(NumberNotation::Letters), NumberNotation::Scientific);
    EXPECT_EQ(Notation::Next(NumberNotation::Scientific), NumberNotation::Engineering);
    EXPECT_EQ(Notation::Next(NumberNotation::Engineering), NumberNotation::Letters);
}
