// Whole runs of a debugging game in which seat 0 is given one tool through the players view
// (F2, View, its line, Space, quantity 1) on its first turn and uses it from the turn menu: the
// card, the show and what it leaves are captured for a person; the dialog log, the recorded
// sound and the round end's save tell that the tool was used, its count dropped, its voice was
// heard and its effect stayed where it belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/files.h"
#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/builder_tool.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace {
const std::string kSampleSet = std::string(PELMUTTO_BUILD_DIR) + "/data";

enum : int {
    USER_CHARACTER = 0, // seat 0's character in a game seated by the shared script
    TOOL_VOICES = 2,    // the voice category a user speaks a tool's name in
    MOVED_VOICE = 54,   // category 0: what a carried or moved figure says
    ANY = -1,
};

// One tool's run: the lines after it was chosen in the use-tool menu (frames from the opening
// of the quantity dialog; the choice is made at 210), the captures, and what the round end's
// save holds: the tool effects of each seat and of the board.
struct TOOLRUN {
    int id;
    const char* name;
    std::vector<std::string> choice;
    std::vector<std::pair<int, const char*>> captures;
    int seatTools[SEAT_COUNT];
    int boardTools;
    bool heldByUser; // the players view lists it among seat 0's effects afterwards
    int movedSeat;   // the seat whose figure says the moved line, or ANY for none
};

// Button 1 on the chooser's first face, after its banner has dropped in.
const std::vector<std::string> kFirstFace = {"341 press Delete"};
// The board chooser's cursor two squares along the road ahead of the start square, then taken.
const std::vector<std::string> kTwoSquaresOn = {
    "320 press Right", "326 press Right", "332 press Right", "338 press Right",
    "344 press Down",  "350 press Down",  "376 press Delete"};

const TOOLRUN kRuns[] = {
    {4,
     "transform",
     kFirstFace,
     {{200, "card"}, {355, "show"}, {380, "target"}, {420, "after"}},
     {0, 1, 0, 0},
     0,
     false,
     ANY},
    {8,
     "guard",
     {},
     {{200, "card"}, {300, "show"}, {405, "companion"}},
     {1, 0, 0, 0},
     0,
     true,
     ANY},
    {24, "clones", {}, {{200, "card"}, {305, "show"}, {345, "clones"}}, {1, 0, 0, 0}, 0, true, ANY},
    {37,
     "transporter",
     kTwoSquaresOn,
     {{200, "card"}, {370, "square"}, {430, "transporter"}, {480, "after"}},
     {0, ANY, 0, 0},
     1,
     false,
     ANY},
    {13,
     "carry",
     kTwoSquaresOn,
     {{200, "card"}, {370, "square"}, {410, "show"}, {470, "after"}},
     {0, 0, 0, 0},
     0,
     false,
     0},
    {30,
     "places",
     kFirstFace,
     {{200, "card"}, {295, "chooser"}, {380, "show"}, {430, "after"}},
     {0, 0, 0, 0},
     0,
     false,
     ANY},
    {33,
     "fortunes",
     kFirstFace,
     {{200, "card"}, {295, "chooser"}, {380, "show"}, {430, "after"}, {520, "cash"}},
     {0, 0, 0, 0},
     0,
     false,
     ANY},
    {12,
     "gamble",
     {"341 press Delete"},
     {{200, "card"}, {320, "wheel"}, {355, "after"}},
     {1, 0, 0, 0},
     0,
     true,
     ANY},
    {38, "pose", {}, {{200, "card"}, {300, "show"}, {340, "after"}}, {1, 0, 0, 0}, 0, true, ANY},
};

std::string Line(int frame, const std::string& action) {
    return std::to_string(frame) + " " + action + "\n";
}

// The players view: seat 0's cash set to 5000 (so that an exchange of fortunes shows), then the
// tool's line (Home or End, then single steps) and its quantity 1.
std::string GiveTool(int id) {
    std::string s = "130 press F2\n"
                    "0 await SELECTPLAYER\n"
                    "5 press Return\n" // View
                    "0 await HUMANINFO\n"
                    "5 press Tab\n"
                    "9 press Tab\n"
                    "13 press Tab\n"
                    "17 press Tab\n"
                    "21 press Tab\n" // Money, its text selected
                    "25 text 5000\n"
                    "30 down Left Shift\n"
                    "31 press Tab\n" // back to the tool list
                    "35 up Left Shift\n";
    const bool fromTop = id < 21;
    s += Line(38, fromTop ? "press Home" : "press End");
    int frame = 42;
    for (int i = 0; i < (fromTop ? id : 41 - id); ++i, frame += 4)
        s += Line(frame, fromTop ? "press Down" : "press Up");
    s += Line(frame + 4, "press Space");
    return s + "0 await INPUTQTY\n"
               "5 press Tab\n"
               "9 press Tab\n"
               "13 text 1\n"
               "18 press Return\n"
               "26 press Return\n"  // OK of the player's dialog
               "34 press Escape\n"; // the players view's Exit
}

