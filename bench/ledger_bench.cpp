// Speed of the money rules on the sample town and of the money audit: the rent of the longest
// chain of lots the town has, owned by one player (a frame is 30 ms), and the pace of the
// ledger soak's turns (four human players answering their windows) with the audit listening and
// without it.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/bench_screen.h"
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/pack_file.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "tests/players/money_audit.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_driver.h"

namespace ledger_bench {
const char* const kHome = "/tmp/pelmutto-bench-ledger";

// The squares of the longest chain of lots on the board: connected lot squares, road excluded.
std::vector<std::pair<uint32_t, uint32_t>> LongestChain(BOARDMAP* board) {
    uint32_t w = 0, h = 0;
    board->GetSize(&w, &h);
    auto isLot = [&](uint32_t x, uint32_t y) {
        return x < w && y < h && board->GetLot(x, y) && board->GetLandPrice(x, y) > 0 &&
               !board->GetOpenSquare(x, y, 0);
    };
    std::vector<char> seen(w * h, 0);
    std::vector<std::pair<uint32_t, uint32_t>> best;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            if (seen[y * w + x] || !isLot(x, y)) continue;
            std::vector<std::pair<uint32_t, uint32_t>> chain = {{x, y}};
            seen[y * w + x] = 1;
            for (size_t i = 0; i < chain.size(); ++i) {
                const auto [cx, cy] = chain[i];
                const std::pair<uint32_t, uint32_t> next[4] = {
                    {cx, cy - 1}, {cx, cy + 1}, {cx - 1, cy}, {cx + 1, cy}};
                for (const auto& [nx, ny] : next)
                    if (isLot(nx, ny) && !seen[ny * w + nx]) {
                        seen[ny * w + nx] = 1;
                        chain.push_back({nx, ny});
                    }
            }
            if (chain.size() > best.size()) best = chain;
        }
    return best;
}

void OpenPack(RESPACK** pack, const char* name, uint32_t size) {
    *pack = new RESPACK();
    (*pack)->Open(name, size, 0);
}

// What a turn shows and plays: the packs, fonts, texts and sounds of the sample set.
struct TURNSTAGE {
    PACKFILE* strings = nullptr;

    TURNSTAGE() {
        OpenBenchScreen(std::string(PELMUTTO_BUILD_DIR) + "/data", kHome);
        const std::pair<RESPACK**, const char*> packs[] = {
            {&g_ToolsPack, "Tools.dat"},         {&g_Sprite1Pack, "sprite1.dat"},
            {&g_Sprite2Pack, "sprite2.dat"},     {&g_FontsPack, "fonts.dat"},
            {&g_AnimePack, "anime.dat"},         {&g_BitmapsPack, "bitmaps.dat"},
            {&g_InterfacePack, "interface.dat"}, {&g_EventsPack, "Events.dat"},
            {&g_BuildingPack, "Building.dat"}};
        for (const auto& [pack, name] : packs)
            OpenPack(pack, name, 1 << 22);
        LoadFonts();
        strings = PackOpen("strings.dat");
        for (int i = 0; i < 9; ++i) {
            g_StringBanks[i] = new RESPACK();
            g_StringBanks[i]->Attach(PackOpenMember(strings, i), 65536, RESPACK_FLAG_NO_SCAN);
        }
        g_StringBanks[9] = g_StringBanks[3];
        g_Sound = new SOUNDOBJ();
        g_Sound->Init();
        g_Sound->OpenBank("sfx.dat", 409600);
        OpenVoiceBanks("voice.dat");
        g_VoiceChannel = g_Sound->AllocChannel();
        TimerStart();
    }
};

TURNSTAGE& Stage() {
    static TURNSTAGE* s = new TURNSTAGE();
    return *s;
}

void BM_RentOfTheTownsLongestChain(benchmark::State& state) {
    Stage();
    BOARDMAP* board = LoadSampleMap(0);
    g_Map = board;
    g_Inflation = 1.0f;
    const auto chain = LongestChain(board);
    PLAYER* owner = CreatePlayer(4, CONTROL_COMPUTER, 0);
    for (const auto& [x, y] : chain) {
        LOTSTATE* lot = board->GetLot(x, y);
        lot->owner = owner;
        lot->level = (x + y) % 5;
        owner->AddOwnedLot(x, y, lot->level ? 1 : 0, lot->level, 0);
    }
    uint32_t length = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(owner->ComputeRent(chain[0].first, chain[0].second, &length));
    state.counters["chain"] = length;
    delete owner;
    delete board;
    g_Map = nullptr;
}
BENCHMARK(BM_RentOfTheTownsLongestChain)->Unit(benchmark::kMicrosecond);

// The answers of the ledger soak, shortened: yes or no, build, sell or cancel, the cards.
void ScriptAnswers(TURNDRIVER& driver) {
    const PADSCRIPT yes = AnswerQuestion(0, 0), no = AnswerQuestion(PAD_RIGHT, 1);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        ANSWERPOLICY& a = driver.pads[seat].answers;
        a.Set(TURN_BUY_LOT, {yes, seat % 2 ? no : yes});
        a.Set(TURN_OWN_LOT, {AnswerQuestion(PAD_LEFT, 2), AnswerQuestion(PAD_RIGHT, 1 + seat % 2)});
        a.Set(TURN_EVENT, {AnswerPick(PAD_LEFT, seat % 3)});
        driver.pads[seat].SetAnswering(true);
    }
}

// One game of 40 turns on the sample town from one seed, the audit listening or not.
void BM_LedgerSoakTurns(benchmark::State& state) {
    Stage();
    const bool audited = state.range(0) != 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetGameSettings();
        SetLiveCalendar({3, 10, 2001, 6, 0});
        g_GeneralFlag &= ~(uint32_t)GENFLAG_NORMAL_SPEED;
        g_FrameDeadline = g_Tick;
        SeedRandom(20261215);
        BOARDMAP* board = LoadSampleMap(0);
        g_Map = board;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            SeatOnStartSquare(board, seat, seat, CONTROL_HUMAN);
        TURNDRIVER* driver = new TURNDRIVER();
        ScriptAnswers(*driver);
        MONEYAUDIT* audit = audited ? new MONEYAUDIT() : nullptr;
        state.ResumeTiming();
        driver->Begin();
        for (int n = 0; n < 40 * 900 && driver->TurnsStarted() < 40; ++n, ++frames) {
            driver->Frame();
            if (audit) audit->Checkpoint();
        }
        driver->End();
        state.PauseTiming();
        delete audit;
        delete driver;
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        delete board;
        g_Map = nullptr;
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter((double)frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LedgerSoakTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace ledger_bench
