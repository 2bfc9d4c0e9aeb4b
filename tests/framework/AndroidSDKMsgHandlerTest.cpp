/*
 * Exercises the bridge between the game and its native host in both directions. Incoming JSON text
 * is checked for size, depth and shape, then handed to the handler registered under its "function"
 * value; whatever cannot be delivered is logged and dropped without stopping the game. Outgoing
 * calls go to the installed NativeHost, here a fake that records them. Some tests call
 * ReceiveMessage directly, while others go through the message queue or the lookup by object name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/World.h"
#include "framework/AndroidSDKMsgHandler.h"
#include "host/DesktopHost.h"
#include "host/HostMessage.h"
#include "host/NativeHost.h"
#include "support/LogCapture.h"

using CommonWorkFlow::AndroidSDKMsgHandler;
using testing_support::LogCapture;

namespace {

// Records each outgoing call with its arguments; the two getters give neutral answers, since these
// tests look only at the calls.
struct FakeHost : platform::NativeHost {
    std::vector<platform::HostCall> calls;
    void CallMethod(const std::string& name, const std::vector<std::string>& args) override {
        calls.push_back({name, args});
    }
    std::optional<std::string> GetStringField(const std::string&) override { return {}; }
    int CallIntMethod(const std::string&) override { return 0; }
};

// Puts one bridge on an object named "SDK", the name host messages are addressed to, with a single
// handler registered. World, engine and host are shared by the whole process, so they are reset
// both before and after each test.
class BridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        host = std::make_shared<FakeHost>();
        platform::NativeHost::Install(host);
        object = platform::GameObject::Create("SDK");
        bridge = object->AddComponent<AndroidSDKMsgHandler>();
        // This one registration is the "_funcCollection 1" that the expected error texts end with.
        bridge->DeployReceiveFunc("receivedAdMsg",
                                  [this](const nlohmann::json& j) { received.push_back(j); });
    }
    void TearDown() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        platform::NativeHost::Install(nullptr);
    }

    std::shared_ptr<FakeHost> host;
    platform::GameObject* object = nullptr;
    AndroidSDKMsgHandler* bridge = nullptr;
    std::vector<nlohmann::json> received;
};

TEST_F(BridgeTest, MessageGoesToTheHandlerOfItsFunctionName) {
    bridge->ReceiveMessage(R"({"function":"receivedAdMsg","msgType":1,"adType":2,"reward":1})");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["reward"], 1);
    // The handler gets the whole message, the function name included, not just the fields beside
    // it.
    EXPECT_EQ(received[0]["function"], "receivedAdMsg");
}

// Messages naming no registered handler: the error names the whole message, the name read
// and the number of handlers; nothing is called.
struct UnregisteredCase {
    const char* json;
    // The name the bridge is expected to read: empty when "function" is missing, null or not a
    // string.
    const char* name;
};

class UnregisteredMessageTest : public BridgeTest,
                                public ::testing::WithParamInterface<UnregisteredCase> {};

// The whole text is compared, so the wording, the quoted message and the count are all fixed by
// this test. The case "receivedadmsg" shows that names are matched with regard to upper and lower
// case.
TEST_P(UnregisteredMessageTest, IsLoggedWithTheMessageAndTheHandlerCount) {
    LogCapture log;
    const std::string json = GetParam().json;
    bridge->ReceiveMessage(json);
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0], "-------------------  没有配置 该方法的回调  " + json +
                                   " Funcname " + GetParam().name +
                                   " _funcCollection 1 -------------------");
}

INSTANTIATE_TEST_SUITE_P(Names, UnregisteredMessageTest,
                         ::testing::Values(UnregisteredCase{R"({"function":"unknown"})", "unknown"},
                                           UnregisteredCase{R"({"msgType":1})", ""},
                                           UnregisteredCase{R"({"function":5})", ""},
                                           UnregisteredCase{R"({"function":null,"reward":1})", ""},
                                           UnregisteredCase{R"({"function":"receivedadmsg"})",
                                                            "receivedadmsg"}));

// Texts that are not a JSON object are dropped with an error that says so.
class NotAnObjectTest : public BridgeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotAnObjectTest, IsDroppedWithAClearError) {
    LogCapture log;
    bridge->ReceiveMessage(GetParam());
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(log.errors().size(), 1u);
    // Only the fixed part of the error is looked for, as the rest differs with the kind of text.
    EXPECT_NE(log.errors()[0].find("host message dropped, it is not"), std::string::npos)
        << log.errors()[0];
}

// Three kinds of text: broken or cut JSON, valid JSON whose top level is an array, string, null or
// number, and a string holding the byte 0xff, which is not valid UTF-8 and so fails to parse.
INSTANTIATE_TEST_SUITE_P(Texts, NotAnObjectTest,
                         ::testing::Values("", "{", "receivedAdMsg",
                                           R"({"function":"receivedAdMsg")", "[1,2]",
                                           R"("receivedAdMsg")", "null", "42",
                                           "{\"function\":\"\xff\"}"));

// Messages past the limits never reach a handler; the error names the limit and quotes the
// message cut short.
struct OverLimitCase {
    // Becomes the test's name through the generator below, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::string json;
    // What must follow directly after "host message dropped, it " in the error.
    const char* problem;
};

class OverLimitMessageTest : public BridgeTest,
                             public ::testing::WithParamInterface<OverLimitCase> {};

TEST_P(OverLimitMessageTest, IsDroppedWithTheLimitNamed) {
    LogCapture log;
    bridge->ReceiveMessage(GetParam().json);
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string error = log.errors()[0];
    // rfind with position 0 matches only at the start, which makes this a test for a prefix.
    EXPECT_EQ(error.rfind(std::string("host message dropped, it ") + GetParam().problem, 0), 0u)
        << error.substr(0, 200);
    // The message itself may have 100040 bytes, so this bound proves that it is not copied whole
    // into the log.
    EXPECT_LT(error.size(), 1000u);
}

// The first case breaks both limits but is reported for its length, so the size is judged before
// the depth. The second has 38 + 60000 + 1 = 60039 bytes, under the limit of 65536, so only its
// nesting can stop it. The third is flat and well formed, and fails by length alone: 35 + 70000 +
// 2 = 70037.
INSTANTIATE_TEST_SUITE_P(
    Messages, OverLimitMessageTest,
    ::testing::Values(
        OverLimitCase{"AHundredThousandBrackets",
                      R"({"function":"receivedAdMsg","msgType":[)" + std::string(100000, '[') + "}",
                      "is 100040 bytes long, more than the 65536 bytes it may have"},
        OverLimitCase{"TooDeepWithinTheSize",
                      R"({"function":"receivedAdMsg","msgType":)" + std::string(30000, '[') +
                          std::string(30000, ']') + "}",
                      "nests deeper than 64 levels"},
        OverLimitCase{"TooLong",
                      R"({"function":"receivedAdMsg","pad":")" + std::string(70000, 'x') + "\"}",
                      "is 70037 bytes long"}),
    [](const auto& info) { return std::string(info.param.name); });

// At 29 + 60000 + 2 = 60031 bytes the message passes the size limit and gets as far as the search
// for a handler. The error then quotes only its beginning, followed by the full size, while the
// name and the handler count still stand at the end.
TEST_F(BridgeTest, AnUnregisteredMessageIsLoggedOnceAndCutShort) {
    LogCapture log;
    const std::string json = R"({"function":"unknown","pad":")" + std::string(60000, 'x') + "\"}";
    bridge->ReceiveMessage(json);
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string error = log.errors()[0];
    EXPECT_EQ(
        error.rfind("-------------------  没有配置 该方法的回调  {\"function\":\"unknown\"", 0),
        0u);
    EXPECT_NE(error.find("[cut, " + std::to_string(json.size()) +
                         " bytes in all] Funcname unknown "
                         "_funcCollection 1 -------------------"),
              std::string::npos)
        << error.substr(0, 200);
    EXPECT_LT(error.size(), 1000u);
}

// The second registration is refused with an error and replaces nothing, so a message still
// reaches the first handler alone.
TEST_F(BridgeTest, RegisteringANameTwiceKeepsTheFirstHandler) {
    LogCapture log;
    int second = 0;
    bridge->DeployReceiveFunc("receivedAdMsg", [&](const nlohmann::json&) { ++second; });
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{
                  "-------------------  receivedAdMsg  配置方法已存在 -------------------"});
    bridge->ReceiveMessage(R"({"function":"receivedAdMsg"})");
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(second, 0);
}

// An empty callback is refused on registration, so it cannot be called later when a message
// arrives.
TEST_F(BridgeTest, AnEmptyHandlerIsNotRegistered) {
    LogCapture log;
    bridge->DeployReceiveFunc("other", {});
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{
                  "-------------------  other  配置方法的回调不能为空 -------------------"});
    EXPECT_EQ(bridge->_funcCollection.count("other"), 0u);
}

TEST_F(BridgeTest, AHandlerThatThrowsIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    // The message has no "missing" field, so at() throws inside the handler; ReceiveMessage must
    // catch it and log the handler's name.
    bridge->DeployReceiveFunc("boom",
                              [](const nlohmann::json& j) { (void)j.at("missing").get<int>(); });
    bridge->ReceiveMessage(R"({"function":"boom"})");
    EXPECT_EQ(log.Errors("the handler of host message boom failed"), 1);
}

// The running handler adds fifty entries to the collection it was itself found in. ReceiveMessage
// must therefore not depend on that collection staying unchanged during the call. The message for
// "h7" then shows that the new entries work and that just one of them is called.
TEST_F(BridgeTest, AHandlerMayRegisterAnotherWhileItRuns) {
    int later = 0;
    bridge->DeployReceiveFunc("first", [this, &later](const nlohmann::json&) {
        for (int i = 0; i < 50; ++i)
            bridge->DeployReceiveFunc("h" + std::to_string(i),
                                      [&later](const nlohmann::json&) { ++later; });
    });
    bridge->ReceiveMessage(R"({"function":"first"})");
    bridge->ReceiveMessage(R"({"function":"h7"})");
    EXPECT_EQ(later, 1);
}

// DeployFunc has two forms: one only calls the host, the other also registers a callback under the
// same name. The host answers by sending a message whose "function" is the name of the call, here
// "askHost".
TEST_F(BridgeTest, OutgoingCallsGoToTheHostAndDeployFuncThenRegisters) {
    bridge->DeployFunc("showAds", {R"({"adType":2,"adPlace":6})"});
    int answered = 0;
    bridge->DeployFunc("askHost", [&](const nlohmann::json&) { ++answered; }, {"a", "b"});
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0].name, "showAds");
    EXPECT_EQ(host->calls[0].args, std::vector<std::string>{R"({"adType":2,"adPlace":6})"});
    EXPECT_EQ(host->calls[1].args, (std::vector<std::string>{"a", "b"}));
    bridge->ReceiveMessage(R"({"function":"askHost"})");
    EXPECT_EQ(answered, 1);
}

TEST_F(BridgeTest, WithoutANativeHostCallsAreDropped) {
    // The test's own pointer keeps the fake alive after it is uninstalled, so its list of calls
    // can still be read.
    platform::NativeHost::Install(nullptr);
    bridge->InvokeSDKFunc("showAds", {"{}"});
    EXPECT_TRUE(host->calls.empty());
}

// SendHostMessage only queues: nothing arrives until the engine's next frame, which then delivers
// both messages in the order they were sent.
TEST_F(BridgeTest, HostMessagesArriveInTheNextFramesMessageStep) {
    platform::SendHostMessage("SDK", "ReceiveMessage", R"({"function":"receivedAdMsg","n":1})");
    platform::SendHostMessage("SDK", "ReceiveMessage", R"({"function":"receivedAdMsg","n":2})");
    EXPECT_TRUE(received.empty());
    platform::Engine::Get().Frame(1.0f / 60);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]["n"], 1);
    EXPECT_EQ(received[1]["n"], 2);
}

// DeliverHostMessage reports failure by returning false and logs one error each time: for an
// unknown object, for an unknown method on a known object, and for a path to a child that does not
// exist.
TEST_F(BridgeTest, HostMessagesForAMissingObjectOrMethodAreLoggedAndDropped) {
    LogCapture log;
    EXPECT_FALSE(platform::DeliverHostMessage("Nobody", "ReceiveMessage", "{}"));
    EXPECT_FALSE(platform::DeliverHostMessage("SDK", "Receive", R"({"function":"receivedAdMsg"})"));
    EXPECT_FALSE(platform::DeliverHostMessage("SDK/child", "ReceiveMessage", "{}"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(log.Errors("no active object named \"Nobody\""), 1);
    EXPECT_EQ(log.Errors("has no method Receive"), 1);
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST_F(BridgeTest, HandlersRegisteredBeforeTheObjectWakesAreKept) {
    auto* sleeping = platform::GameObject::Create("Sleeping");
    // The object is switched off before the component is added, so the bridge wakes only at
    // SetActive(true), after its handler was registered. Waking must not empty the collection.
    sleeping->SetActive(false);
    auto* late = sleeping->AddComponent<AndroidSDKMsgHandler>();
    int got = 0;
    late->DeployReceiveFunc("x", [&](const nlohmann::json&) { ++got; });
    sleeping->SetActive(true);
    late->ReceiveMessage(R"({"function":"x"})");
    EXPECT_EQ(got, 1);
}

}  // namespace
