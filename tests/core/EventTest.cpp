// Multicast events: order, removal by object and method, and changes made
// while a dispatch is under way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace {
// Subscribes listeners to events and compares one shared trace of their calls, which shows who
// ran, with what value and in what order. A Listener holds plain pointers to the trace and, if it
// removes itself, to the event; it is filled by position, so the order of its fields matters. Two
// tests change the subscriptions from inside a handler and invoke twice, to tell the running
// dispatch from the next.
struct Listener {
    std::string name;
    std::vector<std::string>* trace;
    Event<int>* event = nullptr;
    void OnValue(int v) { trace->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { trace->push_back(name + " other:" + std::to_string(v)); }
    void RemoveSelf(int v) {
        trace->push_back(name + " leaves:" + std::to_string(v));
        // Runs while Invoke is still under way. The pointer defaults to null, so a listener
        // subscribed with this method must be given its event.
        event->Remove(this, &Listener::RemoveSelf);
    }
};
}  // namespace

TEST(Event, CallsSubscribersInSubscriptionOrder) {
    std::vector<std::string> trace;
    Event<int> e;
    Listener a{"a", &trace}, b{"b", &trace};
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Add([&](int v) { trace.push_back("fn:" + std::to_string(v)); });
    e.Invoke(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"b:7", "a:7", "fn:7"}));
}

TEST(Event, RemovesByObjectAndMethodOnly) {
    std::vector<std::string> trace;
    Event<int> e;
    Listener a{"a", &trace}, b{"b", &trace};
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::OnOther);
    e.Add(&b, &Listener::OnValue);
    EXPECT_TRUE(e.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(e.Remove(&a, &Listener::OnValue));
    e.Invoke(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a other:1", "b:1"}));
}

TEST(Event, UnsubscribingDuringADispatchTakesEffectFromTheNext) {
    std::vector<std::string> trace;
    Event<int> e;
    Listener a{"a", &trace, &e}, b{"b", &trace};
    e.Add(&a, &Listener::RemoveSelf);
    e.Add(&b, &Listener::OnValue);
    e.Invoke(1);
    // In the first dispatch b still got its 1 although a had just left; this one reaches b alone.
    e.Invoke(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"a leaves:1", "b:1", "b:2"}));
}

TEST(Event, SubscribingDuringADispatchTakesEffectFromTheNext) {
    std::vector<std::string> trace;
    Event<int> e;
    Listener late{"late", &trace};
    bool added = false;
    e.Add([&](int v) {
        trace.push_back("first:" + std::to_string(v));
        if (!added) e.Add(&late, &Listener::OnValue);
        added = true;
    });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST(Event, TokensRemovePlainCallables) {
    int calls = 0;
    Event<> e;
    // A lambda has no object and method to match, so the token is its handle.
    auto t = e.Add([&] { ++calls; });
    e.Invoke();
    EXPECT_TRUE(e.Remove(t));
    e.Invoke();
    EXPECT_EQ(calls, 1);
}
