// The results screen of every mini-game: the jigsaw laid over the last picture of play, a row
// per seat sliding in with its character, prize and bonus, the rows moving into the order of
// the totals, the winner's voice, and the wait for a button.
#include "minigames/minigame_results.h"

#include "engine/cd_music.h"
#include "engine/glyph_text.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/record_looks.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "minigames/minigame.h"
#include "minigames/minigame_pictures.h"
#include "minigames/tile_order.h"
#include "players/player.h"

// Runs the results screen as a small step machine inside one state: entering resets the shared
// globals, then each update runs the step named by m_ResultStep, which sets the next number when
// its work is finished. The jigsaw builds up in the background picture, the row pictures get their
// faces and numbers before they move, and the ranking made there decides where they glide to.
// Later steps rely on the order, heights and pictures that earlier ones left in the globals.
int32_t g_ResultPieceCount = 0;
uint8_t* g_ResultPieceOrder = nullptr;
PICTURE* g_ResultRowPictures[SEAT_COUNT] = {};
// Seat by place, best first. The row pictures and heights go by seat instead, so a place is looked
// up here before either is read.
int8_t g_ResultOrder[SEAT_COUNT] = {0, 1, 2, 3};
int16_t g_ResultSlide = 0;
int16_t g_ResultRowY[SEAT_COUNT] = {};

namespace {
enum : int32_t {
    ENTRY_FONT_DIGITS = 560,
    SPRITE2_POOL = 0x8000,
    FACE_X = 17,
    FACE_Y = 14,
    PRIZE_X = 183,
    BONUS_X = 436,
    NUMBER_Y = 3,
    SLIDE_STEP = 32,
    SLIDE_END = 640,
    RANK_STEP = 11,
    CD_RESULTS = 11,
    VOICE_WINNER = 17,
};

// The value's last six digits (a negative shows 0) from (x, y) of the picture, each digit's
// glyph drawn whole and the next one at its right edge.
void DrawSixDigits(PICTURE* into, int32_t x, int32_t y, int32_t value) {
    // digits[0] takes place 5, so leading zeros are kept: 300 becomes 000300, while 1234567 loses
    // its first digit and shows 234567.
    uint8_t digits[6];
    for (int i = 0; i < 6; ++i)
        digits[i] = (uint8_t)MiniGameDigit(value, 5 - i);
    DrawGlyphCodes(into, digits, 6, ENTRY_FONT_DIGITS, x, y, nullptr);
}

void FreeRowPictures() {
    // Nulling each pointer lets the last step of OnResults and its exit phase both call this
    // without freeing a picture twice.
    for (PICTURE*& row : g_ResultRowPictures) {
        FreePicture(row);
        row = nullptr;
    }
}

// The row of seat 0 gives every row's size, as the slide draws them.
void DrawRow(uint32_t seat, int32_t x, int32_t y, PICTURE* into) {
    PICTURE* row = g_ResultRowPictures[seat];
    PICTURE* size = g_ResultRowPictures[0] ? g_ResultRowPictures[0] : row;
    if (!row || !into) return;
    BLITRECT rect = {0, 0, (int16_t)x, (int16_t)y, size->width, size->height};
    BlitPicture(row, into, &rect);
}
} // namespace

void FreeResultScreen() {
    MemFree(g_ResultPieceOrder);
    g_ResultPieceOrder = nullptr;
    FreeRowPictures();
}

void ResultPiecePosition(int32_t piece, int32_t* x, int32_t* y) {
    bool inside = piece >= 0 && piece < RESULT_PIECES;
    *x = inside ? kResultPieceAt[piece][0] : 0;
    *y = inside ? kResultPieceAt[piece][1] : 0;
}

// Swaps neighbours until a pass makes no swap. The order has to come in as 0, 1, 2, 3 for ties to
// fall in seat order. Totals {100, 300, 300, 50} lead to 1, 0, 2, 3 and then 1, 2, 0, 3; the
// second pass changes nothing.
void RankResultRows(const int32_t totals[SEAT_COUNT], int8_t order[SEAT_COUNT]) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i < 3; ++i) {
            if (totals[order[i]] >= totals[order[i + 1]]) continue;
            int8_t first = order[i];
            order[i] = order[i + 1];
            order[i + 1] = first;
            swapped = true;
        }
    }
}

