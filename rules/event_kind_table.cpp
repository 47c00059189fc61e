// The event kinds' table, one row a kind.
#include "rules/event_kind_table.h"

#include "players/player_bits.h"
#include "rules/event_obj.h"

namespace {
// Keeps what sets the 35 event kinds apart as constant data, so that one shared constructor can
// set up any of them. A row is found by position, with the kind id as the index. The constructor
// copies the rule values into the event object, while the description pieces and the spoken lines
// stay here and are read again through the row when they are needed. The short constants exist to
// keep the rows in readable columns; they add no values of their own apart from the silent line.
constexpr uint32_t GOOD = EVENT_GROUP_GOOD, BAD = EVENT_GROUP_BAD;
// Both ends are tested before a draw is made, so NEVER and ALWAYS use no random number. Any other
// value is a threshold the draw must exceed: with 700 for kind 26, a draw of 700 leaves the event
// with one player and 701 gives it to the rest as well. Since 0 means never, it cannot serve as a
// threshold.
constexpr uint16_t NEVER = EVENT_ALL_NEVER, ALWAYS = EVENT_ALL_ALWAYS;
// Rows start from the full mask and take bits away. Kind 6 is ALL & ~PERM_PAY_RENT, so folding it
// into a player's word clears that bit, and TestFlag then names the event as the one responsible.
// A bit can be denied this way only if it lies inside ACTION_MASK, because ApplyMask lets the bits
// outside it through; statuses belong in the added flags column instead.
constexpr uint32_t ALL = ACTION_MASK; // denies nothing
// Shared by every row. Kind 21 adds EVENT_CLASS_TRANSFORM to it, and that is where its row differs
// from a plain one: it lasts 4 days, yet it denies no action and adds no flag, so folding it into
// the action word changes nothing.
constexpr uint32_t CLASS = EVENT_CLASS_ALL;
// The choice decides who calls WriteDescription and when. A MAKE row is written by the base
// constructor with amount 0 and no tool name, so it must hold bank entries only. A row with an
// AMOUNT or TOOL piece has to be KIND or REACH, where the value is known by the time the text is
// joined; kind 12, for example, waits for its reach test to settle the count.
constexpr uint8_t MAKE = EVENT_TEXT_AT_MAKE, KIND = EVENT_TEXT_BY_KIND, REACH = EVENT_TEXT_AT_REACH;
// These are negative so that they cannot be mistaken for bank entries, which start at 0. A list
// shorter than three pieces must finish with END, because the places left out are filled with 0
// and would otherwise be read as entry 0. A full list needs no END. With an amount of 300, {12,
// AMOUNT, 13} and the format "%d " give entry 12, then "300 " with its space, then entry 13.
constexpr int16_t END = EVENT_TEXT_END, AMOUNT = EVENT_TEXT_AMOUNT, TOOL = EVENT_TEXT_TOOL;
// Silence has to be spelled out, because sample 0 is a real line, the one kind 0 says. A column
// left to default to zeros would therefore name that sample instead of saying nothing.
constexpr EVENTLINE SILENT = {-1, 0};

// clang-format off
const EVENTKINDROW kRows[EVENT_KIND_COUNT] = {
//   kind group days all     action mask                     added flags                 icon walk price  effect class  text   amount  one player          all players         said        on trigger
    {0,  GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        KIND,  nullptr, {0, TOOL, 1},     {END},              {0, 89},    SILENT},
    {1,  GOOD, 5, NEVER,  ALL,                            PERM_EXTRA_TURN,             328, 1, 0.0f,    CLASS,        MAKE,  nullptr, {2, END},         {END},              {1, 90},    SILENT},
    {2,  GOOD, 5, NEVER,  ALL,                            STATUS_GETS_DOUBLE_RENT,     329, 1, 0.0f,    CLASS,        MAKE,  nullptr, {3, END},         {END},              {3, 92},    {4, 93}},
    {3,  GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        REACH, nullptr, {4, END},         {END},              {5, 94},    SILENT},
    {4,  GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        MAKE,  nullptr, {5, END},         {END},              {6, 95},    SILENT},
    {5,  GOOD, 5, 500,    ALL,                            STATUS_NO_BAD_EVENTS | STATUS_GETS_DOUBLE_RENT,
                                                                                       330, 1, 0.0f,    CLASS,        MAKE,  nullptr, {7, END},         {6, END},           {7, 96},    SILENT},
    {6,  GOOD, 5, NEVER,  ALL & ~PERM_PAY_RENT,           0,                           331, 1, 0.0f,    CLASS,        MAKE,  nullptr, {8, END},         {END},              {8, 97},    {9, 98}},
    {7,  GOOD, 5, NEVER,  ALL & ~PERM_TARGETABLE,         0,                           332, 1, 0.0f,    CLASS,        MAKE,  nullptr, {9, END},         {END},              {10, 99},   SILENT},
    {8,  GOOD, 0, 500,    ALL,                            0,                           0,   1, 0.0f,    CLASS,        KIND,  "%d ",   {12, AMOUNT, 13}, {10, AMOUNT, 11},   {11, 100},  SILENT},
    {9,  GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        MAKE,  nullptr, {14, END},        {END},              SILENT,     SILENT},
    {10, GOOD, 0, ALWAYS, ALL,                            0,                           0,   1, 0.0f,    CLASS,        MAKE,  nullptr, {15, END},        {END},              {12, 102},  SILENT},
    {11, GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        MAKE,  nullptr, {16, END},        {END},              SILENT,     SILENT},
    {12, GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        REACH, "%d ",   {17, AMOUNT, 18}, {END},              {13, 104},  SILENT},
    {13, GOOD, 0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        MAKE,  nullptr, {19, END},        {END},              {14, 105},  SILENT},
    {14, BAD,  5, 500,    ALL & ~PERM_USE_TOOL,           0,                           333, 1, 500.0f,  CLASS,        MAKE,  nullptr, {21, END},        {20, END},          {15, 106},  SILENT},
    {15, BAD,  5, NEVER,  ALL & ~PERM_TURN,               0,                           334, 0, 700.0f,  CLASS,        MAKE,  nullptr, {22, END},        {END},              {16, 107},  SILENT},
    {16, BAD,  5, NEVER,  ALL & ~PERM_COLLECT_RENT,       0,                           335, 1, 1000.0f, CLASS,        MAKE,  nullptr, {23, END},        {END},              {17, 108},  {18, 109}},
    {17, BAD,  5, NEVER,  ALL & ~PERM_BUY_LOT,            0,                           336, 1, 800.0f,  CLASS,        MAKE,  nullptr, {24, END},        {END},              {19, 110},  {20, 111}},
    {18, BAD,  5, NEVER,  ALL & ~PERM_OWN_LOT,            0,                           337, 1, 800.0f,  CLASS,        MAKE,  nullptr, {25, END},        {END},              {21, 112},  {22, 113}},
    {19, BAD,  5, NEVER,  ALL & ~PERM_TOOL_SHOP,          0,                           338, 1, 500.0f,  CLASS,        MAKE,  nullptr, {26, END},        {END},              {23, 114},  {24, 115}},
    {20, BAD,  5, NEVER,  ALL & ~PERM_MINI_GAME,          0,                           339, 1, 500.0f,  CLASS,        MAKE,  nullptr, {27, END},        {END},              {25, 116},  {26, 117}},
    {21, BAD,  4, NEVER,  ALL,                            0,                           340, 0, 2000.0f, CLASS | EVENT_CLASS_TRANSFORM,
                                                                                                                      MAKE,  nullptr, {28, END},        {END},              {27, 118},  SILENT},
    {22, BAD,  5, 500,    ALL & ~(PERM_USE_TOOL | PERM_TOOL_SHOP | PERM_MINI_GAME),
                                                      0,                           341, 1, 800.0f,  CLASS,        MAKE,  nullptr, {30, END},        {29, END},          {28, 119},  SILENT},
    {23, BAD,  5, 500,    ALL,                            STATUS_NO_GOOD_EVENTS | STATUS_PAYS_DOUBLE_RENT,
                                                                                       342, 1, 1000.0f, CLASS,        MAKE,  nullptr, {32, END},        {31, END},          {29, 120},  {30, 121}},
    {24, BAD,  5, 500,    ALL,                            STATUS_PAYS_DOUBLE_RENT,     343, 1, 1000.0f, CLASS,        MAKE,  nullptr, {34, END},        {33, END},          {31, 122},  SILENT},
    {25, BAD,  0, 500,    ALL,                            0,                           0,   1, 800.0f,  CLASS,        KIND,  "%d ",   {37, AMOUNT, 38}, {35, AMOUNT, 36},   {32, 123},  SILENT},
    // Kind 26's line is followed by the lost-tool message, which its use builds.
    {26, BAD,  0, 700,    ALL,                            0,                           0,   1, 500.0f,  CLASS,        MAKE,  nullptr, {40, END},        {39, END},          {33, 124},  SILENT},
    {27, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 2000.0f, CLASS,        MAKE,  nullptr, {41, END},        {END},              SILENT,     SILENT},
    {28, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 200.0f,  CLASS,        MAKE,  nullptr, {42, END},        {END},              SILENT,     SILENT},
    // Kind 29's amount has no space after it.
    {29, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 1000.0f, CLASS,        KIND,  "%d",    {43, AMOUNT, 44}, {END},              {34, 127},  SILENT},
    {30, BAD,  0, 500,    ALL,                            0,                           0,   0, 500.0f,  CLASS,        MAKE,  nullptr, {46, END},        {45, END},          {35, 128},  SILENT},
    {31, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 100.0f,  CLASS,        MAKE,  nullptr, {47, END},        {END},              SILENT,     SILENT},
    {32, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 1000.0f, CLASS,        MAKE,  nullptr, {48, END},        {END},              {36, 130},  SILENT},
    {33, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 0.0f,    CLASS,        MAKE,  nullptr, {49, END},        {END},              SILENT,     SILENT},
    // Kind 34's players react with their reactions 3 and 2 instead of a line.
    {34, BAD,  0, NEVER,  ALL,                            0,                           0,   1, 1000.0f, CLASS,        MAKE,  nullptr, {50, END},        {END},              SILENT,     SILENT},
};
// clang-format on
} // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. The id is unsigned, so a negative number passed in becomes a huge one and also yields
// null. EVENTKIND dereferences the result directly, so its constructor must be given a kind from 0
// to 34.
const EVENTKINDROW* GetEventKindRow(uint32_t kind) {
    // The kind column is not searched or compared, so the rows must stay in id order without gaps.
    // A row put in the wrong place would give its values to another kind.
    return kind < EVENT_KIND_COUNT ? &kRows[kind] : nullptr;
}
