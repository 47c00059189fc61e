// The sample tools' names and descriptions; their uses, fan icons and use animations are read
// from the game's own tool table, so the data always holds what the tools name.
#include "tools/sample_tool_table.h"

#include <sstream>

#include "rules/tool_kinds.h"

// clang-format off
const SAMPLETOOL kSampleTools[TOOL_KIND_COUNT] = {
    {"Demolisher", "Knocks one floor off a building beside you."},
    {"Helper", "A helper walks with you, and you pay no rent."},
    {"Eviction", "Takes the lot beside you from its owner."},
    {"Rope", "Ties you to a rival: neither of you can walk past the other."},
    {"Sleep Spell", "Puts a rival to sleep, out of action."},
    {"Spyglass", "Shows how every player ranks; once a month."},
    {"Size Gate", "A gate on the road: walkers shrink one way and grow back the other."},
    {"Mirror", "Sends the next tool aimed at you on to a rival."},
    {"Guard Dog", "A dog walks with you and bites the owners you pay rent to."},
    {"Reversal", "Rent you owe is paid to you instead."},
    {"Cloak", "You pay no rent, and no tool can aim at you."},
    {"Ghost", "You turn ghostly: you pay no rent and take none."},
    {"Lucky Wheel", "Stop the wheel on good luck or bad."},
    {"Teleporter", "Takes you to any free road square."},
    {"Stand-in", "A double walks with you and stands in while you are out of action."},
    {"Rent Thief", "The rent a rival pays goes to you."},
    {"Slow Clock", "Two rounds of turns make one day."},
    {"Scapegoat", "Your next bad event hits a rival instead."},
    {"Free Pass", "You pay no rent and turn see-through."},
    {"Shield", "No other player's tool can aim at you."},
    {"Fine Guard", "The fine square takes nothing from you."},
    {"Lot Swap", "Swaps two built lots anywhere in town."},
    {"Event Guard", "No event reaches you."},
    {"Bodyguard", "A guard at your side: no rent, fines, events or rival tools."},
    {"Clone Trio", "Three clones walk with you: four times the walking points."},
    {"Rent Strike", "A rival collects no rent."},
    {"Spell Shift", "Moves a sleeping rival's spell onto another rival."},
    {"Peace Pact", "A rival cannot aim tools at you."},
    {"Lucky Charm", "No bad event reaches you."},
    {"Rent Freeze", "You pay no rent and collect none."},
    {"Swap Places", "You and a rival swap places."},
    {"Lawyer", "The fine square fines you nothing."},
    {"Clone", "A clone walks with you: twice the walking points."},
    {"Life Swap", "You and a rival swap places and all you own."},
    {"Insurance", "Each bad event pays you its price."},
    {"Jinx", "A jinx follows a rival: double rent, no good events."},
    {"Magic Wand", "Three times in ten it puts a rival to sleep."},
    {"Transporter", "A pad on the road: whoever steps on it is carried elsewhere."},
    {"Holiday", "No rent, and squares leave you alone; but no buying, building or shops."},
    {"Shrink Ray", "Shrinks a rival to half size and speed."},
    {"Trap House", "A trap on your bare lot sends rivals who pass to the far end of town."},
    {"Launcher", "A launcher on your bare lot fires a rival to the far end of town."},
    {"Asleep", "You are asleep, out of action."},
    {"Shrunk", "You are small and slow: no tools, shops or mini-games."},
};
// clang-format on

int SampleToolCard(int tool) {
    // The subtraction gives the first tool number without a card of its own. With cards from 30
    // and the shared one at 71 that is 41, so tool 40 gets card 70 and tools 41 to 43 all get 71.
    return tool >= SAMPLE_TOOL_SHARED_CARD - SAMPLE_TOOL_CARD_PICTURE
               ? SAMPLE_TOOL_SHARED_CARD
               : SAMPLE_TOOL_CARD_PICTURE + tool;
}

// Fills each line greedily with whole words and joins the lines with a backslash and an N, two
// plain characters rather than a newline. Empty text gives an empty string, and the result has no
// trailing break.
std::string WrapWords(const std::string& text, int columns) {
    // Reading by word drops the text's own spacing: runs of blanks or newlines become one space or
    // one break.
    std::istringstream words(text);
    std::string word, out, line;
    while (words >> word) {
        // The 1 is the space before the word, so a line may fill its columns exactly. At 10
        // columns "Acts once" (9) plus "more" would make 14, and "more" starts a new line. The
        // test for an empty line keeps a word wider than the limit from putting a break before
        // itself; it stands whole on a line that runs over.
        if (!line.empty() && (int)(line.size() + 1 + word.size()) > columns) {
            out += line + "\\N";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is still in hand when the words run out, as the loop stores a line only once a
    // later word overflows it.
    return out + line;
}

std::string SampleToolText(int tool) {
    // The same number indexes this table and the rules' rows, so both must keep one order. It
    // isn't checked here and must lie from 0 to TOOL_KIND_COUNT - 1.
    const SAMPLETOOL& t = kSampleTools[tool];
    const uint32_t n = SampleToolUses(tool);
    // Zero is tested first and 10 or more counts as endless, so a number is printed just for 1 to
    // 9.
    std::string uses = n == 0    ? "Acts once."
                       : n >= 10 ? "Never ends."
                                 : "Uses: " + std::to_string(n);
    // Only the description is wrapped; a name longer than the columns would run over. Each doubled
    // break leaves a blank line between the parts.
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
