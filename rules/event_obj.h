// The event object: one of the 35 good and bad happenings that the event scene draws, made by
// CreateEvent for its kind; instant kinds act once, lasting kinds are held by a player with a
// days-left indicator, fold themselves into its action word and are saved with it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/node_list.h"
#include "engine/saved_field.h"

class PLAYER;
class EVENTINDICATOR;
struct LOADNOTE;

enum : uint32_t {
    EVENT_KIND_COUNT = 35,
    EVENT_GROUP_BAD = 0,
    EVENT_GROUP_GOOD = 1,
    EVENT_TEXT_SIZE = 1024,
    EVENT_RECORD_SIZE = 272,
    EVENT_NO_SEAT = 0xFFFFFFFFu,
    EVENT_CLASS_ALL = 0x80000000u, // every event's effect class
    EVENT_CLASS_TRANSFORM = 0x2,   // added for the transforming kind 21
    // An event held from between its holder's turns gets these days more (as a tool its uses).
    EVENT_LATE_ARRIVAL_DAYS = 1,
    // Where a held event's saved fields start; the rest of its record is zeros.
    EVENT_RECORD_AT_KIND = 0,
    EVENT_RECORD_AT_SEAT = 4,
    EVENT_RECORD_AT_DAYS_LEFT = 8,
    EVENT_RECORD_AT_GROUP = 12,
};

// A held event's saved fields, by the offsets above.
extern const SAVEDRECORD kEventRecordLayout;

enum : uint32_t {
    EVENT_GET_TOOL = 0,
    EVENT_ID_1 = 1,
    EVENT_ID_2 = 2,
    EVENT_FREE_LOT = 3,
    EVENT_FREE_UPGRADE = 4,
    EVENT_ID_5 = 5,
    EVENT_ID_6 = 6,
    EVENT_TOOL_IMMUNITY = 7,
    EVENT_CASH_GAIN = 8,
    EVENT_INTEREST_UP = 9,
    EVENT_CLEAR_EFFECTS = 10,
    EVENT_MINIGAME = 11,
    EVENT_LOT_INCOME = 12,
    EVENT_SHOP_SALE = 13,
    EVENT_NO_TOOLS = 14,
    EVENT_SKIP_TURNS = 15,
    EVENT_ID_16 = 16,
    EVENT_NO_BUYING = 17,
    EVENT_NO_BUILDING = 18,
    EVENT_NO_SHOP = 19,
    EVENT_NO_MINIGAME = 20,
    EVENT_TRANSFORM = 21,
    EVENT_SHRINK = 22,
    EVENT_ID_23 = 23,
    EVENT_ID_24 = 24,
    EVENT_CASH_LOSS = 25,
    EVENT_LOSE_TOOL = 26,
    EVENT_ID_27 = 27,
    EVENT_INTEREST_DOWN = 28,
    EVENT_HOUSE_TAX = 29,
    EVENT_ID_30 = 30,
    EVENT_BANK_CLOSED = 31,
    EVENT_PROPERTY_TAX = 32,
    EVENT_RELOAD_AUTOSAVE = 33,
    EVENT_SHARE_MONEY = 34,
};

// The saved form of one held event, as read from a record's bytes.
struct EVENTRECORD {
    uint32_t kind;
    uint32_t seat; // 0..3, or EVENT_NO_SEAT
    uint32_t daysLeft;
    uint32_t group;
};

class EVENTOBJ : public NODEOBJ {
public:
    EVENTOBJ();
    ~EVENTOBJ() override;
    EVENTOBJ(const EVENTOBJ&) = delete;
    EVENTOBJ& operator=(const EVENTOBJ&) = delete;

    // The virtual operations, in table order (the destructor comes first).
    // One day has gone by: the days left drop by one; non-zero while days are left.
    virtual int DayPassed();
    virtual void ApplyMask(uint32_t* word) const;
    // Whether the event denies the action bit or adds the status bit.
    virtual int TestFlag(uint32_t bit) const;
    // The marked-up description, NUL-ended inside the event's buffer.
    virtual const char* GetText() const;
    virtual int Apply(PLAYER* drawer);
    virtual int BeforeApply(PLAYER* drawer);
    virtual uint32_t GetDuration() const { return m_Duration; }
    virtual uint32_t GetDaysLeft() const { return m_DaysLeft; }
    virtual float GetPrice() const;
    virtual int CanApply(PLAYER* player);
    virtual void OnTrigger(PLAYER* holder, uint32_t bit, uint32_t unused);

    uint32_t GetKind() const { return m_Kind; }
    int IsKind(uint32_t kind) const { return m_Kind == kind; }
    uint32_t GetGroup() const { return m_Group; }
    uint32_t GetWalkOn() const { return m_WalkOn; }
    uint32_t GetEffectClass() const { return m_EffectClass; }
    uint32_t GetAllPlayers() const { return m_AllPlayers; }
    uint32_t GetIcon() const { return m_Icon; }
    EVENTINDICATOR* GetIndicator() const { return m_Indicator; }
    PLAYER* GetTarget() const { return m_Target; }
    void SetTarget(PLAYER* player) { m_Target = player; }
    void AddDaysLeft(uint32_t n);
    // Makes the kind's days-left badge and shows the days left on it.
    void MakeIndicator();
    // A new EVENT_RECORD_SIZE-byte record (MemAlloc; the caller frees it).
    uint8_t* Save() const;
    // Takes the target, days left and group of a checked record and shows the days left.
    void Load(const EVENTRECORD* record);

protected:
    // The description as bank-2 entries joined in order; AppendNumber writes an amount with
    // its format ("%d " unless a kind says otherwise), AppendString any other piece. A text that
    // would pass the buffer is cut on a character boundary.
    void SetText(const int* entries, int count);
    void AppendText(int entry);
    void AppendNumber(int32_t amount, const char* format = "%d ");
    void AppendString(const char* piece);
    void ClearText();

    uint32_t m_Kind = 0;
    uint32_t m_Duration = 0;
    uint32_t m_DaysLeft = 0;
    uint32_t m_Group = EVENT_GROUP_BAD;
    PLAYER* m_Target = nullptr;
    uint32_t m_Icon = 0;
    uint32_t m_ActionMask = 0xFFF;
    uint32_t m_AddedFlags = 0;
    uint32_t m_WalkOn = 1;
    float m_BasePrice = 0.0f;
    uint32_t m_AllPlayers = 0;
    EVENTINDICATOR* m_Indicator = nullptr;
    char* m_Text = nullptr;
    uint32_t m_EffectClass = EVENT_CLASS_ALL;
};

// How many bytes of the piece fit into `room` bytes, cut on a character boundary.
size_t EventTextFit(const char* piece, size_t room);

// A new event of kind 0..34; null for any other kind (compared unsigned) or without memory.
EVENTOBJ* CreateEvent(uint32_t kind);

// Reads and checks one saved event from its bytes: the size, a kind the factory makes, a seat
// of -1 or of a player in g_Players, a lasting kind of the record's group and days left above
// 0 and within the kind's days. 1 with the record filled, else 0 with a diagnostic line.
int ReadEventRecord(const uint8_t* bytes, uint32_t size, EVENTRECORD* out);
// The same check with the seats that hold players given as a mask (bit n for seat n), for a
// saved game checked before its players exist.
int ReadEventRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, EVENTRECORD* out);
// The same check with its reason, the field and its value, kept in `why` (not printed).
int CheckEventRecord(const uint8_t* bytes, uint32_t size, uint32_t seats, EVENTRECORD* out,
                     LOADNOTE* why);