uint32_t MINIGAME::OnResults(STATEMACHINE* machine) {
    uint32_t phase = MachinePhase(machine);
    if (phase == SM_PHASE_EXIT || phase == 3) {
        FreeResultScreen();
        return 1;
    }
    if (phase == SM_PHASE_ENTER) {
        m_ResultStep = 0;
        g_ResultPieceCount = 0;
        // An order left from an earlier run is released first. If the allocation fails,
        // ResultPieceStep lays the pieces in plain number order.
        MemFree(g_ResultPieceOrder);
        g_ResultPieceOrder = (uint8_t*)MemAlloc(RESULT_PIECES);
        if (g_ResultPieceOrder)
            BuildTileOrder(g_ResultPieceOrder, RESULT_PIECE_COLUMNS, RESULT_PIECE_ROWS, Random(6));
        m_DrawMode = MG_DRAW_BACKGROUND;
        FreeRowPictures();
        for (int8_t seat = 0; seat < SEAT_COUNT; ++seat)
            g_ResultOrder[seat] = seat;
        PlayCDMusic(CD_RESULTS, 0);
        return 1;
    }
    if (phase != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    switch (m_ResultStep) {
    case 0: ResultPieceStep(); break;
    case 1: ResultRowsStep(); break;
    case 2: ResultSlideStep(); break;
    case 3: ResultRankStep(); break;
    case 4: ResultWaitStep(); break;
    default:
        FreeRowPictures();
        NextState(machine);
        break;
    }
    return 0;
}

void MINIGAME::ResultPieceStep() {
    // One piece goes in per update, so the jigsaw takes 91. The count moves on even when a piece
    // does not load, which leaves a gap instead of a stalled screen.
    int32_t t = g_ResultPieceOrder ? g_ResultPieceOrder[g_ResultPieceCount] : g_ResultPieceCount;
    int32_t x = 0, y = 0;
    ResultPiecePosition(t, &x, &y);
    PICTURE* piece = m_SprPack
                         ? LoadMiniGamePicture(m_SprPack, MG_PIC_RESULT_PIECES + t, PIC_COLORKEY)
                         : nullptr;
    if (piece && m_Background) BlitPictureAt(piece, m_Background, x, y);
    // The frame was drawn from the background before the last piece went in: it goes onto the
    // screen at once.
    if (++g_ResultPieceCount == RESULT_PIECES) {
        if (piece && g_Backdrop1) BlitPictureAt(piece, g_Backdrop1, x, y);
        m_ResultStep = 1;
    }
    FreePicture(piece);
}

void MINIGAME::ResultRowsStep() {
    // The amounts are scaled in place, so this step must run once per results screen, and before
    // the digits and totals are made from them.
    if (m_FromScenes) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            if (!m_TakesPart[seat]) continue;
            m_Prize[seat] *= MG_SCENES_FACTOR;
            m_Bonus[seat] *= MG_SCENES_FACTOR;
        }
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_ResultRowPictures[seat] =
            m_SprPack
                ? LoadMiniGamePicture(m_SprPack, MG_PIC_RESULT_ROWS + (int32_t)seat, PIC_COLORKEY)
                : nullptr;
    RESPACK faces;
    // The faces become part of the row pictures and travel with them. When the pack does not open,
    // the rows go without faces.
    if (faces.Open("Sprite2.Dat", SPRITE2_POOL, 0)) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            PLAYER* p = SeatPlayer(seat);
            const int32_t faceId = p ? RecordFace(p->GetCharacterId()) : RECORD_LOOK_NONE;
            if (faceId == RECORD_LOOK_NONE || !g_ResultRowPictures[seat]) continue;
            PICTURE* face = LoadPackPicture(&faces, (uint32_t)faceId);
            if (!face) continue;
            face->kind = PIC_COLORKEY;
            BlitPictureAt(face, g_ResultRowPictures[seat], FACE_X, FACE_Y);
            FreePicture(face);
        }
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_TakesPart[seat] && g_ResultRowPictures[seat])
            DrawSixDigits(g_ResultRowPictures[seat], PRIZE_X, NUMBER_Y, m_Prize[seat]);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_TakesPart[seat] && g_ResultRowPictures[seat])
            DrawSixDigits(g_ResultRowPictures[seat], BONUS_X, NUMBER_Y, m_Bonus[seat]);
    // Seats that take no part are ranked too, by whatever their prize and bonus hold; their rows
    // move with the others but carry no numbers.
    int32_t totals[SEAT_COUNT];
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        totals[seat] = m_Prize[seat] + m_Bonus[seat];
    RankResultRows(totals, g_ResultOrder);
    g_ResultSlide = 0;
    m_ResultStep = 2;
}

