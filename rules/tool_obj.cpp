// The tool object's life and its plain operations: construction from its row of the tool table,
// uses and their badge, masks, pictures and texts, the filters the choosers call.
#include "rules/tool_obj.h"

#include <cmath>

#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/anim_seq.h"
#include "engine/bank_text.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player_bits.h"
#include "rules/tool_states.h"

namespace {
// Holds what every tool kind shares: construction, uses, masks, pictures and texts. The
// constructor builds the badge, bob table and state machine, then SetKind copies the kind's row
// into the fields that the other methods read. ConsumeUse lowers the count and redraws the badge
// from it, while ApplyMasks and TestMask read the same two mask words. The static filters and the
// figure callback turn an opaque tool pointer back into an object and forward to its virtual
// methods.
enum : int32_t {
    BADGE_WIDTH = 56,
    BADGE_HEIGHT = 23,
    BADGE_KEY = 255,
    DIGIT_PICTURE = 48, // fonts.dat: the digit characters
    ICON_PICTURE = 94,
    HIGHLIGHT_ICON_PICTURE = 628,
    CARD_PICTURE = 30,
    SHARED_CARD_PICTURE = 71, // ids 41..43 share one card
    TEXT_BANK_TOOLS = 1,
};
} // namespace

TOOLOBJ::TOOLOBJ(int32_t id) : m_Id(id) {
    m_Badge = CreatePicture(BADGE_WIDTH, BADGE_HEIGHT, BADGE_KEY);
    if (m_Badge) m_Badge->kind = PIC_COLORKEY;
    // A vertical bob of five pixels over 30 steps.
    for (int i = 0; i < TOOL_BOB_STEPS; ++i)
        m_Bob[i] = (int32_t)(5.0 * sin(i * 3.14159 / 15.0));
    m_Machine = MakeToolMachine(this);
}

// Screen objects are taken off g_Screen before they are deleted, so the screen keeps no pointer to
// freed memory; the screen itself may already be gone.
TOOLOBJ::~TOOLOBJ() {
    delete m_Machine;
    delete m_OwnFigure;
    FreePicture(m_Badge);
    if (m_FanIcon) {
        if (g_Screen) g_Screen->RemoveObject(m_FanIcon);
        delete m_FanIcon;
    }
    // A tool deleted in the middle of its sequence (a modal run that gave up) leaves no card
    // or use animation behind on the screen.
    HideCard();
    DropUseObject();
}

TOOLOBJ* TOOLOBJ::DeletingDtor(uint32_t flags) {
    if (flags & 1) {
        delete this;
        return nullptr;
    }
    this->~TOOLOBJ();
    return this;
}

// The last three ids share a card: id 40 gets picture 70, and ids 41, 42 and 43 all get 71. The
// flag bits are ORed in so that TOOLFLAG_BASE survives.
void TOOLOBJ::SetKind(const TOOLROW& row) {
    m_CardPictureId = m_Id >= 41 ? SHARED_CARD_PICTURE : CARD_PICTURE + m_Id;
    m_InitialUses = m_Uses = row.uses;
    m_FanAnimation = row.fanIcon;
    m_CardAnimationId = TOOL_CARD_ANIMATION;
    m_UseAnimation = row.useAnimation;
    m_ActionMask = ~(uint32_t)row.denies;
    m_StatusFlags = row.adds;
    m_FlagWord |= row.flagBits;
}

void TOOLOBJ::SetUser(PLAYER* player) {
    m_User = m_Target = m_ActedOn = player;
}

// A count of 3 becomes 2 and returns 1; 1 becomes 0 and returns 0. A count already at 0 stays
// there instead of wrapping round to an unlimited value.
int TOOLOBJ::ConsumeUse() {
    if (m_Uses >= (uint32_t)TOOL_USES_UNLIMITED) return 1;
    if (m_Uses) --m_Uses;
    DrawBadge();
    return m_Uses ? 1 : 0;
}

void TOOLOBJ::AddUses(uint32_t n) {
    m_Uses += n;
}

// Three uses draw picture 48 + 3 = 51. An unlimited tool gets only the key colour, since one digit
// picture covers just 0 to 9.
void TOOLOBJ::DrawBadge() {
    if (!m_Badge) return;
    FillPicture(m_Badge, BADGE_KEY);
    if (m_Uses < (uint32_t)TOOL_USES_UNLIMITED) {
        PICTURE* digit = LoadPackPicture(g_FontsPack, DIGIT_PICTURE + m_Uses);
        if (digit) BlitPictureAt(digit, m_Badge, 0, 0);
        FreePicture(digit);
    }
    UpdatePictureBackup(m_Badge);
}

void TOOLOBJ::ApplyMasks(uint32_t* word) const {
    *word &= m_ActionMask | ~(uint32_t)ACTION_MASK;
    *word |= m_StatusFlags;
}

// Bits above ACTION_MASK are looked up among the added statuses; the others count when the action
// mask has them cleared.
int TOOLOBJ::TestMask(uint32_t bit) const {
    if (bit > ACTION_MASK) return (m_StatusFlags & bit) != 0;
    return (bit & ~m_ActionMask) != 0;
}

int TOOLOBJ::OnFigureEvent(MAPWALKER*, uint32_t, uint32_t, uint32_t) {
    return 1;
}

PICTURE* TOOLOBJ::GetIcon(uint32_t which) const {
    return LoadPackPicture(g_Sprite2Pack,
                           (uint32_t)(m_Id + (which ? HIGHLIGHT_ICON_PICTURE : ICON_PICTURE)));
}

PICTURE* TOOLOBJ::GetCardImage() const {
    return LoadPackPicture(g_Sprite2Pack, (uint32_t)m_CardPictureId);
}

char* TOOLOBJ::GetText() const {
    return CopyBankText(g_StringBanks[TEXT_BANK_TOOLS], m_Id);
}

char* TOOLOBJ::GetName() const {
    char* name = GetText();
    CutAtMarkup(name);
    return name;
}

int TOOLOBJ::SquareFilter(int32_t x, int32_t y, uintptr_t tool) {
    return tool ? ((TOOLOBJ*)tool)->AcceptSquare(x, y) : 0;
}

uint32_t TOOLOBJ::TargetFilter(PLAYER* player, void* tool) {
    return tool ? (uint32_t)((TOOLOBJ*)tool)->CanTarget(player) : 0;
}

void TOOLOBJ::FigureCallback(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b,
                             uintptr_t tool) {
    if (tool) ((TOOLOBJ*)tool)->OnFigureEvent(walker, code, a, b);
}

void TOOLOBJ::DropUseObject() {
    if (!m_UseObject) return;
    if (g_Screen) g_Screen->RemoveObject(m_UseObject);
    delete m_UseObject;
    m_UseObject = nullptr;
}
