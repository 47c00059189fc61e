// The loader's last step: the ambient figures that the map header switches on, each made when
// its squares fit the map and its animations are there, listed on the board and owned by it.
#include <cstdio>

#include "board/ambient_anim.h"
#include "board/ambient_mover.h"
#include "board/ambient_shuttle.h"
#include "board/board_map.h"
#include "board/patrol_figure.h"
#include "engine/resource_globals.h"

namespace {
// Why a runner's or shuttle's column span and far row do not fit, or null when they do.
const char* CheckSpan(const uint32_t p[3], uint32_t width, uint32_t height) {
    if (p[0] > p[1]) return "its x-min exceeds its x-max";
    if (p[0] >= width || p[1] > width || p[2] >= height) return "its squares lie outside the map";
    return nullptr;
}

// The train's start column, end column (one past its last) and row.
const char* CheckRow(const uint32_t p[3], uint32_t width, uint32_t height) {
    if (p[0] >= width || p[1] > width || p[2] >= height) return "its squares lie outside the map";
    return nullptr;
}

// A route without an inside would lead its figure away for ever, never reaching a corner.
const char* CheckRoute(const MAPREGION& r, uint32_t width, uint32_t height) {
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return "its route is no rectangle of two squares or more a side";
    if (r.x1 >= width || r.y1 >= height) return "its route lies outside the map";
    return nullptr;
}

void Refuse(const char* figure, const char* why) {
    fprintf(stderr, "The ambient %s is not made: %s\n", figure, why);
}

// Lists the figure on the board, which owns it from then on; a figure without its animations
// would never move (and the train never end its sound): it is not made.
void Adopt(BOARDMAP* board, MAPOBJ* figure, int loaded, const char* name) {
    if (!loaded) {
        Refuse(name, "an animation is missing");
        delete figure;
        return;
    }
    board->AddObject(figure);
    board->AdoptObject(figure);
}

void MakeRunner(BOARDMAP* board, const MAPHEADER& h, uint32_t width, uint32_t height) {
    if (!h.runnerOn) return;
    if (const char* why = CheckSpan(h.runner, width, height)) return Refuse("runner", why);
    AMBIENTANIM* f = new AMBIENTANIM(g_AnimePack, g_Sprite1Pack, g_Backdrop1, h.runner[0],
                                     h.runner[1], h.runner[2]);
    Adopt(board, f, f->IsLoaded(), "runner");
}

void MakeTrain(BOARDMAP* board, const MAPHEADER& h, uint32_t width, uint32_t height) {
    if (!h.moverOn) return;
    if (const char* why = CheckRow(h.mover, width, height)) return Refuse("train", why);
    AMBIENTMOVER* f = new AMBIENTMOVER(g_AnimePack, g_Sprite1Pack, g_Backdrop1, h.mover[0],
                                       h.mover[1], h.mover[2]);
    Adopt(board, f, f->IsLoaded(), "train");
}

void MakePatrol(BOARDMAP* board, const MAPHEADER& h, uint32_t width, uint32_t height) {
    if (!h.patrolOn) return;
    if (const char* why = CheckRoute(h.patrol, width, height)) return Refuse("patrol figure", why);
    PATROLFIGURE* f = new PATROLFIGURE(g_AnimePack, g_Sprite1Pack, g_Backdrop1, &h.patrol);
    Adopt(board, f, f->IsLoaded(), "patrol figure");
}

void MakeShuttle(BOARDMAP* board, const MAPHEADER& h, uint32_t width, uint32_t height) {
    if (!h.shuttleOn) return;
    if (const char* why = CheckSpan(h.shuttle, width, height)) return Refuse("shuttle", why);
    AMBIENTSHUTTLE* f = new AMBIENTSHUTTLE(g_AnimePack, g_Sprite1Pack, g_Backdrop1, h.shuttle[0],
                                           h.shuttle[1], h.shuttle[2]);
    Adopt(board, f, f->IsLoaded(), "shuttle");
}
} // namespace

void BOARDMAP::CreateAmbientFigures() {
    if (!m_Grid) return;
    // In this order, so that figures of equal depth keys are listed so.
    MakeRunner(this, m_Header, m_Grid->width, m_Grid->height);
    MakeTrain(this, m_Header, m_Grid->width, m_Grid->height);
    MakePatrol(this, m_Header, m_Grid->width, m_Grid->height);
    MakeShuttle(this, m_Header, m_Grid->width, m_Grid->height);
}
