// The visits' tracks and the board's track of the month.
#include "players/visit_music.h"

#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "players/game_settings.h"

uint32_t BoardMusicTrack() {
    return 2 + g_Month % 2;
}

void PlayVisitMusic(uint32_t track) {
    PlayCDMusic(track, CD_REPEAT_FLAG);
}

void PlayBoardMusic() {
    PlayCDMusic(BoardMusicTrack(), CD_REPEAT_FLAG);
}
