/*
 * Checks how CommonFlowEventMonitor adds, replaces, removes and calls listeners kept under string
 * keys. Listeners append text to one vector in the fixture, and comparing that vector after a
 * dispatch checks order, payload and number of calls together. Static and instance calls reach the
 * same listeners, so the fixture clears them before and after each test. Listeners tied to a
 * platform::Object stop being called once that object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "framework/CEventMonitor.h"

using namespace CommonWorkFlow;

namespace {

// Serves as a listener's owner. Refresh takes no argument and Money takes the payload, so both
// member forms get bound. The log points at the fixture's vector, which outlives every screen made
// in a test.
struct Screen : platform::Object {
    explicit Screen(std::vector<std::string>& l) : log(&l) {}
    void Refresh() { log->push_back("refresh"); }
    void Money(CEventObj* e) { log->push_back(e ? "money+payload" : "money"); }
    std::vector<std::string>* log;
};

class EventMonitorTest : public ::testing::Test {
  protected:
    // The monitor member is constructed before SetUp runs, so Clear must leave _ins pointing at
    // it, as the first test expects.
    void SetUp() override { CommonFlowEventMonitor::Clear(); }
    void TearDown() override { CommonFlowEventMonitor::Clear(); }
    CommonFlowEventMonitor monitor;
    std::vector<std::string> calls;
    // Builds a listener that records its tag and the key it was called with: tag "a" on key "E"
    // gives "a:E", with "+payload" added when the pointer is not null. It captures the fixture, so
    // it must be dropped before the fixture goes, which TearDown does. Each call makes a listener
    // with a handle of its own.
    ListenerDel<CEventObj> Listener(const std::string& tag) {
        return ListenerDel<CEventObj>([this, tag](const std::string& key, CEventObj* o) {
            calls.push_back(tag + ":" + key + (o ? "+payload" : ""));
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
    // The static form reaches the listener added through the instance, and passes the payload on.
    CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", &payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:UpdateTextMoney", "b:UpdateTextMoney+payload"}));
}

// A listener is named by its handle, which its copies share; two listeners made alike are
// still two.
TEST_F(EventMonitorTest, AppendingFormAddsEachListenerOnceByItsHandle) {
    ListenerDel<CEventObj> a = Listener("a");
    ListenerHandle ha = monitor.AddDBEventListener("E", a);
    EXPECT_EQ(ha, a.handle());
    // The same handle is already under this key, so this adds nothing and "a:E" appears once in
    // the result below.
    monitor.AddDBEventListener("E", a);
    ListenerHandle hb = monitor.AddDBEventListener("E", Listener("b"));
    ListenerHandle hb2 = monitor.AddDBEventListener("E", Listener("b"));
    EXPECT_NE(hb, hb2);
    monitor.InvokeDBEvent("E", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:E", "b:E", "b:E"}));

    calls.clear();
    // Of these three removals only this one matches, taking one "b" and leaving "a" and the
    // listener named by hb2.
    monitor.RemoveDBEventListener("E", hb);
    monitor.RemoveDBEventListener("E", ListenerHandle{});  // names none
    monitor.RemoveDBEventListener("other", ha);            // not under that name
    monitor.DispatchDBEvent("E", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:E", "b:E"}));
    // The static form takes the listener itself instead of its handle. With hb2 removed next, the
    // key has no listener left.
    CommonFlowEventMonitor::RemoveEventListener("E", a);
    monitor.RemoveDBEventListener("E", hb2);
    EXPECT_FALSE(monitor.HasDBEventListent("E"));
}

TEST_F(EventMonitorTest, UnheardEventsAreSwallowed) {
    monitor.DispatchDBEvent("SettingsCustonScrollCtrl", nullptr);
    EXPECT_TRUE(calls.empty());
    monitor.RemoveDBKeyEventListener("nothing");
}

TEST_F(EventMonitorTest, ListenersChangedDuringADispatchCountFromTheNextOne) {
    // This callback replaces itself under "E" while it is running, then still uses its captures,
    // so the replaced listener has to stay alive until it returns. The first dispatch gives
    // "first", "f:F", "first-done"; only the second reaches "second:E".
    monitor.AddDBKeyEventListener("E", ListenerDel<CEventObj>([&](const std::string&, CEventObj*) {
                                      calls.push_back("first");
                                      monitor.AddDBKeyEventListener("E", Listener("second"));
                                      // Nested dispatch completes before the outer one goes on.
                                      monitor.DispatchDBEvent("F", nullptr);
                                      calls.push_back("first-done");
                                  }));
    monitor.AddDBKeyEventListener("F", Listener("f"));
    monitor.DispatchDBEvent("E", nullptr);
    monitor.DispatchDBEvent("E", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "f:F", "first-done", "second:E"}));
}

TEST_F(EventMonitorTest, AnOwnersListenersAreCalledWithItAndGoWithIt) {
    auto screen = std::make_unique<Screen>(calls);
    auto held = std::make_shared<int>(0);
    // Once the local pointer is reset, the listener's capture is the only thing keeping the value
    // alive, so the weak pointer tells when that listener is really destroyed.
    std::weak_ptr<int> watch = held;
    monitor.AddDBEventListener("UpdataBallScrollItem",
                               ListenerDel<CEventObj>(screen.get(), &Screen::Refresh));
    monitor.AddDBEventListener("UpdateTextMoney",
                               ListenerDel<CEventObj>(screen.get(), &Screen::Money));
    monitor.AddDBEventListener("UpdateTextMoney", Listener("other"));
    // A callable tied to an owner receives that owner by reference before the key and payload. The
    // held value is 0, so it logs "UpGentext0".
    monitor.AddDBEventListener(
        "UpGentext", ListenerDel<CEventObj>(screen.get(),
                                            [held](Screen& me, const std::string& key, CEventObj*) {
                                                me.log->push_back(key + std::to_string(*held));
                                            }));
    CEventObj payload;
    monitor.DispatchDBEvent("UpdataBallScrollItem", nullptr);
    monitor.DispatchDBEvent("UpdateTextMoney", &payload);
    monitor.DispatchDBEvent("UpGentext", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh", "money+payload",
                                               "other:UpdateTextMoney+payload", "UpGentext0"}));

    calls.clear();
    held.reset();
    screen.reset();
    // The lookup already ignores the dead owner's listener, before any dispatch or registration
    // has run.
    EXPECT_FALSE(monitor.HasDBEventListent("UpdataBallScrollItem"));
    EXPECT_TRUE(monitor.HasDBEventListent("UpdateTextMoney")) << "another listener stays";
    monitor.DispatchDBEvent("UpdateTextMoney", nullptr);
    monitor.DispatchDBEvent("UpGentext", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"other:UpdateTextMoney"}));
    // The next registration sweeps what the gone screen left, with what it held.
    monitor.AddDBEventListener("Unrelated", Listener("x"));
    EXPECT_TRUE(watch.expired());
}

// A listener that destroys another one's owner during a send: the second is skipped though it
// was registered when the send began.
TEST_F(EventMonitorTest, AListenerWhoseOwnerGoesDuringASendIsNotCalled) {
    auto screen = std::make_unique<Screen>(calls);
    monitor.AddDBEventListener("E", ListenerDel<CEventObj>([&](const std::string&, CEventObj*) {
                                   calls.push_back("closer");
                                   // The screen is captured by reference, so this destroys the
                                   // owner of the listener next in line. On the second dispatch
                                   // the pointer is already empty and the reset does nothing.
                                   screen.reset();
                               }));
    monitor.AddDBEventListener("E", ListenerDel<CEventObj>(screen.get(), &Screen::Refresh));
    monitor.DispatchDBEvent("E", nullptr);
    monitor.DispatchDBEvent("E", nullptr);
    // The closer was registered first and so runs first; "refresh" is missing from both sends.
    EXPECT_EQ(calls, (std::vector<std::string>{"closer", "closer"}));
}

}  // namespace
