/*
 * Checks integers of arbitrary size against decimal text, small known values or the results of
 * other operators. Parsing and printing come first, since some later cases build their inputs from
 * text too long for a literal. The in-place operations are held to the ordinary operators, so a
 * change to one side alone shows up as a mismatch. Each test builds its own values and shares no
 * state with the others.
 */
#include <gtest/gtest.h>

#include "core/BigInteger.h"

using platform::BigInteger;

TEST(BigInteger, ParsesDecimalTextAndRejectsAnythingElse) {
    EXPECT_EQ(BigInteger::Parse("0")->ToString(), "0");
    EXPECT_EQ(BigInteger::Parse("-123")->ToString(), "-123");
    EXPECT_EQ(BigInteger::Parse("+42")->ToString(), "42");
    std::string huge(700, '9');  // well past 2240 bits
    EXPECT_EQ(BigInteger::Parse(huge)->ToString(), huge);
    for (const char* bad : {"", "-", "12a", " 1", "1.5", "1e3", "0x10", "--1"})
        EXPECT_FALSE(BigInteger::Parse(bad).has_value()) << bad;
}

TEST(BigInteger, DivisionTruncatesTowardZero) {
    struct Case {
        long a, b, q, r;
    };
    // The remainder takes the sign of the dividend: -7 / 2 gives -3 and -1, since -3 * 2 - 1 = -7.
    // Rounding down would give -4 and 1.
    for (Case c : {Case{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {10500, 1000, 10, 500}}) {
        EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), BigInteger(c.q)) << c.a << "/" << c.b;
        EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), BigInteger(c.r)) << c.a << "%" << c.b;
    }
    EXPECT_EQ(BigInteger(5) / BigInteger(0), BigInteger(0));  // logged, not a crash
}

TEST(BigInteger, PowAndLongValueOfLargeValues) {
    BigInteger ten(10);
    EXPECT_EQ(ten.pow(0), BigInteger(1));
    EXPECT_EQ(ten.pow(30).ToString(), "1" + std::string(30, '0'));
    EXPECT_EQ(BigInteger(123456789).LongValue(), 123456789);
    EXPECT_EQ(BigInteger(-5).LongValue(), -5);
    // 2^64 + 3 keeps only its low 64 bits.
    BigInteger big = BigInteger(2).pow(64) + BigInteger(3);
    EXPECT_EQ(big.LongValue(), 3);
    // 2^63 sets only the top bit of the 64 that are kept, which reads as the lowest signed value.
    EXPECT_EQ((BigInteger(2).pow(63)).LongValue(), INT64_MIN);
}

TEST(BigInteger, ComparisonsAndIncrement) {
    BigInteger a(5), b(7);
    EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b);
    EXPECT_TRUE(a <= BigInteger(5) && a >= BigInteger(5) && a == BigInteger(5));
    ++a;
    EXPECT_EQ(a, BigInteger(6));
    // The minus sign counts: two digits and the sign make 3.
    EXPECT_EQ(BigInteger(-12).DecimalLength(), 3u);
}

TEST(BigInteger, RoomMadeAheadKeepsTheValueAndHoldsLargerOnes) {
    const BigInteger large = BigInteger::Pow(BigInteger(7), 790);  // about 2218 bits
    for (const BigInteger& start : {BigInteger(0), BigInteger(-12345), large}) {
        BigInteger v = start;
        v.Reserve(2240);
        EXPECT_EQ(v, start);
        v.Reserve(8);  // never smaller
        EXPECT_EQ(v, start);
        // At about 2218 bits this value fits within the 2240 reserved.
        v = large;
        EXPECT_EQ(v, large);
        v = -large;
        EXPECT_EQ(v + large, BigInteger(0));
    }
}

TEST(BigInteger, MultipliedInPlaceByAPlainNumberAsByABigOne) {
    const BigInteger large = BigInteger::Pow(BigInteger(10), 600) + BigInteger(7);
    for (long m : {0L, 1L, -1L, 3L, 1000L, -2147483647L}) {
        BigInteger v = large;
        v *= m;
        EXPECT_EQ(v, large * BigInteger(m)) << m;
    }
}

TEST(BigInteger, DividedInPlaceByAPlainNumberTruncatesAsTheOperatorDoes) {
    // 999 and 1000 lie on either side of the first nonzero quotient, and -1999 must give -1, not
    // the -2 of rounding down.
    for (const char* text : {"0", "999", "1000", "-1999", "123456789012345678901234567890"}) {
        const BigInteger v = *BigInteger::Parse(text);
        BigInteger in = v;
        in.DivideInPlace(1000);
        EXPECT_EQ(in, v / BigInteger(1000)) << text;
    }
    BigInteger z = *BigInteger::Parse("42");
    z.DivideInPlace(0);
    EXPECT_EQ(z, BigInteger(0)) << "by zero gives 0, as the operator does";
    BigInteger kept = *BigInteger::Parse("1" + std::string(60, '0'));
    kept.SetZero();
    EXPECT_TRUE(kept.IsZero());
}
