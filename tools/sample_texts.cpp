// The sample wording: tables of English lines, every entry NUL-ended, short enough for the
// message window's six lines (the event window's four).
#include "tools/sample_texts.h"

#include <string>

#include "players/character_table.h"
#include "tools/sample_pictures.h"

const int kSampleTextCounts[SAMPLE_TEXT_BANKS] = {64, 44, 51, 140, 140, 140, 140, 140, 140};

namespace {
const char* const kTools[44] = {
    "Dice Charm", "Helper",      "Shield",      "Swap Card",   "Disguise",   "Lucky Coin",
    "Road Block", "Little Cart", "Guard Dog",   "Tax Notice",  "Rain Cloud", "Speed Shoes",
    "Slow Snail", "Magnet",      "Stand-in",    "Bank Note",   "Toll Gate",  "Compass",
    "Price Tag",  "Umbrella",    "Alarm Bell",  "Paint Brush", "Bulldozer",  "Follower",
    "Scouts",     "Mirror",      "Balloon",     "Free Pass",   "Trap Door",  "Gift Box",
    "Fan",        "Lot Sign",    "Hammer",      "Net",         "Piggy Bank", "Parade",
    "Magic Wand", "Road Sign",   "Heavy Boots", "Shrink Ray",  "Tower Trap", "Lot Trap",
    "Changed",    "Shrunk",
};

const char* const kReactions[26] = {
    "Here I go!",
    "Not bad at all.",
    "Oh no, not again!",
    "Ouch, that hurts my wallet.",
    "This lot is mine now.",
    "A fine place for a house.",
    "Look at that building go up!",
    "Hmm, let me think.",
    "You will regret that!",
    "Ha! Thank you very much.",
    "I need more money...",
    "What a lucky day!",
    "Time to visit the bank.",
    "Let's go shopping.",
    "Careful, I have tools too.",
    "Pay up, my friend!",
    "Nobody stops me!",
    "I'll get you back for this.",
    "A mini-game! I love these.",
    "Roll again? Yes please!",
    "Where am I now?",
    "Back on the road.",
    "That was close.",
    "My plans are working.",
    "Well played.",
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

std::string ToolText(int tool) {
    return std::string(kTools[tool]) + "\\NTool " + std::to_string(tool) + ": " + kTools[tool] +
           ". Use it on your turn.";
}

std::string EventText(int n) {
    return "Event " + std::to_string(n) + ": something happens in town.";
}

std::string CharacterLine(int character, int n) {
    const std::string name = g_Characters[character].name;
    if (n < 26) return kReactions[n];
    switch (n) {
    case 86: return "Do you really want to do that?";
    case 87: return "Shall we go on?";
    case 88: return "Is that your final answer?";
    case 133: return "I'll use ";
    case 134: return " right now!";
    case 135: return "!";
    default: break;
    }
    if (n >= 89 && n <= 130) return name + " hears about event " + std::to_string(n - 89) + ".";
    return name + ", line " + std::to_string(n) + ".";
}
} // namespace

std::vector<std::vector<std::vector<uint8_t>>> BuildSampleTextBanks() {
    std::vector<std::vector<std::vector<uint8_t>>> banks(SAMPLE_TEXT_BANKS);
    for (int bank = 0; bank < SAMPLE_TEXT_BANKS; ++bank)
        for (int n = 0; n < kSampleTextCounts[bank]; ++n) {
            std::string text = bank == 0   ? HostLine(n)
                               : bank == 1 ? ToolText(n)
                               : bank == 2 ? EventText(n)
                                           : CharacterLine(bank - 3, n);
            banks[bank].push_back(Entry(text));
        }
    return banks;
}
