// The events' descriptions and the characters' event lines. A description's first line names
// the event; the lines are broken by hand so that the event window (four lines of 33
// characters) never splits a word, also with the longest tool name or a seven-digit amount
// joined in.
#include "tools/sample_event_texts.h"

namespace {
// The position of a string is its entry number in text bank 2, so an insertion or removal
// renumbers everything after it. A text with a value in the middle takes two neighbouring entries,
// such as 10 and 11 around the amount in CASH FOR ALL, and the pair has to stay together and in
// order. The brackets in entry 6 mark two literals that the compiler joins into one string; a
// comma lost elsewhere would merge two entries the same way and leave a null pointer at the end of
// the array. The line break is written as a backslash and an N, two ordinary characters, not a
// newline.
const char* const kDescriptions[SAMPLE_EVENT_TEXT_COUNT] = {
    "GIFT TOOL\\NA present for you:\\N", // then the tool's name
    "\\NIt goes into your bag.",
    "EXTRA TURN\\NFor five days every turn of\\Nyours is played twice.",
    "DOUBLE INCOME\\NFor five days you collect\\Ndouble rent on your lots.",
    "FREE LOT\\NA piece of land is yours,\\Nfree of charge!",
    "FREE UPGRADE\\NOne of your buildings grows\\Nby a floor, free of charge!",
    ("LUCKY DAYS FOR ALL\\NFor five days everyone collects\\Ndouble rent and is safe from\\Nbad "
     "events."),
    "LUCKY DAYS\\NFor five days you collect\\Ndouble rent and are safe from\\Nbad events.",
    "RENT HOLIDAY\\NFor five days you pay no rent\\Non other players' lots.",
    "TOOL IMMUNITY\\NFor five days no other\\Nplayer's tool can aim at you.",
    "CASH FOR ALL\\NThe bank gives every player\\N", // then the amount
    "coins.",
    "CASH GIFT\\NThe bank gives you\\N", // then the amount
    "coins.",
    "INTEREST UP\\NThe bank raises its\\Ninterest rate.",
    "FREEDOM\\NEvery player who is out of\\Naction is set free.",
    "MINI-GAME\\NTime for a mini-game!",
    "LOT INCOME\\NEach of your built lots pays\\N", // then the amount
    "coins.",
    "TOOL SALE\\NFor ten days the tool shops\\Nsell at 60 percent of the price.",
    "NO TOOLS FOR ALL\\NFor five days nobody can\\Nuse a tool.",
    "NO TOOLS\\NFor five days you cannot\\Nuse a tool.",
    "SKIP TURNS\\NFor five days you sit out\\Nyour turns.",
    "NO RENT\\NFor five days your lots\\Ncollect no rent.",
    "NO BUYING\\NFor five days you cannot\\Nbuy land.",
    "NO BUILDING\\NFor five days you cannot\\Nbuild on your lots.",
    "SHOP BAN\\NFor five days the tool shops\\Nare closed to you.",
    "NO MINI-GAMES\\NFor five days you cannot\\Nplay mini-games.",
    "TRANSFORMED\\NFor four days you are\\Nout of action.",
    "SHRINKING FOR ALL\\NFor five days everyone shrinks\\Nto half size and speed.",
    "SHRINK\\NFor five days you shrink to\\Nhalf size and speed.",
    "GLOOM FOR ALL\\NFor five days everyone pays\\Ndouble rent and misses good\\Nevents.",
    "GLOOM\\NFor five days you pay double\\Nrent and miss good events.",
    "DOUBLE RENT FOR ALL\\NFor five days everyone pays\\Ndouble rent.",
    "DOUBLE RENT\\NFor five days you pay\\Ndouble rent.",
    "CASH LOSS FOR ALL\\NEvery player loses\\N", // then the amount
    "coins.",
    "CASH LOSS\\NYou lose\\N", // then the amount
    "coins.",
    "LOST TOOLS FOR ALL\\NEvery player loses a tool.",
    "LOST TOOL\\NYou lose one of your tools.",
    "COLLAPSE\\NA block of touching buildings,\\Nwhoever owns them, falls down.",
    "INTEREST DOWN\\NThe bank cuts its\\Ninterest rate.",
    "TRAP HOUSE TAX\\NEvery owner of trap houses pays\\N", // then the amount
    " coins for each trap house.",
    "SENT AWAY FOR ALL\\NEveryone is carried off to\\Nthe far end of town.",
    "SENT AWAY\\NYou are carried off to\\Nthe far end of town.",
    "BANK CLOSED\\NThe bank closes its doors\\Nfor ten days.",
    "PROPERTY TAX\\NEvery owner pays a tax on\\Nthe lots they own.",
    "TIME WARP\\NThe whole game goes back to\\Nits oldest autosave.",
    "SHARE THE MONEY\\NAll the cash is shared out\\Nequally among the players.",
};

// Entries 89..130 of a character's bank; the gaps are lines no event says.
const char* const kEventLines[] = {
    "A new tool for my bag!", // 89
    "Extra turns! I'll make the most\\Nof them.",
    nullptr,
    "Double income, here I come!",
    "Double rent for me, thank you!",
    "Free land! This lot is mine.",
    "A bigger building, for free!",
    "Lucky days ahead!",
    "No rent for me for a while.",
    "I don't pay rent these days!",
    "Your tools can't touch me now.",
    "Money from the bank! Lovely.", // 100
    nullptr,
    "Free at last!",
    nullptr,
    "My lots pay off!",
    "A sale! Time to go shopping.",
    "What? No tools for me?",
    "I have to sit out my turns...",
    "My lots earn nothing now.",
    "No rent for my lot, again!",
    "I can't buy any land now.", // 110
    "I'm not allowed to buy this.",
    "No building for me...",
    "I can't build here now.",
    "The shops won't let me in.",
    "Closed to me? Not fair!",
    "No mini-games for me.",
    "I can't play this game now.",
    "Oh no, I'm under a spell!",
    "I'm shrinking!",
    "A gloomy spell falls on me.", // 120
    "Gloom again! Nothing goes right.",
    "Double rent? That hurts.",
    "My money! Where did it go?",
    "One of my tools is gone!",
    nullptr,
    nullptr,
    "A tax on my trap houses...",
    "Where are they taking me?",
    nullptr,
    "Property tax? Already?", // 130
};
} // namespace

// Looks n up directly, with no offset and no range check, so the caller must keep it within 0 to
// SAMPLE_EVENT_TEXT_COUNT - 1, that is 0 to 50. A split text comes back as just the piece asked
// for: 12 gives the opening of CASH GIFT and 13 only "coins.". Unlike the character lines, this
// table has no null gaps, and it must stay that way, because building a std::string from a null
// pointer is undefined.
std::string SampleEventText(int n) {
    return kDescriptions[n];
}

// Shifts n by 89 to index the table: 100 becomes 11, the line about money from the bank. The count
// comes from the array itself, now 42 entries, so 130 is the last number accepted, and a line
// appended at the end extends the range by itself. The range tests must come before the null test,
// since || stops at the first true condition and so keeps the index inside the array. A gap such
// as 91 (index 2) gives the same empty string as a number outside the range, so a caller can't
// tell the two apart.
std::string SampleEventLine(int n) {
    const int first = 89, count = sizeof kEventLines / sizeof *kEventLines;
    if (n < first || n >= first + count || !kEventLines[n - first]) return "";
    return kEventLines[n - first];
}
