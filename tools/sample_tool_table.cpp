// The sample tools' names, descriptions, uses and "Tools.dat" entries. The fan icons and use
// animations are the ones the tools' constructors name; several tools share one.
#include "tools/sample_tool_table.h"

#include <sstream>

// clang-format off
const SAMPLETOOL kSampleTools[SAMPLE_TOOL_COUNT] = {
    {"Demolisher", "Knocks one floor off the building beside you.", 0, 0, 55},
    {"Helper", "A helper walks with you, and you pay no rent.", 5, 36, 0},
    {"Eviction", "Takes the lot beside you from its owner.", 0, 37, 56},
    {"Rope", "Ties you to a rival: neither of you walks past the other.", 5, 37, 25},
    {"Frog Spell", "Turns a rival into a frog, out of action.", 3, 273, 34},
    {"Spyglass", "Shows how every player ranks.", 5, 273, 57},
    {"Size Gate", "A gate on the road: walkers shrink or grow.", 5, 269, 21},
    {"Mirror", "Sends the next tool aimed at you on to a rival.", 10, 206, 33},
    {"Guard Dog", "A dog walks with you and chases rival owners.", 5, 207, 90},
    {"Reversal", "Rent you owe is paid to you instead.", 5, 38, 26},
    {"Cloak", "You pay no rent, and no tool can aim at you.", 5, 208, 59},
    {"Ghost", "You turn ghostly: you pay no rent and take none.", 8, 209, 60},
    {"Lucky Wheel", "Stop the wheel for good or bad luck.", 8, 210, 25},
    {"Teleporter", "Takes you to any free road square.", 0, 37, 25},
    {"Stand-in", "A double walks in your place.", 99, 211, 108},
    {"Rent Thief", "The rent a rival pays goes to you.", 5, 212, 70},
    {"Slow Clock", "Two rounds of turns make one day.", 5, 213, 71},
    {"Scapegoat", "Your next bad event hits a rival instead.", 8, 214, 72},
    {"Free Pass", "You pay no rent.", 5, 215, 73},
    {"Shield", "No other player's tool can aim at you.", 5, 216, 74},
    {"Fine Guard", "The fine square takes nothing from you.", 5, 217, 25},
    {"Lot Swap", "Swaps two built lots anywhere in town.", 0, 37, 76},
    {"Event Guard", "No event reaches you.", 5, 218, 77},
    {"Bodyguard", "A guard walks with you: no rent, tools or events.", 5, 219, 125},
    {"Clone Trio", "Three clones walk with you and add steps.", 5, 220, 78},
    {"Rent Strike", "A rival collects no rent.", 5, 221, 79},
    {"Stone Spell", "Turns a rival to stone, out of action.", 5, 273, 25},
    {"Peace Pact", "A rival cannot aim tools at you.", 5, 222, 82},
    {"Lucky Charm", "No bad event reaches you.", 5, 223, 83},
    {"Rent Freeze", "You pay no rent and collect none.", 8, 224, 84},
    {"Swap Places", "You and a rival swap places.", 0, 37, 85},
    {"Lawyer", "The fine square fines you nothing.", 5, 225, 86},
    {"Clone", "A clone walks with you and adds steps.", 5, 39, 28},
    {"Life Swap", "You and a rival swap places and all you own.", 0, 37, 267},
    {"Insurance", "Each bad event pays you its price.", 8, 226, 87},
    {"Jinx", "A jinx follows a rival: double rent and no good luck.", 8, 227, 148},
    {"Magic Wand", "Puts a rival out of action.", 3, 273, 25},
    {"Transporter", "A pad on the road that carries walkers away.", 5, 37, 47},
    {"Holiday", "Squares leave you alone, but you cannot buy or build.", 5, 40, 41},
    {"Shrink Ray", "Shrinks a rival to half size and speed.", 5, 272, 264},
    {"Trap House", "Builds a trap on your bare lot.", 10, 37, 33},
    {"Launcher", "Builds a launcher on your bare lot.", 10, 37, 33},
    {"Changed", "You are out of action.", 5, 273, 25},
    {"Shrunk", "You are small and slow.", 5, 269, 25},
};
// clang-format on

int SampleToolCard(int tool) {
    return tool >= SAMPLE_TOOL_SHARED_CARD - SAMPLE_TOOL_CARD_PICTURE
               ? SAMPLE_TOOL_SHARED_CARD
               : SAMPLE_TOOL_CARD_PICTURE + tool;
}

std::string WrapWords(const std::string& text, int columns) {
    std::istringstream words(text);
    std::string word, out, line;
    while (words >> word) {
        if (!line.empty() && (int)(line.size() + 1 + word.size()) > columns) {
            out += line + "\\N";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

std::string SampleToolText(int tool) {
    const SAMPLETOOL& t = kSampleTools[tool];
    std::string uses = t.uses == 0    ? "Acts once."
                       : t.uses >= 10 ? "Never ends."
                                      : "Uses: " + std::to_string(t.uses);
    return std::string(t.name) + "\\N\\N" + WrapWords(t.description, SAMPLE_TOOL_NAME_COLUMNS) +
           "\\N\\N" + uses;
}
