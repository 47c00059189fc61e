// The table of the 35 event kinds: group, days, when a kind hits every player, the action bits
// it denies and the statuses it adds, its badge icon, walk-on word, price, the bank-2 pieces of
// its descriptions and the lines its holder says when it is applied and when it answers for a bit.
#pragma once
#include <cstdint>

// Pieces of a description: bank-2 entries, or one of these.
enum : int16_t {
    EVENT_TEXT_END = -1,    // no further piece
    EVENT_TEXT_AMOUNT = -2, // the kind's amount, formatted with the row's amount format
    EVENT_TEXT_TOOL = -3,   // the name of the tool the kind gives
    EVENT_TEXT_PIECES = 3,
};

// When a kind hits every player: never, always, or when its constructor's Random (1000) draw
// is above the row's value.
enum : uint16_t {
    EVENT_ALL_NEVER = 0,
    EVENT_ALL_ALWAYS = 0xFFFF,
};

// Who joins the description pieces.
enum : uint8_t {
    EVENT_TEXT_AT_MAKE,  // the base of the kinds, as the event is made
    EVENT_TEXT_BY_KIND,  // the kind's constructor, with the amount or tool name it works out
    EVENT_TEXT_AT_REACH, // the kind's reach test, once it has chosen its lot or count
};

// A line the holder says: a voice sample of category 3 and an entry of the character's own
// text bank; sample -1 says nothing.
struct EVENTLINE {
    int16_t sample;
    int16_t entry;
};

struct EVENTKINDROW {
    uint32_t kind;
    uint32_t group;
    uint32_t duration; // days; 0 for an instant kind
    uint16_t allPlayersAbove;
    uint32_t actionMask; // allowed actions it leaves; ACTION_MASK denies nothing
    uint32_t addedFlags;
    uint32_t icon; // the badge's picture in the icon bank; 0 for an instant kind
    uint32_t walkOn;
    float basePrice;
    uint32_t effectClass;
    uint8_t textWhen;
    const char* amountFormat; // for a description with an amount
    int16_t single[EVENT_TEXT_PIECES];
    int16_t all[EVENT_TEXT_PIECES]; // EVENT_TEXT_END first: the one-player text serves
    EVENTLINE said;                 // when the event is applied
    EVENTLINE onTrigger;            // when it is found responsible for a bit
};

// The row of kind 0..34; null for any other kind.
const EVENTKINDROW* GetEventKindRow(uint32_t kind);
