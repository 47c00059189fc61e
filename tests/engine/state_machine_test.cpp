// The state machine: handler calls and phases in order for each request, the return ids, the
// overlay, stop, and the failure cases.
#include "engine/state_machine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Each handler logs "<state><phase>" (U update, E enter, X exit, R resume) and, on update,
// writes the request that the test planned for it.
struct Plan {
    std::vector<std::string> log;
    uint32_t request[16] = {};
    uint32_t nextId[16] = {};
    uint32_t result[16] = {};
};
Plan* g_plan = nullptr;
constexpr int P = 15; // handler index of state P (id 7), logged as "P"

template <int N>
uint32_t Handler(STATEMACHINE*, STATEMACHINE* m) {
    static const char* phases = "UEX?R";
    g_plan->log.push_back(std::string(1, (char)('A' + N)) + phases[MachinePhase(m)]);
    if (MachinePhase(m) == SM_PHASE_UPDATE) {
        m->request = g_plan->request[N];
        m->nextId = g_plan->nextId[N];
        return g_plan->result[N];
    }
    return 100 + N;
}

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { g_plan = &plan; }
    void TearDown() override { g_plan = nullptr; }
    // States A (id 1), B (id 2, parent 7), C (id 3) and P (id 7).
    void AddStates(STATEMACHINE& m) {
        m.AddState(Handler<0>, 1, 0);
        m.AddState(Handler<1>, 2, 7);
        m.AddState(Handler<2>, 3, 0);
        m.AddState(Handler<P>, 7, 0);
    }
    std::string Log() {
        std::string s;
        for (auto& e : plan.log)
            s += e + " ";
        plan.log.clear();
        return s;
    }
    Plan plan;
};

} // namespace

TEST_F(StateMachineTest, CapacityHoldsOneStateFewerThanItsSlots) {
    STATEMACHINE m(30);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(m.AddState(Handler<0>, (uint32_t)i, 0), 1u);
    EXPECT_EQ(m.AddState(Handler<0>, 99, 0), 0u);
    EXPECT_EQ(m.FindState(99), 0u);
}

TEST_F(StateMachineTest, NewMachineRunsNothing) {
    STATEMACHINE m(30);
    AddStates(m);
    EXPECT_EQ(m.RunFrame(), 0u);
    EXPECT_EQ(Log(), "");
}

TEST_F(StateMachineTest, RequestTable) {
    struct Case {
        const char* name;
        uint32_t request; // written by B's update
        uint32_t nextId;
        const char* calls;
        uint32_t current; // id of the state current afterwards (0: none)
        uint32_t requestAfter;
    };
    // Every case starts with A entered, then A changes to B (so B's return id is A's), then B
    // asks for the request of the row.
    const Case cases[] = {
        {"stay", 0, 0, "BU ", 2, 0},
        {"change", SM_REQ_CHANGE, 3, "BU BX CE ", 3, SM_REQ_CHANGE},
        {"return", SM_REQ_CHANGE | SM_REQ_RETURN, 0, "BU BX AR ", 1, 0},
        {"parent", 0x29, 0, "BU BX PR ", 7, SM_REQ_PARENT},
        {"return keep", 0x19, 0, "BU BX AR ", 1, 0},
        {"overlay", 0x11, 3, "BU CE ", 3, 0x11},
        {"stop", SM_REQ_STOP, 0, "BU BX ", 0, SM_REQ_STOP},
        {"unknown target", SM_REQ_CHANGE, 55, "BU ", 2, SM_REQ_CHANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan = Plan();
        STATEMACHINE m(30);
        AddStates(m);
        EXPECT_EQ(m.Enter(1), 100u);
        plan.request[0] = SM_REQ_CHANGE;
        plan.nextId[0] = 2;
        plan.result[0] = 5;
        EXPECT_EQ(m.RunFrame(), 5u);
        EXPECT_EQ(Log(), "AE AU AX BE ");
        EXPECT_EQ(m.table[m.FindState(2)].returnId, 1u);
        plan.request[1] = c.request;
        plan.nextId[1] = c.nextId;
        plan.result[1] = 9;
        uint32_t result = m.RunFrame();
        EXPECT_EQ(Log(), c.calls);
        EXPECT_EQ(m.current ? m.current->id : 0u, c.current);
        EXPECT_EQ(m.request, c.requestAfter);
        EXPECT_EQ(result, std::string(c.name) == "unknown target" ? 0u : 9u);
        // A return leaves the target's own return id as it was.
        EXPECT_EQ(m.table[m.FindState(1)].returnId, 0u);
    }
}

TEST_F(StateMachineTest, OverlayReturnResumesTheStateBelow) {
    STATEMACHINE m(30);
    AddStates(m);
    m.Enter(1);
    plan.request[0] = 0x11;
    plan.nextId[0] = 3;
    m.RunFrame();
    plan.request[2] = 0x9;
    m.RunFrame();
    EXPECT_EQ(Log(), "AE AU CE CU CX AR ");
    EXPECT_EQ(m.current->id, 1u);
}

TEST_F(StateMachineTest, StandingChangeIsCarriedOutAgain) {
    STATEMACHINE m(30);
    AddStates(m);
    m.Enter(1);
    plan.request[0] = SM_REQ_CHANGE;
    plan.nextId[0] = 1; // a change to itself, left standing
    m.RunFrame();
    m.RunFrame();
    EXPECT_EQ(Log(), "AE AU AX AE AU AX AE ");
    EXPECT_EQ(m.table[m.FindState(1)].returnId, 1u);
}

TEST_F(StateMachineTest, UnknownTargetKeepsFailingWhileRequested) {
    STATEMACHINE m(30);
    AddStates(m);
    m.Enter(1);
    plan.request[0] = SM_REQ_CHANGE;
    plan.nextId[0] = 42;
    plan.result[0] = 7;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.RunFrame(), 0u);
    EXPECT_EQ(Log(), "AE AU AU AU ");
    EXPECT_EQ(m.current->id, 1u);
}

