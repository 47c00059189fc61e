// The event column: adding, alerting and removing badges, the frame step with the caps' trips,
// drawing both stacks and their caps, and the wait until the column is idle.
#include "players/event_column.h"

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/marker_wait.h"
#include "engine/screen.h"

namespace {
// A cap's work is split into phases: entering is a trip of its own, while a removal runs down to
// the badge's row, takes it, goes back up and leaves only if the stack is then empty. One state
// word serves both caps, so only one of them travels at a time.
enum : uint32_t { PHASE_ENTER, PHASE_TO_ROW, PHASE_TAKE, PHASE_BACK, PHASE_LEAVE, PHASES };

// The cap states of each side by phase; 0 is idle.
const uint32_t kStates[2][PHASES] = {{1, 3, 4, 5, 9}, {2, 6, 7, 8, 10}};
const int32_t kBadgeX[2] = {COLUMN_LEFT_X, COLUMN_RIGHT_X};
const int32_t kCapX[2] = {CAP_LEFT_X, CAP_RIGHT_X};

EVENTINDICATOR* Badge(OBJNODE* node) {
    return static_cast<EVENTINDICATOR*>(node->item);
}

OBJNODE* NextNode(OBJNODE* node) {
    return static_cast<OBJNODE*>(node->next);
}
} // namespace

EVENTCOLUMN::EVENTCOLUMN(RESPACK* animPack, RESPACK* imageBank, PICTURE* target) {
    m_Target = target;
    const uint32_t caps[2] = {COLUMN_ANIM_LEFT_CAP, COLUMN_ANIM_RIGHT_CAP};
    const uint32_t takes[2] = {COLUMN_ANIM_LEFT_TAKE, COLUMN_ANIM_RIGHT_TAKE};
    for (int side = LEFT; side <= RIGHT; ++side) {
        m_Sides[side].capAnim =
            MakeEventsAnimation(animPack, imageBank, caps[side], ANIM_MODE_LOOP);
        m_Sides[side].takeAnim =
            MakeEventsAnimation(animPack, imageBank, takes[side], ANIM_MODE_HOLD);
    }
    FillBobTable(m_Bob);
}

// Frees the list nodes and both animations of each side, but not the badges. The cap pointer needs
// no delete of its own because it is just an alias of capAnim or takeAnim.
EVENTCOLUMN::~EVENTCOLUMN() {
    for (SIDE& s : m_Sides) {
        while (NODELINK* node = s.list.First()) {
            s.list.Remove(node);
            delete static_cast<OBJNODE*>(node);
        }
        delete s.capAnim;
        delete s.takeAnim;
    }
}

// The index is the badge's row counted from the top, so its resting y is COLUMN_ROW_HEIGHT times
// it. It is written only on success.
OBJNODE* EVENTCOLUMN::FindNode(int side, const EVENTINDICATOR* indicator, int32_t* index) {
    int32_t i = 0;
    for (OBJNODE* node = (OBJNODE*)m_Sides[side].list.head; node; node = NextNode(node), ++i)
        if (Badge(node) == indicator) {
            *index = i;
            return node;
        }
    return nullptr;
}

// The node below is read before the removed one is freed. Counting then goes on from the removed
// row: taking row 1 out of four sends the old rows 2 and 3 to y 32 and 64.
void EVENTCOLUMN::Unlink(int side, OBJNODE* node, int32_t index, int closeUp) {
    OBJNODE* below = NextNode(node);
    if (Badge(node) == m_Focus) m_Focus = nullptr;
    m_Sides[side].list.Remove(node);
    delete node;
    if (!closeUp) return;
    for (; below; below = NextNode(below), ++index)
        Badge(below)->SetRowY(COLUMN_ROW_HEIGHT * index);
}

// Looks on both sides because the focus does not record its stack. Unlink clears the focus, so the
// search must stop there.
void EVENTCOLUMN::DropFocus() {
    m_RemoveAfter = 0;
    int32_t index = 0;
    for (int side = LEFT; side <= RIGHT; ++side)
        if (OBJNODE* node = m_Focus ? FindNode(side, m_Focus, &index) : nullptr) {
            Unlink(side, node, index, 1);
            return;
        }
}

