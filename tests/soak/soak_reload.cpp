// The soak's reload check.
#include "tests/soak/soak_reload.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "board/board_map.h"
#include "board/board_squares.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "game/save_game.h"
#include "platform/files.h"
#include "players/game_settings.h"
#include "players/save_file.h"
#include "tests/soak/save_fields.h"
#include "tests/soak/soak_options.h"
#include "tests/soak/soak_run.h"

SOAKRELOAD g_SoakReload;

namespace {
std::vector<uint8_t> ReadSlot(uint32_t slot) {
    char name[SAVE_SLOT_NAME_SIZE];
    SaveSlotFileName(slot, name, sizeof name);
    std::vector<uint8_t> bytes;
    FILE* f = PlatOpenRead(name);
    if (!f) return bytes;
    for (int c; (c = fgetc(f)) != EOF;)
        bytes.push_back((uint8_t)c);
    fclose(f);
    return bytes;
}

// The board now loaded: the size and square table of the map every save of this game names.
int LoadedBoard(uint32_t, BOARDSQUARES* out) {
    return g_Map && GetBoardSquares(*g_Map, out);
}

// The file checked by the game's own reader, the body unscrambled; fails the soak when the
// reader refuses it.
void Check(const std::vector<uint8_t>& bytes, const char* which, SAVEFILE* out) {
    uint8_t* copy = (uint8_t*)MemAlloc(bytes.size() ? bytes.size() : 1);
    if (!copy) SoakFail("reload", "no memory for the saved file");
    if (!bytes.empty()) memcpy(copy, bytes.data(), bytes.size());
    LOADNOTE note = {};
    if (!CheckSaveBytes(copy, (uint32_t)bytes.size(), LoadedBoard, out, &note))
        SoakFail("reload", std::string(which) + " is refused by the reader: " + note.text);
}

// Every file the game wrote passes the load check the play scene puts a load request through
// (the map file its save names included), whether it is picked for a reload or not: a real save
// the load refuses fails the soak.
void CheckWritten(const std::vector<uint32_t>& slots) {
    for (uint32_t slot : slots) {
        LOADNOTE note = {};
        if (!SavedGameLoads(slot, &note))
            SoakFail("reload", "the file of slot " + std::to_string(slot) +
                                   " is refused by the game's load check: " + note.text);
    }
}

std::string Hex(uint32_t value) {
    char text[16];
    snprintf(text, sizeof text, "0x%x", (unsigned)value);
    return text;
}
} // namespace

void SOAKRELOAD::Start(const SOAKOPTIONS& options) {
    m_State = 0x9E3779B97F4A7C15ull ^ options.seed;
    m_Seed = options.seed;
    m_ReloadAt = options.reloadAt;
    m_Every = m_ReloadAt ? 0 : options.reloadEvery;
    m_ReseedAt = options.reseedAt;
    m_RoundEnds = 0;
    m_RoundEnded = m_Loaded = m_Pending = false;
    m_Kept.clear();
}

void SOAKRELOAD::BeforeRoundStarts() {
    if (m_Loaded) {
        // The play scene's entry after the harness's load: its board is built, no turn runs yet.
        m_Loaded = false;
        if (m_LoadedRound == m_ReseedAt) Reseed();
        return;
    }
    // A new game's entry has saved nothing.
    if (SavedSlots().empty()) return;
    ++m_RoundEnds;
    m_RoundEnded = true;
    if (m_RoundEnds == m_ReseedAt && m_RoundEnds != m_ReloadAt) Reseed();
}

// The same value in the game reloaded and the one not: the seed's, and the round end's.
void SOAKRELOAD::Reseed() {
    SeedRandom(m_Seed * 2654435761u + m_RoundEnds);
}

// Its own numbers, so that the game's draws are the same whether a round end is picked or not.
uint32_t SOAKRELOAD::Next() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 7;
    m_State ^= m_State << 17;
    return (uint32_t)(m_State >> 32);
}

void SOAKRELOAD::AfterFrame() {
    const std::vector<uint32_t> saved = SavedSlots();
    ClearSavedSlots();
    CheckWritten(saved);
    if (m_Pending && !(g_GeneralFlag & GENFLAG_LOAD))
        SoakFail("reload",
                 "the play scene dropped the request to load slot " + std::to_string(m_Slot));
    const bool roundEnded = m_RoundEnded;
    m_RoundEnded = false;
    if (m_Pending || (!m_Every && !(roundEnded && m_RoundEnds == m_ReloadAt))) return;
    for (uint32_t slot : saved) {
        if (slot < SAVE_SLOT_RING || (m_Every && Next() % m_Every)) continue;
        m_Kept = ReadSlot(slot);
        if (m_Kept.empty())
            SoakFail("reload", "the ring file of slot " + std::to_string(slot) +
                                   " the round end wrote cannot be read");
        m_Slot = slot;
        m_Pending = true;
        // The play scene's load request, as the system menu and event 33 make it.
        g_GeneralData = slot;
        g_GeneralFlag |= GENFLAG_LOAD;
        return;
    }
}

void SOAKRELOAD::AfterGame() {
    CheckWritten(SavedSlots());
    ClearSavedSlots();
}

void SOAKRELOAD::AfterLoad() {
    if (!m_Pending) return;
    m_Pending = false;
    m_Loaded = true;
    m_LoadedRound = m_RoundEnds;
    uint32_t size = 0;
    uint8_t* again = BuildGameSaveFile(&size);
    if (!again)
        SoakFail("reload", "the ring file of slot " + std::to_string(m_Slot) +
                               " did not load, or the loaded game cannot be saved");
    std::vector<uint8_t> bytes(again, again + size);
    MemFree(again);
    ++m_Reloads;
    SAVEFILE kept, saved;
    Check(m_Kept, "the kept ring file", &kept);
    Check(bytes, "the file saved after the load", &saved);
    const std::vector<uint8_t> a = ComparableSaveBytes(kept), b = ComparableSaveBytes(saved);
    uint32_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    std::string what;
    if (at < a.size() || at < b.size())
        what =
            "saved again after loading slot " + std::to_string(m_Slot) + ", the file (" +
            std::to_string(b.size()) + " bytes, the kept one " + std::to_string(a.size()) +
            ") first differs at offset " + Hex(at) + ": " +
            SaveFieldAt(at < a.size() ? kept : saved, at) +
            (at < a.size() && at < b.size() ? " (kept " + Hex(a[at]) + ", now " + Hex(b[at]) + ")"
                                            : std::string());
    FreeSaveFile(&kept);
    FreeSaveFile(&saved);
    if (!what.empty()) SoakFail("reload", what);
}
