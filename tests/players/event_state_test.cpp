// Tests of the event scene and the turn's event state: the pick, the group, the computer's
// windows, the board given back, and what each drawn kind asks of the walk.
#include "board/map_walker.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/marker_wait.h"
#include "engine/screen.h"
#include "platform/keys.h"
#include "rules/event_obj.h"
#include "rules/event_scene.h"
#include "rules/select_event_dialog.h"
#include "tests/engine/dialog/dialog_driver.h"
#include "tests/players/turn_fixture.h"

extern uint32_t g_EventSceneDone;

namespace {
// The first seed from which Random (35) gives the kind.
uint32_t SeedDrawing(uint32_t kind) {
    for (uint32_t s = 1;; ++s) {
        SeedRandom(s);
        if ((uint32_t)Random(EVENT_KIND_COUNT) == kind) return s;
    }
}

class EventSceneTest : public TurnTest {
protected:
    // One frame of the scene as the turn runs it: the pad read, the step, the screen.
    int Frame(EVENTSCENE& scene, PLAYER* p) {
        if (p->GetController()) p->GetController()->Poll();
        int over = scene.Run();
        g_Screen->Present();
        return over;
    }
    // Frames until the scene stands at the step; false after the limit.
    bool RunTo(EVENTSCENE& scene, PLAYER* p, uint32_t step, int limit = 3000) {
        for (int n = 0; n < limit && scene.GetStep() != step; ++n)
            if (Frame(scene, p)) return false;
        return scene.GetStep() == step;
    }
    static int UsedLayers() {
        int n = 0;
        for (int i = 0; i < g_Screen->LayerCount(); ++i)
            n += g_Screen->GetLayerObject(i) != nullptr;
        return n;
    }
};

TEST_F(EventSceneTest, HumanCursorSoundsAtItsEndsAndThePick) {
    PLAYER* p = Place(0, 0, CONTROL_HUMAN, 4);
    SEATPAD& pad = driver.pads[0];
    p->SetController(&pad);
    pad.SetAnswering(true);
    EVENTSCENE scene;
    scene.Begin(p);
    ASSERT_TRUE(RunTo(scene, p, 5));
    pad.SetAnswering(false);
    pad.Clear();
    PlatHeadlessClearAudioEvents();
    struct CASE {
        uint32_t direction, index;
    };
    // Right at the front card and left at the back card keep the cursor where it is.
    for (CASE c : {CASE{PAD_RIGHT, 0}, CASE{PAD_LEFT, 1}, CASE{PAD_LEFT, 2}, CASE{PAD_LEFT, 2}}) {
        pad.Press(c.direction, 0);
        Frame(scene, p);
        Frame(scene, p);
        EXPECT_EQ(scene.GetCursorIndex(), c.index);
    }
    EXPECT_EQ(EffectCount(76), 4);
    int32_t x = 0, y = 0;
    scene.GetCursor()->GetPosition(&x, &y);
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(scene.GetStep(), 5u);
    EXPECT_EQ(EffectCount(82), 0);
    pad.Press(0, PAD_BUTTON1);
    Frame(scene, p);
    EXPECT_EQ(scene.GetStep(), 6u);
    EXPECT_EQ(EffectCount(82), 1);
    scene.End();
    delete scene.GetEvent();
}

TEST_F(EventSceneTest, ComputerDrawsTheForcedGroupAndGivesTheBoardBack) {
    struct CASE {
        uint32_t status, group;
    };
    for (CASE c : {CASE{STATUS_NO_GOOD_EVENTS, EVENT_GROUP_BAD},
                   CASE{STATUS_NO_BAD_EVENTS, EVENT_GROUP_GOOD}}) {
        PLAYER* p = Place(0, 2, CONTROL_COMPUTER, 4);
        Hold(p, 0, c.status);
        p->GetWalker()->SetFacing(DIR_DOWN);
        int layersBefore = UsedLayers();
        EVENTSCENE scene;
        scene.Begin(p);
        EXPECT_GT(UsedLayers(), layersBefore);
        // The computer's three windows close by themselves, each after its own wait.
        int frames[13] = {};
        int n = 0;
        for (; n < 5000; ++n) {
            uint32_t step = scene.GetStep();
            if (Frame(scene, p)) break;
            ++frames[step];
        }
        ASSERT_LT(n, 5000);
        EXPECT_EQ(frames[1], 61);
        EXPECT_EQ(frames[4], 81);
        EXPECT_EQ(frames[9], 71);
        EXPECT_EQ(scene.GetWantedGroup(), c.group);
        ASSERT_NE(scene.GetEvent(), nullptr);
        EXPECT_EQ(scene.GetEvent()->GetGroup(), c.group);
        EXPECT_TRUE(scene.GetEvent()->CanApply(p));
        scene.End();
        EXPECT_EQ(p->GetWalker()->GetFacing(), (uint32_t)DIR_DOWN);
        EXPECT_EQ(UsedLayers(), layersBefore);
        delete scene.GetEvent();
        delete p;
        g_Players[0] = nullptr;
    }
}

TEST_F(EventSceneTest, TheTestersPickReplacesTheDraw) {
    // The player wants a bad event; the tester picks the last kind the player accepts, then
    // Cancel takes the last pick again, and a dialog that does not end with 1 leaves the random
    // draw.
    PLAYER* probe = Place(0, 2, CONTROL_COMPUTER, 4);
    Hold(probe, 0, STATUS_NO_GOOD_EVENTS);
    uint32_t picked = EVENT_KIND_COUNT;
    for (uint32_t kind = EVENT_KIND_COUNT; kind-- > 0 && picked == EVENT_KIND_COUNT;) {
        EVENTOBJ* e = CreateEvent(kind);
        if (e && e->CanApply(probe)) picked = kind;
        delete e;
    }
    delete probe;
    g_Players[0] = nullptr;
    ASSERT_LT(picked, (uint32_t)EVENT_KIND_COUNT);
    struct CASE {
        std::vector<DIALOGSTEP> steps;
        uint32_t kind; // the kind drawn, or EVENT_KIND_COUNT for the random draw
    };
    const CASE cases[] = {
        {{[picked](DIALOG* d) {
             SendDlgItemMessage(d, 1001, CB_SETCURSEL, picked, 0);
             d->Key(PLAT_VK_RETURN, 0);
         }},
         picked},
        {{PressKey(PLAT_VK_ESCAPE)}, picked},
        {{[](DIALOG* d) { EndDialog(d, 0); }}, EVENT_KIND_COUNT},
    };
    g_DebugMode = 1;
    g_EventSelection = 1;
    g_DebugEventPick = 0;
    for (const CASE& c : cases) {
        PLAYER* p = Place(0, 2, CONTROL_COMPUTER, 4);
        Hold(p, 0, STATUS_NO_GOOD_EVENTS);
        EVENTSCENE scene;
        scene.Begin(p);
        DriveDialogs(c.steps, [&] {
            for (int n = 0; n < 5000 && !Frame(scene, p); ++n) {
            }
        });
        ASSERT_NE(scene.GetEvent(), nullptr);
        if (c.kind < EVENT_KIND_COUNT)
            EXPECT_EQ(scene.GetEvent()->GetKind(), c.kind);
        else
            EXPECT_EQ(scene.GetEvent()->GetGroup(), (uint32_t)EVENT_GROUP_BAD);
        scene.End();
        delete scene.GetEvent();
        delete p;
        g_Players[0] = nullptr;
    }
    g_DebugMode = 0;
    g_DebugEventPick = 0;
}

// Cards and a host without their markers: every step goes on after its wait, and the draw
// still ends with an event.
TEST_F(EventSceneTest, MissingMarkersDoNotHoldTheScene) {
    PLAYER* p = Place(0, 0, CONTROL_COMPUTER, 4);
    RESPACK* events = g_EventsPack;
    g_EventsPack = nullptr;
    EVENTSCENE scene;
    scene.Begin(p);
    int n = 0;
    while (n < 20000 && !Frame(scene, p))
        ++n;
    g_EventsPack = events;
    EXPECT_LT(n, 20000);
    EXPECT_GT(n, (int)MARKER_WAIT_FRAMES);
    EXPECT_NE(scene.GetEvent(), nullptr);
    scene.End();
    delete scene.GetEvent();
}

class EventStateTest : public EventSceneTest {};

// A turn stopped during the show gives the board its figure and layers back.
TEST_F(EventStateTest, LeavingMidShowTakesTheSceneDown) {
    PLAYER* p = Place(0, 0, CONTROL_COMPUTER, 4);
    int layersBefore = UsedLayers();
    STATEMACHINE machine(4);
    machine.phase = SM_PHASE_ENTER;
    p->Event(&machine);
    machine.phase = SM_PHASE_UPDATE;
    for (int n = 0; n < 100; ++n)
        p->Event(&machine);
    machine.phase = SM_PHASE_EXIT;
    p->Event(&machine);
    EXPECT_EQ(g_EventScene, nullptr);
    EXPECT_EQ(UsedLayers(), layersBefore);
}

// The state drives the scene from its entry; the drawn kind is fixed by seeding the draw.
TEST_F(EventStateTest, DrawnKindDecidesWhereTheTurnGoes) {
    struct CASE {
        uint32_t kind, status, word, request, next;
    };
    const CASE cases[] = {
        {EVENT_MINIGAME, STATUS_NO_BAD_EVENTS, 1, TURN_REQ_NEXT, TURN_MINI_GAME},
        {EVENT_SKIP_TURNS, STATUS_NO_GOOD_EVENTS, 0, TURN_REQ_RETURN, 0},
        {EVENT_TRANSFORM, STATUS_NO_GOOD_EVENTS, 0, TURN_REQ_RETURN, 0},
        {EVENT_ID_30, STATUS_NO_GOOD_EVENTS, 0, TURN_REQ_RETURN, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind);
        PLAYER* p = Place(0, 0, CONTROL_COMPUTER, 4);
        Hold(p, 0, c.status);
        STATEMACHINE machine(4);
        machine.phase = SM_PHASE_ENTER;
        p->Event(&machine);
        ASSERT_NE(g_EventScene, nullptr);
        EXPECT_EQ(SmGetArgWord(&machine, 0), 1u);
        uint32_t seed = SeedDrawing(c.kind);
        bool seeded = false;
        machine.phase = SM_PHASE_UPDATE;
        for (int n = 0; n < 5000 && !machine.request; ++n) {
            if (!seeded && g_EventScene->GetStep() == 7) {
                SeedRandom(seed);
                seeded = true;
            }
            p->Event(&machine);
            g_Screen->Present();
        }
        ASSERT_EQ(machine.request, c.request);
        EXPECT_EQ(SmGetArgWord(&machine, 0), c.word);
        if (c.request == TURN_REQ_NEXT) {
            EXPECT_EQ(machine.nextId, c.next);
            EXPECT_EQ(g_EventSceneDone, 1u);
        }
        machine.phase = SM_PHASE_EXIT;
        p->Event(&machine);
        EXPECT_EQ(g_EventScene, nullptr);
        delete p;
        g_Players[0] = nullptr;
    }
}
} // namespace
