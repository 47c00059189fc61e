// A player record's words checked by the rules their bounds do not state: the values each can
// take are those the player's own steps give it (its constructor, the figure's turns), so that a
// damaged record is refused before it indexes a table or comes back in the next save.
#include "players/player_record_words.h"

#include <cstring>

#include "engine/load_note.h"
#include "platform/little_endian.h"
#include "players/character_profiles.h"
#include "players/character_table.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/player_bits.h"
#include "players/player_record.h"

namespace {
enum : uint32_t {
    ANIM_WALKING = 0,
    ANIM_STANDING = 3,
    // The day that counts a player past the days in debt allowed takes it out of the game: a
    // player still in it has been counted that many days at most, so that the next day's count
    // leaves a step the check takes.
    BANKRUPTCY_IN_GAME_LAST = DEBT_DAYS_ALLOWED,
    KNOWN_FLAGS = PF_WAY_EVENT_DONE | PF_GREETED | PF_EXTRA_TURN_RUNNING | PF_IN_MINI_GAME |
                  PF_TURN_OVER | PF_IDLE_FIDGET | PF_AUTO_IDLE | PF_TOOL_USED | PF_ACTION_LOCKED |
                  PF_IN_SITE3 | PF_IN_SITE1 | PF_TRANSFORMED | PF_TURN_ACTIVE | PF_HAS_PLAYED |
                  PF_WEEKDAY_ACTION | PF_HUMAN | PF_OUT_OF_GAME,
};

// The mode, the facing's copy and the bankruptcy step of a player still in the game, which the
// bounds of the record's fields say nothing of.
int CheckFigureWords(const uint8_t* record, uint32_t seat, LOADNOTE* note) {
    const uint32_t mode = GetLE32(record + PLAYER_RECORD_AT_ANIM_MODE);
    if (mode != ANIM_WALKING && mode != ANIM_STANDING)
        return LoadRefuse(note, "player record of seat %u: animation mode %u, %u or %u expected",
                          seat, mode, (unsigned)ANIM_WALKING, (unsigned)ANIM_STANDING);
    // Every step that turns the figure sets the facing and its copy together.
    const uint32_t facing = GetLE32(record + PLAYER_RECORD_AT_FACING),
                   copy = GetLE32(record + PLAYER_RECORD_AT_FACING_COPY);
    if (copy != facing)
        return LoadRefuse(note, "player record of seat %u: facing copy %u, the facing %u expected",
                          seat, copy, facing);
    const uint32_t step = GetLE32(record + PLAYER_RECORD_AT_BANKRUPTCY);
    const bool inGame = !(GetLE32(record + PLAYER_RECORD_AT_FLAGS) & PF_OUT_OF_GAME);
    if (inGame && step > BANKRUPTCY_IN_GAME_LAST)
        return LoadRefuse(note,
                          "player record of seat %u: bankruptcy step %u of a player in the game, "
                          "0..%u expected (the next step takes it out)",
                          seat, step, (unsigned)BANKRUPTCY_IN_GAME_LAST);
    return 1;
}

// What the character's constructor sets and nothing changes later: the die, the portrait, the
// profile bytes, and the base mask of the allowed actions and the character's marks, which the
// player's leaving clears.
int CheckCharacterWords(const uint8_t* record, uint32_t seat, LOADNOTE* note) {
    const uint32_t character = GetLE32(record + PLAYER_RECORD_AT_CHARACTER);
    const CHARACTERINFO& info = g_Characters[character];
    const uint32_t faces = GetLE32(record + PLAYER_RECORD_AT_DIE_FACES);
    if (faces != info.dieFaces)
        return LoadRefuse(note,
                          "player record of seat %u: die faces %u, %u (character %u's die) "
                          "expected",
                          seat, faces, info.dieFaces, character);
    const uint32_t portrait = GetLE32(record + PLAYER_RECORD_AT_PORTRAIT);
    if (portrait != info.portraitBase + seat)
        return LoadRefuse(note,
                          "player record of seat %u: portrait %u, %u (character %u in seat %u) "
                          "expected",
                          seat, portrait, info.portraitBase + seat, character, seat);
    const uint32_t flags = GetLE32(record + PLAYER_RECORD_AT_FLAGS);
    if (flags & ~(uint32_t)KNOWN_FLAGS)
        return LoadRefuse(note,
                          "player record of seat %u: status flags 0x%x, bits of 0x%x expected",
                          seat, flags, (unsigned)KNOWN_FLAGS);
    const uint32_t mask = GetLE32(record + PLAYER_RECORD_AT_BASE_MASK);
    const uint32_t own = (flags & PF_OUT_OF_GAME) ? 0u : (uint32_t)ACTION_MASK | info.marks;
    if (mask != own)
        return LoadRefuse(note,
                          "player record of seat %u: base permission mask 0x%x, 0x%x (character "
                          "%u%s) expected",
                          seat, mask, own, character,
                          (flags & PF_OUT_OF_GAME) ? ", left the game" : "");
    int8_t profile[PLAYER_PROFILE_BYTES] = {};
    memcpy(profile, g_CharacterProfiles[character].bytes, sizeof g_CharacterProfiles[0].bytes);
    for (uint32_t i = 0; i < PLAYER_PROFILE_BYTES; ++i)
        if ((int8_t)record[PLAYER_RECORD_AT_PROFILE + i] != profile[i])
            return LoadRefuse(note,
                              "player record of seat %u: profile byte %u is %d, %d (character "
                              "%u's) expected",
                              seat, i, (int)(int8_t)record[PLAYER_RECORD_AT_PROFILE + i],
                              (int)profile[i], character);
    return 1;
}
} // namespace

int CheckPlayerRecordWords(const uint8_t* record, uint32_t seat, LOADNOTE* note) {
    return CheckFigureWords(record, seat, note) && CheckCharacterWords(record, seat, note);
}
