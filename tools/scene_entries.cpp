// The entries the game's scenes read, by pack, and the few that none reads.
#include "tools/scene_entries.h"

#include <cstring>

#include "game/result_looks.h"
#include "rules/tool_kinds.h"
#include "rules/tool_obj.h"
#include "tools/sample_records_pictures.h"
#include "tools/sample_winner.h"

namespace {
const SCENEENTRIES kRows[] = {
    // The other-player chooser of a tool.
    {"interface.dat", 15, 15, "the player chooser's banner"},
    {"interface.dat", 16, 16, "the player chooser's and the mini-game picker's confirmation"},
    {"interface.dat", 17, 17, "the player chooser's and the mini-game picker's cursor"},
    {"sprite2.dat", 304, 310, "the player chooser's name plates"},
    {"sprite2.dat", 311, 317, "the player chooser's name plates of players not to be chosen"},
    {"sprite2.dat", 705, 708, "the player chooser's seat badges"},
    // The panels' openings (the overview map's and the use-tool panel's, by seat), the
    // message windows of the seven characters.
    {"interface.dat", 2, 2, "a panel opening for seat 0"},
    {"interface.dat", 62, 64, "a panel opening for seats 1 to 3"},
    {"interface.dat", 7, 13, "a character's message window"},
    // The tool card's frame in the shop and the use-tool panel.
    {"Tools.dat", 27, 27, "the tool card's frame"},
    // Shows on the board: a transformation that works, a companion's strike and its leave.
    {"Tools.dat", 89, 89, "a transformation's show"},
    {"Tools.dat", 91, 91, "a companion's strike"},
    {"Tools.dat", 181, 181, "a companion taking its leave"},
    // The mini-game picker's overlay of the eight games.
    {"bitmaps.dat", 62, 62, "the mini-game picker's overlay"},
    // The challenge: each game's title, the results board's heading and labels, the question
    // and its options.
    {"bitmaps.dat", 126, 133, "a challenge game's title"},
    {"sprite2.dat", 626, 627, "the challenge board's heading and label"},
    {"sprite2.dat", 703, 703, "the challenge board's label"},
    {"sprite2.dat", 709, 726, "the challenge's options"},
    {"interface.dat", 65, 65, "the challenge's question"},
    // The badges of lasting events down the screen's edges.
    {"sprite2.dat", 328, 343, "a lasting event's badge"},
    // A won game's record, in the winner's screen and in the records: the level icons, the
    // labels, the printer and the characters' large pictures beside it.
    {"sprite2.dat", RECORD_LEVEL_ICON_FIRST, RECORD_LEVEL_ICON_LAST, "a record's level icon"},
    {"sprite2.dat", RESULT_ASSETS_LABEL, RESULT_ASSETS_LABEL, "a record's assets label"},
    {"sprite2.dat", RESULT_DAYS_LABEL, RESULT_DAYS_LABEL, "a record's days label"},
    {"sprite2.dat", RESULT_PRINTER_PICTURE, RESULT_PRINTER_PICTURE, "the print offer's printer"},
    {"bitmaps.dat", 88, 115, "a character's large picture by the printer"},
    // The winner's screen: its background, curtain, banner, confetti and ribbons, the ranks and
    // the name boxes.
    {"bitmaps.dat", WINNER_BACKGROUND, WINNER_BACKGROUND, "the winner's background"},
    {"interface.dat", WINNER_FIRST_ANIMATION, WINNER_LAST_ANIMATION, "the winner's screen"},
    {"sprite2.dat", WINNER_RANK_FIRST, WINNER_RANK_LAST, "the winner's rank"},
    {"sprite2.dat", WINNER_NAME_BOX, WINNER_NAME_BOX_LAST, "the winner's name box"},
    // The records: the backdrop, the rows with their faces, the frame, the cursor, the options
    // and the panel behind a record's figures.
    {"bitmaps.dat", 54, 54, "the records' backdrop"},
    {"sprite2.dat", RECORD_LIST_ROW_PICTURE, RECORD_OPTION_LAST,
     "the records' rows, frame, cursor and options"},
    {"sprite2.dat", 491, 497, "a face in a record's row"},
    {"interface.dat", RESULT_DETAIL_ANIMATION, RESULT_DETAIL_ANIMATION + 3,
     "the panel behind a record's figures"},
};

// Ids the builder fills that no code names (each row says where they lie among the named ones),
// and pictures of which only the palette is used.
const SCENEENTRIES kNeverShown[] = {
    {"sprite2.dat", 3, 29, "between the roll marker and the tool cards"},
    {"sprite2.dat", 229, 234, "after the turn menu's buttons"},
    {"sprite2.dat", 318, 318, "after the name plates"},
    {"sprite2.dat", 346, 347, "after the map-select markers"},
    {"sprite2.dat", 359, 361, "after the positions"},
    {"sprite2.dat", 387, 388, "after the panel"},
    {"sprite2.dat", 395, 399, "before the portraits"},
    {"sprite2.dat", 503, 506, "after the seat tags"},
    {"sprite2.dat", 534, 535, "after the prompt options"},
    {"sprite2.dat", 563, 563, "among the shop's marks"},
    {"sprite2.dat", 699, 702, "after the debt warning"},
    {"bitmaps.dat", 1, 4, "before the event window"},
    {"bitmaps.dat", 6, 6, "before the system panel"},
    {"bitmaps.dat", 21, 22, "after the use-tool panel"},
    {"bitmaps.dat", 55, 61, "after the backdrop of the records"},
    {"bitmaps.dat", 120, 120, "after the asset-ranking panel"},
    {"bitmaps.dat", 121, 121, "only its palette is used"},
    {"bitmaps.dat", 122, 122, "before the winner's backdrop"},
    {"bitmaps.dat", 135, 135, "after the tool shop's panel"},
    {"bitmaps.dat", 172, 172, "only its palette is used"},
    {"interface.dat", 0, 1, "before the panel opening"},
    {"interface.dat", 22, 22, "after the menu panels"},
    {"anime.dat", 36, 39, "between character 0's small row and the next rows"},
    {"Tools.dat", 42, 42, "before the shop's decorations"},
    {"Tools.dat", 149, 180, "between tool 35's use and its companion's leave"},
    {"Tools.dat", 182, 205, "before the fan icons"},
    {"Tools.dat", 228, 228, "after the fan icons"},
    {"Tools.dat", 265, 265, "between tool 39's use and the lot mark"},
    {"Tools.dat", 268, 268, "after tool 33's use"},
    {"Tools.dat", 270, 271, "between the fan icons"},
};
} // namespace

const char* EntryNeverShown(const char* pack, int id) {
    for (const SCENEENTRIES& row : kNeverShown)
        if (!strcmp(row.pack, pack) && id >= row.first && id <= row.last) return row.what;
    return nullptr;
}

std::vector<SCENEENTRIES> SceneEntries() {
    std::vector<SCENEENTRIES> rows(std::begin(kRows), std::end(kRows));
    // A tool held as an effect stands in the fan beside the portrait (tool 0 acts at once).
    for (int32_t id = 1; id < TOOL_KIND_COUNT; ++id) {
        const int fan = GetToolRow(id).fanIcon;
        if (fan > 0) rows.push_back({"Tools.dat", fan, fan, "a tool's badge in the fan"});
    }
    return rows;
}
