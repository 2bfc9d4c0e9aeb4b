// Opening web addresses: which addresses are refused, that an accepted one reaches the opener
// as one unchanged argument without a shell, and how a missing or failing opener is told.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host/OpenUrl.h"
#include "support/ScratchFolder.h"

using platform::Browser;
using platform::BrowserLaunch;
using platform::WebAddressRefusal;
using testing_support::ScratchFolder;

namespace {

struct AddressCase {
    const char* address;
    bool accepted;
};

class WebAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddresses, AreOpenedOnlyWhenPlainHttpOrHttps) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(!WebAddressRefusal(c.address).has_value(), c.accepted) << c.address;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddresses,
    ::testing::Values(
        AddressCase{"https://scrapline.example/privacy", true},
        AddressCase{"http://scrapline.example:8080/terms?lang=de#top", true},
        AddressCase{"HTTPS://Scrapline.Example/a%20b", true},
        AddressCase{"https://scrapline.example", true}, AddressCase{"file:///etc/passwd", false},
        AddressCase{"javascript:alert(1)", false}, AddressCase{"ftp://scrapline.example/", false},
        AddressCase{"//scrapline.example", false}, AddressCase{"https://", false},
        AddressCase{"https:///path", false},
        AddressCase{"https://user:secret@scrapline.example/", false},
        AddressCase{"https://scrapline.example/$(reboot)", false},
        AddressCase{"https://scrapline.example/`id`", false},
        AddressCase{"https://scrapline.example/a;rm -rf ~", false},
        AddressCase{"https://scrapline.example/?a=1&b=2", false},
        AddressCase{"https://scrapline.example/a|b", false},
        AddressCase{"https://scrapline.example/'quoted'", false},
        AddressCase{"https://scrapline.example/a\nb", false},
        AddressCase{"https://scrapline.example/caf\xC3\xA9", false},
        AddressCase{"https://scrapline.example/%zz", false},
        AddressCase{"https://scrapline.example/%4", false},
        AddressCase{"https://-option.example/", false},
        AddressCase{"https://scrapline.example:port/", false}, AddressCase{"", false}));

TEST(WebAddresses, LongerThan2048CharactersAreRefused) {
    std::string address = "https://scrapline.example/";
    address.resize(2048, 'a');
    EXPECT_FALSE(WebAddressRefusal(address).has_value());
    address += 'a';
    EXPECT_TRUE(WebAddressRefusal(address).has_value());
}

// ---- Launching ------------------------------------------------------------------------------

class BrowserLaunches : public ::testing::Test {
  protected:
    void SetUp() override { Browser::Allow(true); }
    void TearDown() override {
        Browser::Allow(false);
        Browser::SetOpener("xdg-open");
    }

    // An opener that writes each argument it gets on a line of `record`, then exits `code`.
    std::filesystem::path Opener(int code) {
        const std::filesystem::path script = folder_ / "opener";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                              << record() << "\nexit " << code << "\n";
        chmod(script.c_str(), 0700);
        return script;
    }
    std::filesystem::path record() const { return folder_ / "arguments"; }

    static BrowserLaunch::State Settle(BrowserLaunch& launch) {
        for (int i = 0; i < 500 && launch.Poll() == BrowserLaunch::State::Starting; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return launch.state();
    }

    ScratchFolder folder_;
};

TEST_F(BrowserLaunches, HandTheAddressOverAsOneArgument) {
    Browser::SetOpener(Opener(0).string());
    auto launch = Browser::Open("https://scrapline.example/terms?lang=de#top");
    ASSERT_TRUE(launch);
    EXPECT_EQ(Settle(*launch), BrowserLaunch::State::Opened);
    EXPECT_EQ(testing_support::FileBytes(record()),
              "https://scrapline.example/terms?lang=de#top\n");
}

TEST_F(BrowserLaunches, RefusedAddressesStartNothing) {
    Browser::SetOpener(Opener(0).string());
    for (const char* hostile :
         {"file:///etc/passwd", "javascript:alert(1)", "https://scrapline.example/$(touch x)"}) {
        auto launch = Browser::Open(hostile);
        EXPECT_EQ(launch->state(), BrowserLaunch::State::Failed) << hostile;
        EXPECT_FALSE(launch->problem().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(record()));
}

TEST_F(BrowserLaunches, AnOpenerThatFailsIsToldWhenItEnds) {
    Browser::SetOpener(Opener(3).string());
    auto launch = Browser::Open("https://scrapline.example/");
    EXPECT_EQ(Settle(*launch), BrowserLaunch::State::Failed);
    EXPECT_NE(launch->problem().find("code 3"), std::string::npos) << launch->problem();
}

TEST_F(BrowserLaunches, AMissingOpenerFailsAtOnce) {
    Browser::SetOpener((folder_ / "no-such-opener").string());
    auto launch = Browser::Open("https://scrapline.example/");
    EXPECT_EQ(launch->state(), BrowserLaunch::State::Failed);
}

TEST_F(BrowserLaunches, RunsWithoutBrowsersStartNothing) {
    Browser::SetOpener(Opener(0).string());
    Browser::Allow(false);
    auto launch = Browser::Open("https://scrapline.example/");
    EXPECT_EQ(launch->state(), BrowserLaunch::State::Failed);
    EXPECT_FALSE(std::filesystem::exists(record()));
}

TEST_F(BrowserLaunches, ADroppedLaunchIsReapedOnceItsOpenerEnds) {
    Browser::SetOpener(Opener(0).string());
    Browser::Open("https://scrapline.example/").reset();
    int reaped = 0;
    for (int i = 0; i < 500 && reaped == 0; ++i) {
        reaped = Browser::ReapFinished();
        if (reaped == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(reaped, 1);
}

}  // namespace
