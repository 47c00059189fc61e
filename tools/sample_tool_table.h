// The 44 tools as the sample data presents them: the name and description of each tool's text,
// its uses, and the "Tools.dat" entries of its fan icon and its use animation, which the data
// must hold for every tool.
#pragma once
#include <cstdint>
#include <string>

#include "engine/game_counts.h"

enum : int {
    SAMPLE_TOOL_CARD = 27,         // the card animation every tool shows
    SAMPLE_TOOL_CARD_PICTURE = 30, // sprite2: 30 + id, one card for 41..43
    SAMPLE_TOOL_SHARED_CARD = 71,
    SAMPLE_TOOL_ICON = 94,         // sprite2: id + 94, the icon of a shop or menu entry
    SAMPLE_TOOL_LIT_ICON = 628,    // sprite2: id + 628, the same icon highlighted
    SAMPLE_TOOL_LISTED = 42,       // tools 0..41 are sold and listed; 42 and 43 never
    SAMPLE_TOOL_NAME_COLUMNS = 11, // a line of the 104-pixel text picture that ends unwrapped
};

struct SAMPLETOOL {
    const char* name;        // at most SAMPLE_TOOL_NAME_COLUMNS characters
    const char* description; // one sentence, wrapped into the text picture by the builder
};

extern const SAMPLETOOL kSampleTools[TOOL_KIND_COUNT];

// From the game's own tool table: the uses (0 acts once, 10 and above never run out) and the
// "Tools.dat" entries of the fan icon and the use animation.
uint32_t SampleToolUses(int tool);
int SampleToolFanIcon(int tool);
int SampleToolUseAnimation(int tool);

// The card picture of a tool in "sprite2.dat".
int SampleToolCard(int tool);
// The tool's whole text, "Name\N" and its description and uses in lines that fit the text
// picture.
std::string SampleToolText(int tool);
// Words of `text` in lines of at most `columns` characters, joined by "\N".
std::string WrapWords(const std::string& text, int columns);
