// The sample tools' names and descriptions; their uses, fan icons and use animations are read
// from the game's own tool table, so the data always holds what the tools name.
#include "tools/sample_tool_table.h"

#include <sstream>

#include "rules/tool_kinds.h"

// clang-format off
const SAMPLETOOL kSampleTools[SAMPLE_TOOL_COUNT] = {
    {"Demolisher", "Knocks one floor off the building beside you."},
    {"Helper", "A helper walks with you, and you pay no rent."},
    {"Eviction", "Takes the lot beside you from its owner."},
    {"Rope", "Ties you to a rival: neither of you walks past the other."},
    {"Frog Spell", "Turns a rival into a frog, out of action."},
    {"Spyglass", "Shows how every player ranks."},
    {"Size Gate", "A gate on the road: walkers shrink or grow."},
    {"Mirror", "Sends the next tool aimed at you on to a rival."},
    {"Guard Dog", "A dog walks with you and chases rival owners."},
    {"Reversal", "Rent you owe is paid to you instead."},
    {"Cloak", "You pay no rent, and no tool can aim at you."},
    {"Ghost", "You turn ghostly: you pay no rent and take none."},
    {"Lucky Wheel", "Stop the wheel for good or bad luck."},
    {"Teleporter", "Takes you to any free road square."},
    {"Stand-in", "A double walks in your place."},
    {"Rent Thief", "The rent a rival pays goes to you."},
    {"Slow Clock", "Two rounds of turns make one day."},
    {"Scapegoat", "Your next bad event hits a rival instead."},
    {"Free Pass", "You pay no rent."},
    {"Shield", "No other player's tool can aim at you."},
    {"Fine Guard", "The fine square takes nothing from you."},
    {"Lot Swap", "Swaps two built lots anywhere in town."},
    {"Event Guard", "No event reaches you."},
    {"Bodyguard", "A guard walks with you: no rent, tools or events."},
    {"Clone Trio", "Three clones walk with you and add steps."},
    {"Rent Strike", "A rival collects no rent."},
    {"Stone Spell", "Turns a rival to stone, out of action."},
    {"Peace Pact", "A rival cannot aim tools at you."},
    {"Lucky Charm", "No bad event reaches you."},
    {"Rent Freeze", "You pay no rent and collect none."},
    {"Swap Places", "You and a rival swap places."},
    {"Lawyer", "The fine square fines you nothing."},
    {"Clone", "A clone walks with you and adds steps."},
    {"Life Swap", "You and a rival swap places and all you own."},
    {"Insurance", "Each bad event pays you its price."},
    {"Jinx", "A jinx follows a rival: double rent and no good luck."},
    {"Magic Wand", "Puts a rival out of action."},
    {"Transporter", "A pad on the road that carries walkers away."},
    {"Holiday", "Squares leave you alone, but you cannot buy or build."},
    {"Shrink Ray", "Shrinks a rival to half size and speed."},
    {"Trap House", "Builds a trap on your bare lot."},
    {"Launcher", "Builds a launcher on your bare lot."},
    {"Changed", "You are out of action."},
    {"Shrunk", "You are small and slow."},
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
    const uint32_t n = SampleToolUses(tool);
    std::string uses = n == 0    ? "Acts once."
                       : n >= 10 ? "Never ends."
                                 : "Uses: " + std::to_string(n);
    return std::string(t.name) + "\\N\\N" + WrapWords(t.description, SAMPLE_TOOL_NAME_COLUMNS) +
           "\\N\\N" + uses;
}

uint32_t SampleToolUses(int tool) {
    return GetToolRow(tool).uses;
}

int SampleToolFanIcon(int tool) {
    return GetToolRow(tool).fanIcon;
}

int SampleToolUseAnimation(int tool) {
    return GetToolRow(tool).useAnimation;
}