void MINIGAME::ResultSlideStep() {
    // 640 / 32 makes 20 updates: even rows start at 32 - 640 + 2 = -606, odd ones at 640 + 2 - 32
    // = 610, and both end at 2. Nothing clamps the slide, so SLIDE_END has to stay a multiple of
    // SLIDE_STEP.
    g_ResultSlide = (int16_t)(g_ResultSlide + SLIDE_STEP);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // The rows of seats 0 and 2 come from the left, those of 1 and 3 from the right.
        int32_t x = seat % 2 ? (int32_t)SLIDE_END + (int32_t)RESULT_ROW_X - g_ResultSlide
                             : g_ResultSlide - (int32_t)SLIDE_END + (int32_t)RESULT_ROW_X;
        g_ResultRowY[seat] = (int16_t)(RESULT_ROW_TOP + RESULT_ROW_SPACING * (int32_t)seat);
        DrawRow(seat, x, g_ResultRowY[seat], g_Backdrop1);
    }
    if (g_ResultSlide >= SLIDE_END) m_ResultStep = 3;
}

// A row one place off needs 66 / 11 = 6 updates, one going from last to first 18. The clamps keep
// a row from swinging around its target should the step no longer divide the distance. The step
// ends in the first update that finds each row in place.
void MINIGAME::ResultRankStep() {
    bool moved = false;
    for (int32_t place = 0; place < SEAT_COUNT; ++place) {
        uint32_t seat = (uint32_t)g_ResultOrder[place];
        int16_t target = (int16_t)(RESULT_ROW_TOP + RESULT_ROW_SPACING * place);
        int16_t& y = g_ResultRowY[seat];
        if (y < target)
            y = (int16_t)(y + RANK_STEP > target ? target : y + RANK_STEP);
        else if (y > target)
            y = (int16_t)(y - RANK_STEP < target ? target : y - RANK_STEP);
        else
            continue;
        moved = true;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        DrawRow(seat, RESULT_ROW_X, g_ResultRowY[seat], g_Backdrop1);
    // While a row still moves it is drawn on the screen picture alone; putting it into the
    // background sooner would leave its old positions there.
    if (moved) return;
    // The ranking stays on the screen from now on.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        DrawRow(seat, RESULT_ROW_X, g_ResultRowY[seat], m_Background);
    PLAYER* best = g_Players[g_ResultOrder[0]];
    if (best && best != g_CurrentPlayer) PlayVoice(best->GetCharacterId(), 0, VOICE_WINNER);
    m_ResultStep = 4;
}

// Ends when a seated player's pad shows a button, or at once when none of them has control type 0.
// Held buttons count, so one still down from before ends the wait in its first update.
void MINIGAME::ResultWaitStep() {
    bool human = false, held = false;
    for (int32_t place = 0; place < SEAT_COUNT; ++place) {
        PLAYER* p = SeatPlayer((uint32_t)g_ResultOrder[place]);
        if (!p) continue;
        uint32_t pad[4] = {};
        p->ReadController(pad);
        human = human || p->GetControlType() == 0;
        held = held || pad[2] != 0;
    }
    if (held || !human) m_ResultStep = 5;
}
