// The catching game's items: their random places and waits, their fall and landing with its
// sound, the blinking on the ground and the table entry the computer seats read.
#include "minigames/mg00_item.h"

#include "engine/anim_depth.h"
#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/sound_effect.h"

namespace {
// Drives one falling item through a repeating cycle of waiting, falling, landing and blinking,
// with one Update call a frame. Update moves the item and counts frames, while SetState gives each
// new state its own animation in the shared object list. The wait and the blinking use the same
// counter, so it is cleared as states change.
enum : int {
    ANIM_ITEMS = 40, // + 2 x kind, + 1 landed or blinking
    SOUND_GOOD_LANDS = 104,
    SOUND_BAD_LANDS = 103,
    BLINK_FRAMES = 20,
};
} // namespace

MG00ITEM::MG00ITEM(RESPACK* pictures, RESPACK* animations, NODELIST* objects, int32_t index)
    : m_Index(index), m_DepthKey(index), m_Pictures(pictures), m_Animations(animations),
      m_Objects(objects) {
    Reset();
}

MG00ITEM::~MG00ITEM() {
    Unlink(m_Objects);
    delete m_Animation;
}

void MG00ITEM::Reset() {
    m_X = Random(544) + 48;
    m_Y = MG00_ITEM_START_Y;
    m_Counter = (uint8_t)(Random(40) + 1);
    // MG00_ITEM_NEW differs from waiting, so the SetState below builds an animation even if the
    // item was already waiting. The kind must be drawn before that call, as it picks the
    // animation.
    m_State = MG00_ITEM_NEW;
    m_Kind = Random(4) == 0 ? MG00_ITEM_BAD : MG00_ITEM_GOOD;
    m_Width = m_Height = MG00_ITEM_SIZE;
    SetState(MG00_ITEM_WAITING);
    Place(m_X, m_Y);
}

void MG00ITEM::Place(int32_t x, int32_t y) {
    m_X = x, m_Y = y;
    if (m_Animation) m_Animation->SetPosition(x, y);
}

void MG00ITEM::SetState(uint8_t state) {
    if (state == m_State) return;
    m_State = state;
    // The old animation leaves the list before it is deleted, so the list keeps no dead pointer.
    // The new one gets its depth key before Link sorts it in.
    Unlink(m_Objects);
    delete m_Animation;
    m_Wait.Restart();
    const bool down = state == MG00_ITEM_LANDED || state == MG00_ITEM_BLINKING;
    // A good item uses 40 and 41; a bad one, kind 3, uses 46 and 47.
    int number = ANIM_ITEMS + 2 * m_Kind + (down ? 1 : 0);
    if (down) PlaySoundEffect(m_Kind == MG00_ITEM_GOOD ? SOUND_GOOD_LANDS : SOUND_BAD_LANDS);
    m_Animation = new ANIMSEQ(m_Animations, m_Pictures, number, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Animation->SetDepthKey((uint32_t)m_DepthKey);
    m_Animation->SetPosition(m_X, m_Y);
    m_Animation->Advance();
    Link(m_Objects);
}

void MG00ITEM::Update() {
    switch (m_State) {
    case MG00_ITEM_WAITING:
        // The test reads the counter before lowering it, so a wait of 3 ends on the fourth call.
        // Lowering 0 wraps to 255, hence the clearing below.
        if (m_Counter-- == 0) {
            SetState(MG00_ITEM_FALLING);
            if (m_Animation) m_Animation->SetVisible(1);
            m_Counter = 0;
        }
        break;
    case MG00_ITEM_FALLING:
        m_Counter = 0;
        // From -60 at 6 a frame, the 57th step reaches 282 and lands there.
        Place(m_X, m_Y + m_Speed);
        if (m_Y >= MG00_ITEM_GROUND_Y) SetState(MG00_ITEM_LANDED);
        break;
    case MG00_ITEM_LANDED:
        // A landing whose end never comes is waited for no longer than any other.
        if (m_Wait.Over(m_Animation)) {
            SetState(MG00_ITEM_BLINKING);
            m_Counter = 0;
        }
        break;
    case MG00_ITEM_BLINKING: {
        if (m_Animation) m_Animation->SetVisible(m_Counter & 1);
        const uint8_t before = m_Counter++;
        // Counts 0 to 20 make 21 blinking frames, hidden on the even counts.
        if (before >= BLINK_FRAMES) {
            Reset();
            m_Counter = 0;
        }
        break;
    }
    default: break;
    }
}

void MG00ITEM::GetCentre(int32_t* x, int32_t* y, uint8_t* kind) const {
    *x = m_X + (m_Width >> 1);
    *y = m_Y + (m_Height >> 1);
    *kind = m_Kind;
}

void MG00ITEM::WriteInfo(MG00ITEMPOS table[MG00_ITEMS]) const {
    // SetIndex changes only the depth key, so the item keeps its table slot.
    if (m_Index < 0 || m_Index >= MG00_ITEMS) return;
    MG00ITEMPOS& entry = table[m_Index];
    if (m_State == MG00_ITEM_FALLING)
        GetCentre(&entry.x, &entry.y, &entry.kind);
    else
        entry = {MG00_NOWHERE_X, MG00_NOWHERE_Y, MG00_ITEM_NONE};
}

void MG00ITEM::Link(NODELIST* list) {
    if (m_Animation && list) list->InsertSorted(m_Animation, CompareDepth, nullptr);
}

void MG00ITEM::Unlink(NODELIST* list) {
    if (m_Animation && list) list->Remove(m_Animation);
}

int MG00ITEM::CompareDepth(NODEOBJ* node, NODEOBJ* item, void* unused) {
    return CompareAnimDepth(node, item, unused);
}
