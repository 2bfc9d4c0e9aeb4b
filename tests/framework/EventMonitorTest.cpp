#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CEventMonitor.h"

using namespace CommonWorkFlow;

namespace {

class EventMonitorTest : public ::testing::Test {
  protected:
    void SetUp() override { CommonFlowEventMonitor::Clear(); }
    void TearDown() override { CommonFlowEventMonitor::Clear(); }
    CommonFlowEventMonitor monitor;
    std::vector<std::string> calls;
    ListenerDel<CEventObj> Listener(const char* tag) {
        return ListenerDel<CEventObj>(this, tag, [this, tag](const std::string& key, CEventObj* o) {
            calls.push_back(std::string(tag) + ":" + key + (o ? "+payload" : ""));
        });
    }
};

TEST_F(EventMonitorTest, SharedInstanceIsTheLastMade) {
    EXPECT_EQ(CommonFlowEventMonitor::_ins, &monitor);
    EXPECT_EQ(monitor._mCEventObj.partIndex, -1);
}

TEST_F(EventMonitorTest, ReplacingFormKeepsOnlyTheLastListener) {
    monitor.AddDBKeyEventListener("UpdateTextMoney", Listener("a"));
    monitor.AddDBKeyEventListener("UpdateTextMoney", Listener("b"));
    monitor.DispatchDBEvent("UpdateTextMoney", nullptr);
    CEventObj payload;
    CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", &payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:UpdateTextMoney", "b:UpdateTextMoney+payload"}));
}

TEST_F(EventMonitorTest, AppendingFormAddsEachListenerOnce) {
    monitor.AddDBEventListener("E", Listener("a"));
    monitor.AddDBEventListener("E", Listener("a"));
    monitor.AddDBEventListener("E", Listener("b"));
    monitor.InvokeDBEvent("E", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:E", "b:E"}));
    monitor.RemoveDBEventListener("E", Listener("a"));
    monitor.RemoveDBEventListener("E", Listener("b"));
    EXPECT_FALSE(monitor.HasDBEventListent("E"));
}

TEST_F(EventMonitorTest, UnheardEventsAreSwallowed) {
    monitor.DispatchDBEvent("SettingsCustonScrollCtrl", nullptr);
    EXPECT_TRUE(calls.empty());
    monitor.RemoveDBKeyEventListener("nothing");
}

TEST_F(EventMonitorTest, ListenersChangedDuringADispatchCountFromTheNextOne) {
    monitor.AddDBKeyEventListener(
        "E", ListenerDel<CEventObj>(this, "first", [&](const std::string&, CEventObj*) {
            calls.push_back("first");
            monitor.AddDBKeyEventListener("E", Listener("second"));
            // Nested dispatch completes before the outer listener goes on.
            monitor.DispatchDBEvent("F", nullptr);
            calls.push_back("first-done");
        }));
    monitor.AddDBKeyEventListener("F", Listener("f"));
    monitor.DispatchDBEvent("E", nullptr);
    monitor.DispatchDBEvent("E", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "f:F", "first-done", "second:E"}));
}

}  // namespace
