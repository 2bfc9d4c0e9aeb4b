// JSON from outside within its limits: nesting far past the limit is refused without
// recursion (this used to overflow the stack), a text past the size limit is refused before
// it is parsed, and every refusal says which limit it passed.
#include <gtest/gtest.h>

#include <string>

#include "core/OutsideJson.h"

using platform::JsonFault;
using platform::JsonLimits;
using platform::ParseOutsideJson;

namespace {

// Arrays(2) gives "[[]]", so depth is the exact number of levels.
std::string Arrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Objects(2) gives {"a":{"a":1}}: the number at the centre adds no level of its own.
std::string Objects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"a\":";
    s += "1";
    return s + std::string(depth, '}');
}

// One text with the limits it is parsed under and the outcome expected; problem is a part of the
// message, not the whole of it.
struct JsonCase {
    const char* name;
    std::string text;
    JsonLimits limits;
    JsonFault fault;
    const char* problem;
};

class OutsideJsonTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(OutsideJsonTest, IsTakenOrRefusedWithTheLimitNamed) {
    const auto& c = GetParam();
    auto parsed = ParseOutsideJson(c.text, c.limits);
    EXPECT_EQ(parsed.fault, c.fault) << parsed.problem;
    // A value is present exactly when there is no fault, so a refused text never hands back a
    // partial result.
    EXPECT_EQ(parsed.value.has_value(), c.fault == JsonFault::None);
    EXPECT_NE(parsed.problem.find(c.problem), std::string::npos) << parsed.problem;
    // What is taken can be walked: printed, copied, compared.
    if (parsed.value) {
        // Printing and parsing again must give an equal value, which visits every level of what
        // was accepted.
        EXPECT_EQ(nlohmann::json::parse(parsed.value->dump()), *parsed.value);
    }
}

constexpr JsonLimits kDefault{};
// Room for 1048576 bytes with the depth limit still 64. The deepest texts below take about 600000
// bytes and would otherwise be refused for their size before their depth was looked at.
constexpr JsonLimits kRoomy{1 << 20, 64};

// Limits are tested on both sides: 65534 letters and two quotes make exactly 65536 bytes, and one
// more letter makes 65537. The run of open brackets is not valid JSON either, yet must be reported
// as too deep, so the depth check cannot wait for the end of the text. The names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, OutsideJsonTest,
    ::testing::Values(
        JsonCase{"ArraysAtTheLimit", Arrays(64), kDefault, JsonFault::None, ""},
        JsonCase{"ArraysOneDeeper", Arrays(65), kDefault, JsonFault::TooDeep,
                 "nests deeper than 64 levels"},
        JsonCase{"ObjectsAtTheLimit", Objects(64), kDefault, JsonFault::None, ""},
        JsonCase{"ObjectsOneDeeper", Objects(65), kDefault, JsonFault::TooDeep, "64 levels"},
        JsonCase{"DeepInsideAMessage",
                 R"({"function":"receivedAdMsg","x":[1,)" + Arrays(100) + "]}", kDefault,
                 JsonFault::TooDeep, "64 levels"},
        JsonCase{"HundredsOfThousandsClosed", Arrays(300000), kRoomy, JsonFault::TooDeep,
                 "64 levels"},
        JsonCase{"HundredsOfThousandsOpen", std::string(600000, '['), kRoomy, JsonFault::TooDeep,
                 "64 levels"},
        JsonCase{"ObjectsHundredsOfThousandsDeep", Objects(100000), kRoomy, JsonFault::TooDeep,
                 "64 levels"},
        JsonCase{"AtTheSizeLimit", "\"" + std::string(65534, 'a') + "\"", kDefault, JsonFault::None,
                 ""},
        JsonCase{"OneByteOver", "\"" + std::string(65535, 'a') + "\"", kDefault, JsonFault::TooLong,
                 "is 65537 bytes long, more than the 65536 bytes"},
        JsonCase{"NotJson", "{\"function\":", kDefault, JsonFault::NotJson, "is not JSON: "},
        JsonCase{"Empty", "", kDefault, JsonFault::NotJson, "is not JSON: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
