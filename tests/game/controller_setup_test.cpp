// The controller set-up: the swap rule over the device codes, the list and the default rows;
// and the scene driven by the keyboard's key sets as the seats' controllers: the hand's grid
// and its edges, what is stored on leaving with and without a change and by the default
// button, and the rebuilt controllers (the lead controller follows its seat).
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim_seq.h"
#include "engine/reg_record.h"
#include "engine/screen.h"
#include "platform/registry.h"
#include "tests/game/keyboard_seats_fixture.h"

namespace {
struct SWAPCASE {
    const char* what;
    uint32_t joysticks;
    uint32_t before[SEAT_COUNT];
    uint32_t seat, chosen;
    uint32_t after[SEAT_COUNT];
    int other;
};

const SWAPCASE kSwaps[] = {
    {"no joystick: seat 0 takes seat 2's key set and seat 2 gets seat 0's",
     0,
     {4, 7, 5, 6},
     0,
     5,
     {5, 7, 4, 6},
     2},
    {"four joysticks: key set 0 is taken from nobody", 4, {0, 1, 2, 3}, 0, 4, {4, 1, 2, 3}, -1},
    {"then joystick 1: seat 1 gets joystick 0, the lowest free code, not key set 0",
     4,
     {4, 1, 2, 3},
     0,
     1,
     {1, 0, 2, 3},
     1},
    {"a seat's own device changes nothing", 0, {4, 7, 5, 6}, 1, 7, {4, 7, 5, 6}, -1},
    {"two joysticks: a missing joystick is never handed out",
     2,
     {0, 1, 4, 7},
     3,
     0,
     {5, 1, 4, 0},
     0},
};

TEST(DeviceChoice, SwapRule) {
    for (const SWAPCASE& c : kSwaps) {
        uint32_t choices[SEAT_COUNT] = {c.before[0], c.before[1], c.before[2], c.before[3]};
        EXPECT_EQ(ChooseDevice(choices, c.seat, c.chosen, c.joysticks), c.other) << c.what;
        EXPECT_EQ(std::vector<uint32_t>(choices, choices + 4),
                  std::vector<uint32_t>(c.after, c.after + 4))
            << c.what;
    }
}

TEST(DeviceChoice, ListAndDefaultRowByJoysticks) {
    const std::vector<uint32_t> kRows[5] = {
        {4, 7, 5, 6}, {0, 4, 7, 5}, {0, 1, 4, 7}, {0, 1, 2, 4}, {0, 1, 2, 3}};
    for (uint32_t joysticks = 0; joysticks <= 4; ++joysticks) {
        uint32_t list[DEVICE_CODE_COUNT], row[SEAT_COUNT];
        uint32_t n = BuildDeviceList(joysticks, list);
        std::vector<uint32_t> expected;
        for (uint32_t j = 0; j < joysticks; ++j)
            expected.push_back(j);
        for (uint32_t code = 4; code < 8; ++code)
            expected.push_back(code);
        EXPECT_EQ(std::vector<uint32_t>(list, list + n), expected) << joysticks;
        DefaultDeviceRow(joysticks, row);
        EXPECT_EQ(std::vector<uint32_t>(row, row + 4), kRows[joysticks]) << joysticks;
    }
}

class ControllerSetup : public KeyboardSeatsTest {
protected:
    void EnterSetup() { ChooseTitleItem(2, SCENE_CONTROLLER_SETUP); }
    // Down, down, right to the exit; when it has opened, button 1; frames until the title.
    void Leave() {
        Keys({"Down", "Down", "Right"});
        Frames(20);
        Key("Delete");
        ASSERT_GT(RunUntilScene(SCENE_TITLE, 60), 0);
    }
    std::vector<uint8_t> Stored() {
        std::vector<uint8_t> bytes(REGRECORD_SIZE + 8);
        int32_t n = PlatRegReadValue("Data", bytes.data(), (uint32_t)bytes.size());
        bytes.resize(n < 0 ? 0 : (size_t)n);
        return bytes;
    }
    REGRECORD Loaded() {
        REGRECORD r = {};
        EXPECT_EQ(LoadRegRecord(&r), 1);
        return r;
    }
    // Where the hand is, and whether it is shown.
    bool Hand(int32_t* x, int32_t* y) {
        for (int slot = 0; slot < 40; ++slot) {
            if (!(g_Screen->GetLayerFlags(slot) & LAYER_SPRITE)) continue;
            ANIMSEQ* a = static_cast<ANIMSEQ*>((NODEOBJ*)g_Screen->GetLayerObject(slot));
            if (!a || a->GetAnimIndex() != 32) continue;
            a->GetPosition(x, y);
            return g_Screen->GetLayerFlags(slot) & LAYER_VISIBLE;
        }
        return false;
    }
    std::vector<uint32_t> SeatCodes() {
        std::vector<uint32_t> codes;
        for (CONTROLLER* c : g_SlotControllers)
            codes.push_back(c ? DeviceCodeOf(c->GetKind(), c->GetDeviceNumber()) : DEVICE_NONE);
        return codes;
    }
};

TEST_F(ControllerSetup, TheHandsGridAndItsEdges) {
    EnterSetup();
    struct STEP {
        const char* key;
        int32_t x, y; // -1: hidden (on the exit button)
    } kSteps[] = {
        {"Up", 22, 125},    {"Left", 22, 125},  {"Right", 248, 125}, {"Right", 248, 125},
        {"Up", 248, 125},   {"Down", 248, 269}, {"Left", 22, 269},   {"Down", 125, 385},
        {"Down", 125, 385}, {"Left", 125, 385}, {"Right", -1, -1},   {"Right", -1, -1},
        {"Down", -1, -1},   {"Up", 248, 269},   {"Down", -1, -1},    {"Left", 125, 385},
    };
    for (const STEP& s : kSteps) {
        Key(s.key);
        Frames(12); // the exit button plays back before the hand comes again
        int32_t x = 0, y = 0;
        bool shown = Hand(&x, &y);
        if (s.x < 0) {
            EXPECT_FALSE(shown) << s.key << " to the exit button";
            continue;
        }
        EXPECT_TRUE(shown) << s.key;
        EXPECT_EQ(x, s.x) << s.key;
        EXPECT_EQ(y, s.y) << s.key;
    }
}

TEST_F(ControllerSetup, LeavingUnchangedStoresNothing) {
    REGRECORD saved = Loaded();
    saved.layoutSaved = 1;
    saved.layout[0] = {CTRL_KEYBOARD, 2};
    ASSERT_EQ(SaveRegRecord(&saved), 1);
    std::vector<uint8_t> before = Stored();
    EnterSetup();
    Keys({"Delete", "Delete"}); // the list opened for seat 0, its own device chosen
    Leave();
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Loaded().layoutSaved, 1u);
}