// The whole script: the debugging game, the tool given and used, the captures, the players
// view again some turns later (F2 held until the view opens, whatever plays), where seat 0 is
// handed to the computer (so that no window of its own holds the game), and the quit after a
// round end's save.
std::string Script(const TOOLRUN& run, const std::string& dir) {
    std::string s = DEBUG_SETUP_LINES SEAT_ZERO_GAME_LINES "30 press Delete\n"; // the opening line
    s += GiveTool(run.id);
    std::vector<std::pair<int, std::string>> lines = {
        {80, "press Right"},   // the turn menu's tool item
        {100, "press Delete"}, // the use-tool menu
        {210, "press Delete"}, // the only tool in it
    };
    for (const std::string& c : run.choice) {
        int frame = 0;
        char action[64] = {};
        if (sscanf(c.c_str(), "%d %63[^\n]", &frame, action) == 2) lines.push_back({frame, action});
    }
    for (const auto& [frame, name] : run.captures)
        lines.push_back({frame, "capture " + dir + "/" + run.name + "-" + name + ".png"});
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, action] : lines)
        s += Line(frame, action);
    s += "750 down F2\n"
         "0 await SELECTPLAYER\n"
         "1 up F2\n"
         "5 press Return\n"
         "0 await HUMANINFO\n"
         "10 down Left Shift\n"
         "11 press Tab\n" // the last control: "Computer AI"
         "15 up Left Shift\n"
         "18 press Space\n"
         "22 press Return\n"  // OK
         "30 press Escape\n"; // the players view's Exit
    return s + "2000 quit\n";
}

// The hashes of the sounds started, in order.
std::vector<uint32_t> PlayedHashes(const std::string& log) {
    std::vector<uint32_t> hashes;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string time, kind, buffer, value, value2, hash;
        fields >> time >> kind >> buffer >> value >> value2 >> hash;
        if (kind == "play" && !hash.empty())
            hashes.push_back((uint32_t)std::stoul(hash, nullptr, 16));
    }
    return hashes;
}

// The hash the recording gives the sample set's voice (character, category, sample).
uint32_t VoiceHash(const std::string& home, int character, int category, int sample) {
    PlatSetDirs(kSampleSet.c_str(), home.c_str());
    uint32_t hash = 0;
    PACKFILE* voices = PackOpen("voice.dat");
    PACKFILE* group = voices ? PackOpenMember(voices, character) : nullptr;
    RESPACK bank;
    if (group && bank.Attach(PackOpenMember(group, category), 307200, 0)) {
        uint8_t* entry = bank.Get(sample);
        WAVEIMAGE wave = {};
        if (entry && ParseWaveImage(entry, bank.GetSize(sample), &wave) == WAVE_PARSE_OK)
            hash = PlatAudioHash(wave.samples, wave.length);
        MemFree(entry);
    }
    if (group) PackClose(group);
    if (voices) PackClose(voices);
    return hash;
}

// The line of the log starting with `start` from `from` on, or "".
std::string LogLine(const std::string& log, const std::string& start, size_t from = 0) {
    for (size_t at = log.find(start, from); at != std::string::npos; at = log.find(start, at + 1))
        if (at == 0 || log[at - 1] == '\n') return log.substr(at, log.find('\n', at) - at);
    return "";
}

