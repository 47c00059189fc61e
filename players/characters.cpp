// The character classes' construction in its seven steps, their profiles and monthly gifts, and
// the factory that makes them by character id.
#include "players/characters.h"

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/random.h"
#include "players/character_frames.h"
#include "players/character_profiles.h"
#include "players/tool_tables.h"

namespace {
// Bounds the random draws, repeats included, so that a list with too few distinct usable kinds
// cannot keep the constructor looping.
enum : int { START_DRAW_LIMIT = 10000 };
}

// The id indexes the tables unchecked, so it must be below CHARACTER_COUNT; the derived classes
// pass fixed ids. LoadProfile is virtual, but during construction the call reaches this class's
// version, even if a derived class overrides it.
CHARACTERPLAYER::CHARACTERPLAYER(uint32_t character, uint32_t controlType, uint32_t seat)
    : PLAYER(controlType, seat), m_Character(character) {
    const CHARACTERINFO& info = g_Characters[character];
    LoadProfile();
    FillCharacterFrames(character, m_FrameIds);
    LoadPortrait(character);
    // The one amount is paid twice, as cash and as deposit: Tobik's 2000 makes 4000 in all.
    SetCash(info.startingMoney, info.startingMoney);
    AddMarks(info.marks);
    SetDieFaces(info.dieFaces);
    if (!g_DebugMode) GiveStartingTools();
}

// Each player gets its own copy because the computer's decisions change attitudes and preferences
// during play, while the profile table must stay as it is.
void CHARACTERPLAYER::LoadProfile() {
    const CHARPROFILE& p = g_CharacterProfiles[m_Character];
    // The copy below is sized by the profile's bytes, so clearing first leaves any remaining bytes
    // at zero.
    memset(m_ProfileBytes, 0, sizeof m_ProfileBytes);
    memcpy(m_ProfileBytes, p.bytes, sizeof p.bytes);
    memcpy(m_Attitudes, p.attitudes, sizeof m_Attitudes);
    memcpy(m_Parameters, p.params, sizeof m_Parameters);
    memcpy(m_ToolPreferences, p.toolPrefs, sizeof m_ToolPreferences);
}

void CHARACTERPLAYER::GiveStartingTools() {
    const CHARACTERINFO& info = g_Characters[m_Character];
    if (info.startingTools == START_TOOLS_ALL) {
        for (uint32_t& count : m_ToolCounts)
            count = 1;
        return;
    }
    if (info.startingTools != START_TOOLS_DRAWN) return;
    // Distinct kinds drawn from the list, one of each; a kind drawn again is skipped.
    uint32_t given = 0;
    // Only a newly given kind raises the first count; a repeated kind uses up a draw and nothing
    // else.
    for (int draws = 0; given < START_TOOL_DRAWS; ++draws) {
        // Giving up keeps the tools already given and leaves the player usable.
        if (draws == START_DRAW_LIMIT) {
            fprintf(stderr, "Starting tools: %u of %u given\n", given, (uint32_t)START_TOOL_DRAWS);
            return;
        }
        uint32_t tool = g_StartToolKinds[Random(START_TOOL_KIND_COUNT)];
        if (tool < CARRIED_TOOL_KINDS && m_ToolCounts[tool] == 0) {
            m_ToolCounts[tool] = 1;
            ++given;
        }
    }
}

void CHARACTERPLAYER::MonthlyGift() {
    PLAYER::MonthlyGift();
    const CHARACTERINFO& info = g_Characters[m_Character];
    // Entries past giftCount are zero, which is also a valid tool id, so the count must stop the
    // loop: Kelvar gets one tool 36 and no tool 0.
    for (uint32_t i = 0; i < info.giftCount && i < 2; ++i)
        if (info.giftTools[i] < CARRIED_TOOL_KINDS) ++m_ToolCounts[info.giftTools[i]];
}

// Returns an object made with new, or null for an id above 6, which the caller must check.
PLAYER* CreatePlayer(uint32_t character, uint32_t controlType, uint32_t seat) {
    switch (character) {
    case 0: return new PLAYER_PELMUTTO(controlType, seat);
    case 1: return new PLAYER_KELVAR(controlType, seat);
    case 2: return new PLAYER_PIRALI(controlType, seat);
    case 3: return new PLAYER_MARVELA(controlType, seat);
    case 4: return new PLAYER_TOBIK(controlType, seat);
    case 5: return new PLAYER_BROM(controlType, seat);
    case 6: return new PLAYER_YELLOWPELMUTTO(controlType, seat);
    default: return nullptr;
    }
}