TEST_F(StateMachineTest, AReturnWhoseTargetIsNoStateChangesNothing) {
    // A top-level state with parent 0 in a machine that has no state 0, and a state entered
    // directly, whose return id is 0 too.
    const uint32_t requests[] = {SM_REQ_CHANGE | SM_REQ_RETURN | SM_REQ_PARENT,
                                 SM_REQ_CHANGE | SM_REQ_RETURN};
    for (uint32_t request : requests) {
        STATEMACHINE m(30);
        AddStates(m);
        m.Enter(1);
        plan.request[0] = request;
        plan.result[0] = 7;
        EXPECT_EQ(m.RunFrame(), 0u);
        EXPECT_EQ(m.request, request & SM_REQ_PARENT) << "reduced, so it is not tried again";
        EXPECT_EQ(m.current->id, 1u);
        EXPECT_EQ(Log(), "AE AU ") << "no exit, no resume";
    }
}

TEST_F(StateMachineTest, StopAndEnter) {
    STATEMACHINE m(30);
    AddStates(m);
    EXPECT_EQ(m.Enter(42), 0u);
    EXPECT_EQ(m.current, nullptr);
    m.Enter(1);
    m.Enter(3); // the old state gets no exit call
    EXPECT_EQ(Log(), "AE CE ");
    m.Stop();
    EXPECT_EQ(Log(), "CX ");
    EXPECT_EQ(m.request, (uint32_t)SM_REQ_STOP);
    EXPECT_EQ(m.RunFrame(), 0u);
    m.Stop(); // nothing current: nothing happens
    EXPECT_EQ(Log(), "");
}

TEST_F(StateMachineTest, DuplicateIdsFindTheLowerSlot) {
    STATEMACHINE m(30);
    m.AddState(Handler<0>, 5, 0);
    m.AddState(Handler<1>, 5, 0);
    m.Enter(5);
    EXPECT_EQ(Log(), "AE ");
}

TEST_F(StateMachineTest, ReturnFromEnteredStateGoesToRootZero) {
    STATEMACHINE m(30);
    m.AddState(Handler<0>, 0, 0); // root with id 0
    m.AddState(Handler<1>, 2, 0);
    m.Enter(2);
    plan.request[1] = 0x9;
    m.RunFrame();
    EXPECT_EQ(Log(), "BE BU BX AR ");
}

TEST_F(StateMachineTest, ArgumentWordsAndUserData) {
    STATEMACHINE m(30);
    AddStates(m);
    int owner = 0;
    m.SetUserData(&owner);
    EXPECT_EQ(m.userData, nullptr);
    m.Enter(1);
    EXPECT_EQ(m.userData, &owner);
    SmSetArgWord(&m, 0, 2);
    SmSetArgWord(&m, 63, 0xDEADBEEF);
    SmSetArgWord(&m, 64, 1); // outside the buffer: ignored
    EXPECT_EQ(SmGetArgWord(&m, 0), 2u);
    EXPECT_EQ(SmGetArgWord(&m, 63), 0xDEADBEEFu);
    EXPECT_EQ(SmGetArgWord(&m, 64), 0u);
}

TEST_F(StateMachineTest, PointersTravelBesideTheWords) {
    STATEMACHINE m(4);
    int object = 0;
    for (uint32_t i = 0; i < 4; ++i)
        SmSetArgWord(&m, i, 0x1234 + i);
    SmSetArgPointer(&m, 1, &object);
    SmSetArgPointer(&m, SM_ARG_POINTERS, &object); // no such slot: ignored
    EXPECT_EQ(SmGetArgPointer(&m, 1), &object);
    EXPECT_EQ(SmGetArgPointer(&m, 0), nullptr);
    EXPECT_EQ(SmGetArgPointer(&m, SM_ARG_POINTERS), nullptr);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(SmGetArgWord(&m, i), 0x1234 + i) << "the words the states use stay";
}

TEST_F(StateMachineTest, DeletingDestructorFreesWhenAsked) {
    STATEMACHINE* m = new STATEMACHINE(4);
    m->DeletingDestructor(1); // the sanitizer build reports a leak if it does not free
}