void EVENTCOLUMN::Add(uint32_t group, EVENTINDICATOR* indicator, uint32_t appear) {
    int32_t index = 0;
    if (!indicator || FindNode(LEFT, indicator, &index) || FindNode(RIGHT, indicator, &index))
        return;
    const int side = SideOf(group);
    SIDE& s = m_Sides[side];
    // The count before appending is the new row: with two badges present the third goes to y 64.
    index = (int32_t)s.list.Count();
    s.list.Append(new OBJNODE(indicator));
    indicator->SetPosition(kBadgeX[side], COLUMN_ROW_HEIGHT * index);
    indicator->SetRowY(COLUMN_ROW_HEIGHT * index);
    m_Focus = indicator;
    if (appear) {
        indicator->ShowAppear();
        // One count for the badge's own end marker, which AdvanceSide takes off. If the cap has to
        // slide in as well, a second is added below and PHASE_ENTER takes that one off.
        m_Busy = 1;
    } else {
        indicator->SetHighlight(1);
    }
    if (s.shown) return;
    s.shown = 1;
    s.cap = s.capAnim;
    s.cap->ResetFrame(0);
    // Without the appear animation the cap stands at its resting height at once and no state is
    // started, so nothing has to be waited for.
    s.cap->SetPosition(kCapX[side], appear ? CAP_HIDDEN_Y : 0);
    if (appear) {
        m_CapState = kStates[side][PHASE_ENTER];
        ++m_Busy;
    }
}

void EVENTCOLUMN::ShowAlert(uint32_t, EVENTINDICATOR* indicator) {
    if (!indicator) return;
    m_Focus = indicator;
    indicator->ShowAlert();
    m_Busy = 1;
}

void EVENTCOLUMN::Remove(uint32_t group, EVENTINDICATOR* indicator, uint32_t now) {
    const int side = SideOf(group);
    int32_t index = 0;
    OBJNODE* node = indicator ? FindNode(side, indicator, &index) : nullptr;
    if (!node) return;
    if (now) {
        Unlink(side, node, index, 0);
        return;
    }
    m_TargetRowY = COLUMN_ROW_HEIGHT * index;
    m_CapState = kStates[side][PHASE_TO_ROW];
    m_Focus = indicator;
    // One count is for the cap's trip and one for the badge's last animation. They may end in
    // either order, and Finish and AdvanceSide settle the count between them.
    m_Busy = 2;
    m_RemoveAfter = 1;
}

// Steps the badges of one side and watches for the end of the focused one. The next node is
// fetched first because Unlink may free the current one.
void EVENTCOLUMN::AdvanceSide(int side) {
    int32_t index = 0;
    for (OBJNODE* node = (OBJNODE*)m_Sides[side].list.head; node;) {
        OBJNODE* next = NextNode(node);
        EVENTINDICATOR* badge = Badge(node);
        badge->Advance();
        // The marker is only peeked at until it proves to be the end marker, so other markers stay
        // pending on the badge.
        if (badge == m_Focus && badge->HasMarker() && badge->PeekMarker() == ANIM_MARKER_END) {
            badge->TakeMarker();
            if (m_RemoveAfter) {
                m_RemoveAfter = 0;
                Unlink(side, node, index, 1);
                // The following badge has moved up into this row, so the increment below must
                // leave the index unchanged.
                --index;
            }
            if (m_Busy > 0) --m_Busy;
        }
        ++index;
        node = next;
    }
}

// Badges and caps advance before the state step, so a marker raised in this frame is acted on in
// the same frame.
int EVENTCOLUMN::Advance() {
    AdvanceSide(LEFT);
    AdvanceSide(RIGHT);
    for (SIDE& s : m_Sides)
        if (s.shown && s.cap) s.cap->Advance();
    StepCaps();
    return 1;
}

void EVENTCOLUMN::StepCaps() {
    if (m_CapState == 0) {
        StepIdle();
        return;
    }
    for (int side = LEFT; side <= RIGHT; ++side)
        for (uint32_t phase = 0; phase < PHASES; ++phase)
            if (kStates[side][phase] == m_CapState) {
                // The table position gives side and phase: state 7 is found at side 1, phase 2,
                // the right cap taking a badge.
                StepCap(side, phase);
                return;
            }
    m_CapState = 0; // not a state of the machine
}

// Runs only in state 0, so while one cap travels neither bobs. The bob is set as an offset,
// leaving alone the position that the trips count on.
void EVENTCOLUMN::StepIdle() {
    for (SIDE& s : m_Sides) {
        if (!s.shown || !s.cap) continue;
        s.cap->SetOffset(0, m_Bob[s.bobIndex]);
        s.bobIndex = (s.bobIndex + 1) % BOB_STEPS;
    }
}

