// The winner's name entry over typed characters, with a measurer that gives each character a
// fixed width: Return ends it, Backspace takes the last byte back, and a character is taken
// only while the name is short of 40 bytes and its last measured width is below 462.
#include "game/winner_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct TYPED {
    uint32_t length;
    bool ended;
    std::string bytes;
};

// Types every byte of `keys` as the scene does: a change is redrawn and measured at
// `charWidth` a byte; the first Return ends the entry.
TYPED Type(const std::string& keys, int32_t charWidth) {
    WINNERNAME name;
    memset(&name, 0x5A, sizeof name);
    ClearWinnerName(&name);
    TYPED typed{0, false, {}};
    for (char c : keys) {
        WINNERNAMESTEP step = TypeIntoName(&name, (uint8_t)c);
        if (step == NAME_ENDED) {
            typed.ended = true;
            break;
        }
        if (step == NAME_CHANGED) name.lastWidth = charWidth * (int32_t)name.length;
    }
    typed.length = name.length;
    typed.bytes.assign((const char*)name.bytes, sizeof name.bytes);
    return typed;
}

std::string Padded(const std::string& name) {
    std::string bytes = name;
    bytes.resize(RESULT_NAME_MAX, '\0');
    return bytes;
}

TEST(WinnerName, TypedCharactersMakeTheName) {
    const std::string forty(40, 'w'), fortyOne(41, 'w');
    const struct {
        const char* what;
        std::string keys;
        int32_t width;
        TYPED expected;
    } kCases[] = {
        {"Return at once", "\r", 10, {0, true, Padded("")}},
        {"Backspace on an empty name", "\b\b", 10, {0, false, Padded("")}},
        {"Backspace takes the last byte back", "Adx\ba\r", 10, {3, true, Padded("Ada")}},
        // 39 characters measure 429, under the line: the 40th is taken, the 41st is not.
        {"forty characters and no more", fortyOne + "\r", 11, {40, true, forty}},
        // 400 is under the line, 500 is not: the fifth character is the last taken.
        {"a wide name stops at the redraw that reaches the line",
         "WWWWWWWW",
         100,
         {5, false, Padded("WWWWW")}},
        {"exactly at the line stops too", "abcdef", 231, {2, false, Padded("ab")}},
        {"a control code is appended",
         std::string("A\x01\x1b", 3),
         10,
         {3, false, Padded(std::string("A\x01\x1b", 3))}},
        {"bytes of the upper half are kept as typed",
         "\xe9\xfc",
         10,
         {2, false, Padded("\xe9\xfc")}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TYPED typed = Type(c.keys, c.width);
        EXPECT_EQ(typed.length, c.expected.length);
        EXPECT_EQ(typed.ended, c.expected.ended);
        EXPECT_EQ(typed.bytes, c.expected.bytes);
    }
}
} // namespace