// What save-info tells of a seat: its character, cash and tool effects; of the board its tools.
struct SAVEDSEAT {
    int character = -1, tools = -1;
    double cash = 0;
};
struct SAVEDGAME {
    bool checked = false;
    SAVEDSEAT seats[SEAT_COUNT];
    int boardTools = -1;
};
SAVEDGAME ReadSave(const std::string& home, const std::string& path) {
    SAVEDGAME g;
    BUILDERRUN info =
        RunBuilderTool(home + "/builder", "save-info '" + path + "' '" + kSampleSet + "'");
    std::istringstream lines(info.out);
    for (std::string line; std::getline(lines, line);) {
        unsigned seat = 0;
        int character = 0, tools = 0, lots = 0, board = 0;
        double cash = 0;
        if (sscanf(line.c_str(),
                   "seat %u: character %d, control %*d, figure at (%*g, %*g), cash %lf, %d lots, "
                   "%d tools",
                   &seat, &character, &cash, &lots, &tools) == 5 &&
            seat < SEAT_COUNT)
            g.seats[seat] = {character, tools, cash};
        if (sscanf(line.c_str(), "board block: %d tools", &board) == 1) g.boardTools = board;
        if (line == "every check passed") g.checked = true;
    }
    return g;
}

void PrintTo(const TOOLRUN& run, std::ostream* out) {
    *out << "tool " << run.id;
}

class ToolUseProgram : public testing::TestWithParam<TOOLRUN> {};

TEST_P(ToolUseProgram, UsedFromTheTurnMenu) {
    const TOOLRUN& run = GetParam();
    std::string home = MakeTestDir(std::string("ToolUseProgram.") + run.name);
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_SEED", "5");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "20000");
    program.SetEnv("PELMUTTO_DIALOG_LOG", home + "/dialogs.log");
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/audio.log");
    program.SetScript(Script(run, home));
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;

    // Given, then gone from the bag; a held effect of seat 0 where it stays on its user.
    const std::string log = ReadFile(home + "/dialogs.log");
    const std::string given = "Tool " + std::to_string(run.id) + ", Qty ";
    EXPECT_NE(LogLine(log, "close INPUTQTY result 1 | 1004 edit \"1\""), "") << log;
    EXPECT_NE(LogLine(log, "close HUMANINFO result 1").find("|" + given + "1|"), std::string::npos)
        << log;
    size_t second = log.find("open HUMANINFO", log.find("open HUMANINFO") + 1);
    ASSERT_NE(second, std::string::npos) << "the players view never opened again\n" << log;
    const std::string after = LogLine(log, "open HUMANINFO", second);
    EXPECT_NE(after.find("|" + given + "0|"), std::string::npos) << after;
    // An exchange of fortunes leaves seat 0 the target's thousand.
    const int cash = run.id == 33 ? 1000 : 5000;
    EXPECT_NE(after.find("1004 edit \"" + std::to_string(cash) + "\""), std::string::npos) << after;
    const std::string held = "[Tool " + std::to_string(run.id) + ", RR = ";
    EXPECT_EQ(after.find(held) != std::string::npos, run.heldByUser) << after;

    // The user's voice named the tool; a moved figure said its line.
    std::vector<uint32_t> played = PlayedHashes(ReadFile(home + "/audio.log"));
    auto heard = [&](uint32_t hash) {
        return hash && std::find(played.begin(), played.end(), hash) != played.end();
    };
    EXPECT_TRUE(heard(VoiceHash(home, USER_CHARACTER, TOOL_VOICES, run.id))) << "the tool's voice";

    // The first round end's save, the autosave ring's first file: seat 0 has not played since.
    SAVEDGAME saved = ReadSave(home, home + "/Databaseaeb8.dat");
    ASSERT_TRUE(saved.checked) << "no round end's save that loads";
    EXPECT_EQ(saved.seats[0].cash, (double)cash);
    if (run.id == 33) {
        EXPECT_GT(saved.seats[1].cash, 3000.0) << "the target's five thousand, less its turn";
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (run.seatTools[seat] != ANY) {
            EXPECT_EQ(saved.seats[seat].tools, run.seatTools[seat]) << "seat " << seat;
        }
    }
    EXPECT_EQ(saved.boardTools, run.boardTools);
    if (run.movedSeat != ANY) {
        const int character = saved.seats[run.movedSeat].character;
        EXPECT_TRUE(heard(VoiceHash(home, character, 0, MOVED_VOICE))) << "seat " << run.movedSeat;
    }

    // The captures are there and each shows something else.
    std::vector<PNGIMAGE> shots(run.captures.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string file = home + "/" + run.name + "-" + run.captures[i].second + ".png";
        ASSERT_TRUE(ReadPng8(file, &shots[i])) << file;
        if (i) {
            EXPECT_NE(shots[i].pixels, shots[i - 1].pixels) << run.captures[i].second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachTool, ToolUseProgram, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<TOOLRUN>& info) {
                             return std::string(info.param.name) + std::to_string(info.param.id);
                         });
} // namespace
