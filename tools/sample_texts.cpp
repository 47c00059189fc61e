// The sample wording: tables of English lines, every entry NUL-ended, short enough for the
// message window's six lines (the event window's four).
#include "tools/sample_texts.h"

#include <string>

#include "players/character_table.h"
#include "tools/sample_event_texts.h"
#include "tools/sample_tool_table.h"

const int kSampleTextCounts[SAMPLE_TEXT_BANKS] = {64, 44, 51, 140, 140, 140, 140, 140, 140};

namespace {
// Lines 1..26, by the reactions that say them: 1 the greeting, 2..5 a gain, 6..9 a loss,
// 10..12 a fine (11 also an owner's who may collect no rent), 15 something bought in a shop, 16
// nothing bought, 18 the best at a mini-game, 19 not the best, 21 a day of rest, 24 and 25 rent
// received.
const char* const kReactions[26] = {
    "Hello everyone! Let's play.",
    "Not bad at all.",
    "That's more like it!",
    "Money, money, money!",
    "What a lucky day!",
    "Ouch, that hurts my wallet.",
    "Oh no, not again!",
    "There goes my money...",
    "I'll get you back for this.",
    "A fine? That's not fair!",
    "This time the money\\Nis not for me.", // also an owner's who may collect no rent
    "Fined again...",
    "Hmm, let me think.",
    "Let's see what happens.",
    "Great, new tools for me!",
    "Nothing I need today.",
    "Here goes nothing.",
    "I won the mini-game!",
    "I'll do better next time.",
    "Where am I now?",
    "Today is my day of rest.",
    "That was close.",
    "My plans are working.",
    "Pay up, my friend!",
    "Thank you for the rent!",
    "See you at the finish!",
};

std::vector<uint8_t> Entry(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

std::string HostLine(int n) {
    switch (n) {
    // The price follows on the same line: the window wraps by characters, so the questions
    // break before it rather than let the wrap split the number.
    case 4: return "Would you like to buy\\Nthis lot for ";
    case 5: return "?";
    case 6: return "Would you like to build\\Nhere for ";
    case 7: return "?";
    case 8: return "Welcome to the event hall!\\NLet's see what fate has in store.";
    case 9: return "Pick one of the cards.";
    case 31: return "Roll the die";
    case 32: return "Use a tool";
    case 33: return "System menu";
    case 34: return "Overview map";
    case 35: return "Status of the players";
    default: return "Host line " + std::to_string(n) + ".";
    }
}

std::string CharacterLine(int character, int n) {
    const std::string name = g_Characters[character].name;
    if (n < 26) return kReactions[n];
    switch (n) {
    case 86: return "Print the result?";
    case 87: return "Is that enough copies?";
    case 88: return "Print another one?";
    // Entry n is message n + 1 (line 11, the owner's who may collect no rent, is among the
    // reactions). The tools' refusals to a human come first: the lot tools' and the traps'
    // (28, 29, 31, 32, 37, 42-44), the chosen players' (33 for tools 3, 4 and 27, 35 for the
    // others), the status tools' (34, 36), the clones' (38), the spell shift's (39-41).
    case 27: return "That lot has no building\\Nto knock down.";
    case 28: return "There is no lot\\Nbeside me here.";
    case 30: return "Nobody owns that lot:\\Nthere is nothing to take.";
    case 31: return "That lot is mine already!";
    case 32: return "Nobody can be chosen\\Nfor that right now.";
    case 33: return "I've seen the ranking\\Nalready this month.";
    case 34: return "There is nobody\\NI could aim that at.";
    case 35: return "The days are already\\Ntwice as long!";
    case 36: return "There aren't two built lots\\Nin town to swap.";
    case 37: return "There's no room on the road\\Nbehind me for three clones.";
    case 38: return "Nobody is under a spell:\\Nthere is nothing to move.";
    case 39: return "There is nobody the spell\\Ncould be moved to.";
    case 40: return "And who gets\\Nthe spell now?";
    case 41: return "This lot is built on:\\Nthere's no room for that.";
    case 42: return "That won't work on this lot:\\Nit has the wrong owner, or none.";
    case 43: return "There is no lot beside me\\Nto build on.";
    // Voice 54 is the cry of a player caught by a trap or carried off; its entry says it too.
    case 54: return "Whoa-a-a-a!";
    // The held tools' answers when they are set off: the helper's (64), the rent thief's (66),
    // the free pass's (67), the fine guard's (68), the event guard's (69), the bodyguard's
    // (70), the rent freeze's (72), the lawyer's (73) and the insurance's (74).
    case 63: return "My helper saw to it:\\Nno rent for me!";
    case 65: return "Your rent\\Ncomes to me now!";
    case 66: return "Free pass:\\Nno rent for me!";
    case 67: return "My fine guard\\Nkept my money safe!";
    case 68: return "No event\\Ncan reach me!";
    case 69: return "My bodyguard kept\\Nthat away from me!";
    case 71: return "Rent Freeze:\\Nno rent for me!";
    case 72: return "My lawyer got me\\Nout of that fine!";
    case 73: return "My insurance pays me for that!";
    // Entry 53 asks the owner of a lot that cannot be built on.
    case 53: return "I can't build any more here.\\NShall I sell this lot?";
    // The round end's lines, kept short: they are typed while the game waits.
    case 55: return "A new month!";
    case 56: return "On we go!";
    case 58: return "One rival less!";
    case 61: return "I won!";
    case 60: return "Oh, something lies\\Non the road here!";
    case 62: return "The bank is closed today.";
    case 64: return "Rent reversed:\\Nthe owner pays me!";
    case 70: return "Rent Strike!\\NI can't collect any rent.";
    case 74: return "I don't have\\Nenough cash for that.";
    // Line 76: a player out of action misses the turn, and collects no rent.
    case 75: return "I'm out of action this turn:\\Nno moving, and no rent for me.";
    case 76: return "I can't afford this lot.";
    case 78: return "The owner can't collect,\\Nso I pay no rent here!";
    // Line 83: a tool refused for clashing with something already on the player.
    case 82: return "I can't use that tool now:\\Nit clashes with something\\Nalready on me.";
    case 83: return "The fine jackpot is empty.";
    // The system menu's lines: an empty slot to load, a save done or failed, and its questions.
    case 79: return "That slot is empty.";
    case 80: return "Game saved.";
    case 81: return "The game could not be saved.";
    case 84: return "Overwrite this save?";
    case 85: return "Quit to the title?";
    // The found and the lost tool's name goes between the piece and the closing one.
    case 133: return "I found a new tool: ";
    case 134: return "Oh no, I lost my ";
    case 135: return "!";
    default: break;
    }
    std::string line = SampleEventLine(n);
    if (!line.empty()) return line;
    return name + ", line " + std::to_string(n) + ".";
}
} // namespace

std::vector<std::vector<std::vector<uint8_t>>> BuildSampleTextBanks() {
    std::vector<std::vector<std::vector<uint8_t>>> banks(SAMPLE_TEXT_BANKS);
    for (int bank = 0; bank < SAMPLE_TEXT_BANKS; ++bank)
        for (int n = 0; n < kSampleTextCounts[bank]; ++n) {
            std::string text = bank == 0   ? HostLine(n)
                               : bank == 1 ? SampleToolText(n)
                               : bank == 2 ? SampleEventText(n)
                                           : CharacterLine(bank - 3, n);
            banks[bank].push_back(Entry(text));
        }
    return banks;
}
