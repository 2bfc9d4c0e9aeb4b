// The amount texts against the worked examples of the design: digits are cut, never rounded,
// and the unit follows from the number of digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AmountText.h"
#include "data/GameDataUtils.h"

using platform::BigInteger;

namespace {

enum class Fn { OnePoint, Space, Unit };

struct Case {
    Fn fn;
    const char* amount;  // decimal text
    int arg;             // decimal places, or groups
    const char* expected;
};

BigInteger Big(const char* text) {
    return *BigInteger::Parse(text);
}

class Amounts : public ::testing::Test {
  protected:
    void SetUp() override {
        GameDataUtils::ResetToInitialValues();
        // Named units make the chosen power of 1000 visible in the text.
        GameDataUtils::companyUnitLst = {"u0", "U1", "U2", "U3", "U4", "U5"};
    }
    void TearDown() override { GameDataUtils::ResetToInitialValues(); }
};

}  // namespace

TEST_F(Amounts, TextsFollowTheWorkedExamples) {
    const std::vector<Case> cases = {
        // Short text with decimals: below 1000 cash a zero decimal stays, above it a leading
        // zero decimal drops all decimals.
        {Fn::OnePoint, "0", 0, "0"},
        {Fn::OnePoint, "0", 2, "0"},
        {Fn::OnePoint, "200000", 1, "200.0u0"},
        {Fn::OnePoint, "200000", 0, "200u0"},
        {Fn::OnePoint, "1234", 1, "1.2u0"},
        {Fn::OnePoint, "1000", 1, "1.0u0"},
        {Fn::OnePoint, "999999", 2, "999.99u0"},
        {Fn::OnePoint, "1234567", 1, "1.2U1"},
        {Fn::OnePoint, "1034567", 1, "1U1"},
        {Fn::OnePoint, "1000000", 1, "1U1"},
        {Fn::OnePoint, "12345678", 1, "12.3U1"},
        {Fn::OnePoint, "123456789", 1, "123.4U1"},
        {Fn::OnePoint, "123056789", 1, "123U1"},
        {Fn::OnePoint, "1234567890", 2, "1.23U2"},
        {Fn::OnePoint, "1034567890", 2, "1U2"},
        {Fn::OnePoint, "1234567890", 0, "1U2"},
        {Fn::OnePoint, "-1234567", 1, "-1.2U1"},
        // Less than one cash unit shows as 0 of unit 0.
        {Fn::OnePoint, "999", 1, "0u0"},
        // 18 digits need unit 6 of a list of six: the plain digits come back.
        {Fn::OnePoint, "123456789012345678", 1, "123456789012345678"},
        {Fn::OnePoint, "12345678901234567", 1, "12.3U4"},
        // Whole cash units in groups of three, a unit once digits are dropped.
        {Fn::Space, "999", 5, "0"},
        {Fn::Space, "999999", 5, "999"},
        {Fn::Space, "1234567000", 5, "1,234,567"},
        {Fn::Space, "123456789012345000", 5, "123,456,789,012,345"},
        {Fn::Space, "1234567890123456000", 5, "1,234,567,890,123U1"},
        {Fn::Space, "1234567000", 2, "1,234U1"},
        {Fn::Space, "-1234567000", 2, "-1,234U1"},
        {Fn::Space, "-999", 2, "0"},
        // Eight groups with two wanted drop six groups, past the list: all digits, no unit.
        {Fn::Space, "12345678901234567890123000", 2, "12,345,678,901,234,567,890,123"},
        // The leading group with the unit of its size.
        {Fn::Unit, "1234567", 0, "1U2"},
        {Fn::Unit, "123", 0, "123u0"},
        {Fn::Unit, "1234567890123456789", 0, "1234567890123456789"},
    };
    for (const Case& c : cases) {
        std::string got;
        switch (c.fn) {
            case Fn::OnePoint:
                got = GameDataUtils::getUnitOnePointString(Big(c.amount), c.arg);
                break;
            case Fn::Space:
                got = GameDataUtils::getUnitSpaceString(Big(c.amount), c.arg);
                break;
            case Fn::Unit:
                got = GameDataUtils::getUnitString(Big(c.amount));
                break;
        }
        EXPECT_EQ(got, c.expected) << "amount " << c.amount << ", argument " << c.arg;
    }
}

TEST_F(Amounts, TableValuesAndFactorsAreAppliedInThousandths) {
    using G = GameDataUtils;
    EXPECT_EQ(G::MultiplyBigInteger(7, 1500), BigInteger(10));  // 10.5 cut to 10
    EXPECT_EQ(G::MultiplyBigInteger(1000, 1150), BigInteger(1150));
    EXPECT_EQ(G::MultiplyBigInteger(7, 1150), BigInteger(8));  // 8.05 cut to 8
    EXPECT_EQ(G::getBigInteger(150000, 0), BigInteger(150000));
    EXPECT_EQ(G::getBigInteger(1400, 1), BigInteger(1400000));
    EXPECT_EQ(G::getBigInteger(1000, 5), Big("1000000000000000000"));
    EXPECT_EQ(G::getBigIntegerIndex(Big("12345678")), 0);
    EXPECT_EQ(G::getBigIntegerIndex(Big("123456789")), 1);
    EXPECT_EQ(G::getIntByUnit(Big("123456789"), 3), 123456);
}

TEST_F(Amounts, TheNumberSplitsFromAUnitOfAnyLength) {
    struct Split {
        const char* text;
        const char* number;
        const char* unit;
    };
    for (const Split& s : std::vector<Split>{{"1.2K", "1.2", "K"},
                                             {"3.4ab", "3.4", "ab"},
                                             {"200.0", "200.0", ""},
                                             {"-12M", "-12", "M"},
                                             {"0", "0", ""}}) {
        AmountText t = AmountText::Split(s.text);
        EXPECT_EQ(t.number, s.number) << s.text;
        EXPECT_EQ(t.unit, s.unit) << s.text;
    }
}
