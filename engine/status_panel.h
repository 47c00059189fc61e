// The status page of the board game: the four seats' portraits and name plates, lot counts by
// level, points, deposit and cash, read from a status source; any button closes it.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/popup_panel.h"

class STATUSSOURCE;

enum : int {
    STATUS_PANEL_PICTURE = 118, // of g_BitmapsPack
    STATUS_PANEL_LAYER = 36,
    STATUS_COLUMN_WIDTH = 160,
    STATUS_PORTRAIT_PICTURE = 433, // of g_Sprite2Pack: a portrait a character, seat by seat
    STATUS_PLATE_PICTURE = 304,    // + character id; a player out of the game:
    STATUS_OUT_PLATE_PICTURE = 311,
    STATUS_GLYPH_SET = 9,       // of g_FontsPack
    STATUS_DEBT_GLYPH_SET = 14, // negative cash
};

// The character's portrait in the seat's colours, as the status page and the statement show it.
inline uint32_t SeatPortraitPicture(uint32_t seat, uint32_t character) {
    return (uint32_t)STATUS_PORTRAIT_PICTURE + (uint32_t)CHARACTER_COUNT * seat + character;
}

class STATUSPANEL : public POPUPPANEL {
public:
    // The source is the caller's and outlives the panel; null shows every seat empty.
    explicit STATUSPANEL(STATUSSOURCE* source);

    // Builds the page and starts the rise; 0 when the page picture cannot be loaded.
    int Open(PLAYER* owner, CONTROLLER* controller) override;
    // 1 while a button is held.
    int Process() override;

private:
    void DrawColumn(int seat);
    void DrawSprite(uint32_t id, int x, int y);
    void DrawNumber(const char* format, int32_t value, int x, int y, int set);

    STATUSSOURCE* m_Source;
};
