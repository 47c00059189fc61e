// The event object's base behaviour: the action-word fold, the responsibility test, the price,
// the reach test every kind starts from, the day countdown, the badge it owns, the saved form and
// the joining of its description.
#include "rules/event_obj.h"

#include <cstdio>
#include <cstring>

#include "engine/bank_text.h"
#include "engine/memory.h"
#include "engine/resource_globals.h"
#include "platform/little_endian.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "rules/event_indicator.h"

namespace {
// Implements what the event kinds share: how an event changes its holder's action word, whether it
// may reach a player, how its days run down, and how it is saved and described. The days left are
// the central state, and the badge digit is refreshed from them. The text lives in one fixed
// buffer that the append methods fill from left to right.
enum : uint32_t { TEXT_BANK_EVENTS = 2 };
} // namespace

EVENTOBJ::EVENTOBJ() {
    m_Text = (char*)MemAlloc(EVENT_TEXT_SIZE);
    if (m_Text) memset(m_Text, 0, EVENT_TEXT_SIZE);
}

EVENTOBJ::~EVENTOBJ() {
    delete m_Indicator;
    MemFree(m_Text);
}

int EVENTOBJ::DayPassed() {
    // Stops at 0 instead of wrapping. Five days give four calls that return 1 and a fifth that
    // returns 0.
    if (m_DaysLeft) --m_DaysLeft;
    if (m_Indicator) m_Indicator->SetDays(m_DaysLeft);
    return m_DaysLeft != 0;
}

// Only bits inside ACTION_MASK can be cleared. The flags are added last, so the mask cannot remove
// them.
void EVENTOBJ::ApplyMask(uint32_t* word) const {
    *word &= m_ActionMask | ~(uint32_t)ACTION_MASK;
    *word |= m_AddedFlags;
}

int EVENTOBJ::TestFlag(uint32_t bit) const {
    // Bits above the mask are statuses this event may add; the rest are actions it may deny.
    if (bit > ACTION_MASK) return (bit & m_AddedFlags) != 0;
    return (bit & ~m_ActionMask) != 0;
}

const char* EVENTOBJ::GetText() const {
    return m_Text ? m_Text : "";
}

int EVENTOBJ::Apply(PLAYER*) {
    return 0;
}

int EVENTOBJ::BeforeApply(PLAYER*) {
    if (m_Indicator) m_Indicator->SetDays(m_DaysLeft);
    return 1;
}

float EVENTOBJ::GetPrice() const {
    return m_BasePrice * g_Inflation;
}

int EVENTOBJ::CanApply(PLAYER* player) {
    if (!player) return 0;
    if (player->CheckEventVsTools(this, nullptr) == CONFLICT_REFUSED) return 0;
    if (player->CheckEventVsEvents(this, nullptr) == CONFLICT_REFUSED) return 0;
    uint32_t word = player->GetPermissions();
    if (!(word & ACTION_EVENTS_REACH)) return 0;
    // A good event is stopped by the status against good events, a bad one by its counterpart.
    uint32_t block = m_Group == EVENT_GROUP_GOOD ? STATUS_NO_GOOD_EVENTS : STATUS_NO_BAD_EVENTS;
    return (word & block) == 0;
}

void EVENTOBJ::OnTrigger(PLAYER*, uint32_t, uint32_t) {}

void EVENTOBJ::AddDaysLeft(uint32_t n) {
    m_DaysLeft += n;
}

void EVENTOBJ::MakeIndicator() {
    delete m_Indicator;
    m_Indicator = new EVENTINDICATOR(g_EventsPack, g_Sprite1Pack, g_Sprite2Pack, m_Icon, m_Group);
    m_Indicator->SetDays(m_DaysLeft);
}

uint8_t* EVENTOBJ::Save() const {
    uint8_t* record = (uint8_t*)MemAlloc(EVENT_RECORD_SIZE);
    if (!record) return nullptr;
    memset(record, 0, EVENT_RECORD_SIZE);
    SetLE32(record + EVENT_RECORD_AT_KIND, m_Kind);
    // A seat number is stored because a pointer would mean nothing after loading.
    SetLE32(record + EVENT_RECORD_AT_SEAT, m_Target ? m_Target->GetIndex() : EVENT_NO_SEAT);
    SetLE32(record + EVENT_RECORD_AT_DAYS_LEFT, m_DaysLeft);
    SetLE32(record + EVENT_RECORD_AT_GROUP, m_Group);
    return record;
}

void EVENTOBJ::Load(const EVENTRECORD* record) {
    // An absent or out-of-range seat leaves the target as it was.
    if (record->seat != EVENT_NO_SEAT && record->seat < SEAT_COUNT)
        m_Target = g_Players[record->seat];
    m_DaysLeft = record->daysLeft;
    m_Group = record->group;
    if (m_Indicator) m_Indicator->SetDays(m_DaysLeft);
}

void EVENTOBJ::ClearText() {
    if (m_Text) m_Text[0] = 0;
}

void EVENTOBJ::AppendText(int entry) {
    char* piece = CopyBankText(g_StringBanks[TEXT_BANK_EVENTS], entry);
    AppendString(piece);
    MemFree(piece);
}

void EVENTOBJ::AppendString(const char* piece) {
    if (!piece || !m_Text) return;
    // One byte is held back for the terminator.
    size_t used = strlen(m_Text), n = EventTextFit(piece, EVENT_TEXT_SIZE - 1 - used);
    memcpy(m_Text + used, piece, n);
    m_Text[used + n] = 0;
}

size_t EventTextFit(const char* piece, size_t room) {
    size_t n = strlen(piece);
    if (n <= room) return n;
    // Cut on a character boundary: never keep the first byte of a double-byte character.
    n = 0;
    while (n < room) {
        size_t step = ((uint8_t)piece[n] & 0x80) ? 2 : 1;
        // With room for 5 bytes, four single-byte characters and a double-byte one are cut to 4.
        if (n + step > room) break;
        n += step;
    }
    return n;
}

void EVENTOBJ::AppendNumber(int32_t amount, const char* format) {
    if (!m_Text) return;
    // The longest 32-bit number takes 11 characters, so a trailing space and the terminator still
    // fit.
    char number[16];
    snprintf(number, sizeof number, format, (int)amount);
    AppendString(number);
}

void EVENTOBJ::SetText(const int* entries, int count) {
    ClearText();
    for (int i = 0; i < count; ++i)
        AppendText(entries[i]);
}