// The new animation takes over the old one's position, so the figure does not jump. The side must
// already have a cap.
void EVENTCOLUMN::SwapCap(int side, ANIMSEQ* animation) {
    SIDE& s = m_Sides[side];
    int32_t x = 0, y = 0;
    s.cap->GetPosition(&x, &y);
    s.cap = animation;
    // Made active again, so that an animation that could not be loaded ends at once.
    animation->Restart();
    animation->ResetFrame(0);
    animation->SetPosition(x, y);
}

void EVENTCOLUMN::StepCap(int side, uint32_t phase) {
    SIDE& s = m_Sides[side];
    if (!s.cap) {
        m_CapState = 0;
        return;
    }
    int32_t x = 0, y = 0;
    s.cap->GetPosition(&x, &y);
    switch (phase) {
    case PHASE_ENTER:
        // Two pixels a frame: from -48 the cap reaches 0 in 24 steps, and the last one also ends
        // the phase.
        if (y < 0) s.cap->SetPosition(x, y += 2);
        if (y >= 0) {
            if (m_Busy > 0) --m_Busy;
            m_CapState = 0;
        }
        break;
    case PHASE_TO_ROW:
        if (y != m_TargetRowY) s.cap->SetPosition(x, y += y < m_TargetRowY ? 1 : -1);
        if (y == m_TargetRowY) {
            SwapCap(side, s.takeAnim);
            // Discards any marker still pending on the take animation, so that PHASE_TAKE reacts
            // only to one from this run.
            s.takeAnim->TakeMarker();
            m_CapState = kStates[side][PHASE_TAKE];
        }
        break;
    case PHASE_TAKE:
        if (!s.cap->HasMarker()) break;
        // The hit marker changes the badge in mid-animation and the phase goes on; any other
        // marker ends the take and brings back the looping cap.
        if (s.cap->TakeMarker() == ANIM_MARKER_HIT) {
            if (m_Focus) m_Focus->ShowNormal();
        } else {
            SwapCap(side, s.capAnim);
            m_CapState = kStates[side][PHASE_BACK];
        }
        break;
    case PHASE_BACK:
        if (y > 0) s.cap->SetPosition(x, --y);
        if (y > 0) break;
        // A single badge still waiting to be removed counts as gone, so the cap leaves without
        // waiting for its animation to end.
        if (s.list.Count() == 0 || (s.list.Count() == 1 && m_RemoveAfter))
            m_CapState = kStates[side][PHASE_LEAVE];
        else
            Finish();
        break;
    case PHASE_LEAVE:
        // One pixel a frame up to -48, which takes 48 steps from 0. Clearing shown makes the next
        // Add bring the cap in afresh.
        if (y >= CAP_HIDDEN_Y + 1) s.cap->SetPosition(x, --y);
        if (y < CAP_HIDDEN_Y + 1) {
            s.shown = 0;
            Finish();
        }
        break;
    }
}

void EVENTCOLUMN::Finish() {
    m_CapState = 0;
    // A removed badge that plays nothing more would never leave: it leaves now, so that no
    // badge outlives its event, which is deleted once the column is idle.
    if (m_RemoveAfter && (!m_Focus || !m_Focus->GetCurrent())) DropFocus();
    // Comes after DropFocus, which clears the pending removal. The 1 left for a badge still
    // playing is taken off by AdvanceSide at its end marker.
    m_Busy = m_RemoveAfter ? 1 : 0;
}

int EVENTCOLUMN::BuildFrame(uint32_t argument) {
    for (SIDE& s : m_Sides)
        for (OBJNODE* node = (OBJNODE*)s.list.head; node; node = NextNode(node)) {
            Badge(node)->SetTarget(m_Target);
            Badge(node)->BuildFrame(argument);
        }
    // The caps are drawn in a second pass so that they lie over the badges of both stacks.
    for (SIDE& s : m_Sides)
        if (s.shown && s.cap) {
            s.cap->SetTarget(m_Target);
            s.cap->BuildFrame(argument);
        }
    return 1;
}

int32_t EVENTCOLUMN::WaitIdle() {
    // The column is busy until the end markers of the animations it plays have come.
    MARKERWAIT wait;
    while (m_Busy) {
        WaitNextFrame();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        if (wait.RunsOut()) break;
    }
    // A wait that gave up still leaves no removed badge linked: its event is deleted next.
    if (m_RemoveAfter) DropFocus();
    return m_Busy;
}
