// Timers keep their callbacks in place: what is captured lives exactly as long as the callable
// that holds it, through moves and swaps, whether it fits inside or had to be boxed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "core/InplaceFunction.h"

using platform::InplaceFunction;

namespace {

template <std::size_t Padding>
InplaceFunction<int()> Holding(const std::shared_ptr<int>& value) {
    std::array<char, Padding> pad{};
    pad[0] = 1;
    return [value, pad] { return *value + pad[0]; };
}

template <class T>
class InplaceFunctionTest : public ::testing::Test {};
// A capture that fits (a shared pointer and a little), and one far too large that is boxed.
using Sizes = ::testing::Types<std::integral_constant<std::size_t, 8>,
                               std::integral_constant<std::size_t, 200>>;
TYPED_TEST_SUITE(InplaceFunctionTest, Sizes);

TYPED_TEST(InplaceFunctionTest, CapturesLiveAsLongAsTheCallableThroughMovesAndSwaps) {
    auto value = std::make_shared<int>(41);
    {
        InplaceFunction<int()> f = Holding<TypeParam::value>(value);
        EXPECT_EQ(value.use_count(), 2);
        EXPECT_EQ(f(), 42);

        InplaceFunction<int()> g(std::move(f));
        EXPECT_FALSE(f);
        EXPECT_EQ(g(), 42);
        EXPECT_EQ(value.use_count(), 2);

        auto other = std::make_shared<int>(9);
        InplaceFunction<int()> h = Holding<TypeParam::value>(other);
        g.swap(h);
        EXPECT_EQ(g(), 10);
        EXPECT_EQ(h(), 42);

        h = nullptr;
        EXPECT_EQ(value.use_count(), 1);
        g = std::move(h);  // an empty one replaces the held one
        EXPECT_FALSE(g);
        EXPECT_EQ(other.use_count(), 1);

        g = Holding<TypeParam::value>(value);
    }
    EXPECT_EQ(value.use_count(), 1);
}

TEST(InplaceFunction, AnEmptyFunctionOrNullPointerMakesAnEmptyCallable) {
    std::function<void()> none;
    void (*nothing)() = nullptr;
    EXPECT_FALSE(InplaceFunction<void()>(none));
    EXPECT_FALSE(InplaceFunction<void()>(nothing));
    EXPECT_FALSE(InplaceFunction<void()>(nullptr));
    int calls = 0;
    std::function<void()> some = [&calls] { ++calls; };
    InplaceFunction<void()> held(some);
    ASSERT_TRUE(held);
    held();
    EXPECT_EQ(calls, 1);
}

TEST(InplaceFunction, ArgumentsAndResultsPassThrough) {
    InplaceFunction<std::unique_ptr<int>(std::unique_ptr<int>, int)> add =
        [](std::unique_ptr<int> p, int n) {
            *p += n;
            return p;
        };
    auto out = add(std::make_unique<int>(2), 3);
    EXPECT_EQ(*out, 5);
}

}  // namespace
