// The state machine's rules: ignored same-state requests, exit before enter,
// nested changes from an Enter, and the per-frame handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/StateMachine.h"

namespace {
enum class S { A, B, C };

struct Owner {
    std::vector<std::string> trace;
    // Each row gives the state, its name and then the enter, exit and update handlers as member
    // functions of the owner. Handlers may be left off at the end, as for B and C, and are then
    // skipped.
    StateMachine<S, Owner> fsm{*this,
                               {
                                   {S::A, "A", &Owner::A_Enter, &Owner::A_Exit, &Owner::A_Update},
                                   {S::B, "B", &Owner::B_Enter, &Owner::B_Exit},
                                   {S::C, "C", &Owner::C_Enter},
                               }};
    bool bJumpsToC = false;

    void A_Enter() { trace.push_back("A_Enter"); }
    void A_Exit() { trace.push_back("A_Exit"); }
    void A_Update() { trace.push_back("A_Update"); }
    void B_Enter() {
        trace.push_back("B_Enter");
        // The nested change runs in full before it returns: B_Exit, then C_Enter, while this
        // B_Enter is still on the stack.
        if (bJumpsToC) fsm.ChangeState(S::C);
        // Reads the state after a possible jump, so the trace says B without one and C with one.
        trace.push_back("B_Enter done in " + fsm.Name(fsm.State()));
    }
    void B_Exit() { trace.push_back("B_Exit"); }
    void C_Enter() { trace.push_back("C_Enter"); }
};
}  // namespace

TEST(StateMachine, ChangeRunsExitThenEnterBeforeReturning) {
    Owner o;
    // There is no state to leave yet, so the first change runs an enter and no exit.
    o.fsm.ChangeState(S::A);
    o.fsm.ChangeState(S::B);
    EXPECT_EQ(o.trace, (std::vector<std::string>{"A_Enter", "A_Exit", "B_Enter", "B_Enter done in B"}));
    EXPECT_EQ(o.fsm.State(), S::B);
}

TEST(StateMachine, RequestForTheCurrentStateRunsNoHandler) {
    Owner o;
    o.fsm.ChangeState(S::A);
    // Drops the A_Enter from the first change, so that a second one would show.
    o.trace.clear();
    o.fsm.ChangeState(S::A);
    EXPECT_TRUE(o.trace.empty());
}

TEST(StateMachine, ChangeFromInsideAnEnterCompletesFirst) {
    Owner o;
    o.bJumpsToC = true;
    o.fsm.ChangeState(S::A);
    o.fsm.ChangeState(S::B);
    EXPECT_EQ(o.trace, (std::vector<std::string>{"A_Enter", "A_Exit", "B_Enter", "B_Exit", "C_Enter",
                                                 "B_Enter done in C"}));
    // The outer change must not write B back once its enter handler returns.
    EXPECT_EQ(o.fsm.State(), S::C);
}

TEST(StateMachine, UpdateCallsOnlyTheCurrentStatesHandler) {
    Owner o;
    o.fsm.Update();  // no state yet
    o.fsm.ChangeState(S::A);
    o.fsm.Update();
    o.fsm.ChangeState(S::C);  // C has no exit or update handlers
    o.fsm.Update();
    o.fsm.ChangeState(S::A);
    // The update in C adds nothing and neither does leaving it, so A_Enter follows C_Enter
    // directly.
    EXPECT_EQ(o.trace, (std::vector<std::string>{"A_Enter", "A_Update", "A_Exit", "C_Enter", "A_Enter"}));
}