TEST_F(ControllerSetup, AChangeIsAppliedAndStoredEvenBackOnTheDefaultRow) {
    UseSeats({5, 7, 4, 6}); // as a stored layout left them
    g_LeadController = g_SlotControllers[1];
    EnterSetup();
    Keys({"Delete", "Up", "Down", "Up", "Delete"}); // seat 0 takes key set 0 back from seat 2
    Frames(12);
    Leave();
    REGRECORD r = Loaded();
    EXPECT_EQ(r.layoutSaved, 1u);
    const CONTROLLERPAIR kDefault[SEAT_COUNT] = {
        {CTRL_KEYBOARD, 0}, {CTRL_MOUSE, 0}, {CTRL_KEYBOARD, 1}, {CTRL_KEYBOARD, 2}};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_EQ(r.layout[seat].kind, kDefault[seat].kind) << seat;
        EXPECT_EQ(r.layout[seat].argument, kDefault[seat].argument) << seat;
    }
    EXPECT_EQ(SeatCodes(), (std::vector<uint32_t>{4, 7, 5, 6}));
    EXPECT_EQ(g_LeadController, g_SlotControllers[1]) << "the lead follows its seat";
}

TEST_F(ControllerSetup, TheDefaultButtonStoresZeroAtOnceAndLeavingStoresNothingMore) {
    REGRECORD saved = Loaded();
    saved.layoutSaved = 1;
    ASSERT_EQ(SaveRegRecord(&saved), 1);
    UseSeats({6, 5, 7, 4});
    EnterSetup();
    Keys({"Down", "Down", "Delete"});
    EXPECT_EQ(Loaded().layoutSaved, 0u);
    EXPECT_EQ(SeatCodes(), (std::vector<uint32_t>{4, 7, 5, 6})) << "the default row, applied";
    std::vector<uint8_t> stored = Stored();
    Frames(30); // the hand's press plays out
    Keys({"Right"});
    Frames(20);
    Key("Delete");
    ASSERT_GT(RunUntilScene(SCENE_TITLE, 60), 0);
    EXPECT_EQ(Stored(), stored);
}
} // namespace
