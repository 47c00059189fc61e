// Tool 24, three clones: the use checks that a chain of three follower squares exists, the
// clones come into view one after another in chain order, are saved on their squares with their
// headings, and vanish in reverse order at the end.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "rules/clone_tools.h"
#include "rules/held_tools.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_record.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    MESSAGE_NO_ROOM = 38,
    AT_SQUARES = 28, // x, y and a zero word per clone
    SQUARE_BYTES = 12,
    AT_HEADINGS = 68,
};

// The first vanishes 10 frames late, the second 5, the third at once.
const int32_t kVanishDelay[TOOL24_CLONES] = {10, 5, 0};

// Where a clone behind `leader` stands: the follower-square rule, or the leader's own square
// when no free square is found.
void SquareBehind(const MAPWALKER* leader, int32_t out[2]) {
    float square[2];
    uint32_t facing = 0;
    if (!leader->FindFollowerSquare(square, &facing)) leader->GetPosition(square);
    out[0] = (int32_t)square[0];
    out[1] = (int32_t)square[1];
}

// An appearance whose turn has come: shown, and from now on played by the screen.
void ShowInTurn(MAPOBJ* show) {
    if (show && g_Screen) g_Screen->ShowObject(show, 1);
}
} // namespace

TOOL24::TOOL24() : STATUSTOOL(24) {
    SetKind(GetToolRow(24));
}

TOOL24::~TOOL24() {
    // Deleted without its end sequence (its holder leaving the game, a rule removing it), the
    // tool still gives up the squares its clones stood on.
    OnHolderOnBoard(0);
    DropShows();
    for (int i = TOOL24_CLONES; i-- > 0;) {
        DeleteChainFigure(m_Clones[i]);
        m_Clones[i] = nullptr;
    }
}

void TOOL24::DropShows() {
    for (MAPOBJ*& show : m_Shows)
        DropToolObject(&show);
}

int TOOL24::CanUse(PLAYER* user) {
    MAPWALKER* w = user ? user->GetWalker() : nullptr;
    if (!w || !g_Map) return 0;
    // Scratch figures walk the chain through; they stand on no square.
    MAPWALKER scratch[TOOL24_CLONES + 1] = {
        {nullptr, nullptr, nullptr, g_Map, nullptr},
        {nullptr, nullptr, nullptr, g_Map, nullptr},
        {nullptr, nullptr, nullptr, g_Map, nullptr},
        {nullptr, nullptr, nullptr, g_Map, nullptr},
    };
    float at[2];
    w->GetPosition(at);
    scratch[0].SetPosition(at);
    scratch[0].StoreHeading(w->GetFacing());
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        uint32_t facing = 0;
        if (!scratch[i].FindFollowerSquare(at, &facing)) {
            if (user->GetControlType() == CONTROL_HUMAN)
                user->ShowMessage(MESSAGE_NO_ROOM, nullptr, 15);
            return 0;
        }
        scratch[i + 1].SetPosition(at);
        scratch[i + 1].StoreHeading(facing);
    }
    return 1;
}

uint32_t TOOL24::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return STATUSTOOL::StateAnimate(machine);
    // The clones come while the show goes on playing.
    bool marked = m_UseObject && m_UseObject->HasMarker();
    uint32_t marker = marked ? m_UseObject->TakeMarker() : 0;
    if ((marked && (marker == ANIM_MARKER_HIT || marker == ANIM_MARKER_END)) || !m_UseObject ||
        m_MarkerWait.RunsOut())
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL24::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: break;
    case SM_PHASE_EXIT:
        m_Appearing = false;
        DropShows();
        ClearShow();
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    MAPWALKER* w = m_User ? m_User->GetWalker() : nullptr;
    if (MachinePhase(machine) == SM_PHASE_UPDATE) {
        if (!w || !m_Clones[0]) {
            ToolStop(machine);
            return 1;
        }
        if (m_Step < TOOL24_CLONES) {
            if (!TakeToolMarker(m_Shows[m_Step], ANIM_MARKER_HIT, &m_MarkerWait)) return 0;
            m_MarkerWait.Restart();
            // This clone comes into view; those after it wait for their own shows.
            m_Clones[m_Step]->Show(1);
            if (++m_Step < TOOL24_CLONES) {
                ShowInTurn(m_Shows[m_Step]);
                m_Clones[m_Step]->Show(0);
            }
            return 0;
        }
        if (!TakeToolMarker(m_Shows[TOOL24_CLONES - 1], ANIM_MARKER_END, &m_MarkerWait)) return 0;
        for (MAPWALKER* clone : m_Clones) {
            clone->SetFacing(clone->GetFacing());
            clone->AlignHalfSquare();
        }
        DropShows();
        m_User->SetOnBoard(0);
        m_User->SetOnBoard(1);
        ToolStop(machine);
        return 1;
    }
    if (!w) return 1;
    int32_t vx = 0, vy = 0;
    if (g_Map) g_Map->GetViewOrigin(&vx, &vy);
    w->Show(0);
    MAPWALKER* behind = w->GetFollower();
    MAPWALKER* f = w;
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        MAPWALKER* clone = MakeClone(w, this);
        clone->SetBlendMode(f->GetBlendMode());
        int32_t square[2];
        SquareBehind(f, square);
        clone->SetSquare(square);
        clone->FaceWalker(f);
        clone->ShowSelf(0);
        clone->SetScreen(g_Screen);
        f->SetFollower(clone);
        m_Clones[i] = clone;
        DropToolObject(&m_Shows[i]);
        m_Shows[i] = NewHeldToolObject(CLONE_APPEAR_ANIMATION, nullptr);
        if (m_Shows[i]) {
            m_Shows[i]->SetMode(ANIM_MODE_ONCE);
            m_Shows[i]->Place((uint32_t)square[0], (uint32_t)square[1], 0, vx, vy);
        }
        f = clone;
    }
    // Figures that walked behind the holder walk on behind the last clone.
    if (behind) f->SetFollower(behind);
    w->Show(1);
    for (MAPOBJ* show : m_Shows)
        if (show && g_Screen) {
            g_Screen->SetLayer(-1, show, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
            // Hidden in its layer, so that the screen does not play it on before its turn.
            g_Screen->ShowObject(show, 0);
        }
    m_Clones[0]->Show(0);
    ShowInTurn(m_Shows[0]);
    m_User->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
    DrawBadge();
    m_Step = 0;
    m_MarkerWait.Restart();
    m_Appearing = true;
    return 1;
}

uint32_t TOOL24::StateEnd(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        OnHolderOnBoard(0);
        m_Step = 0;
        m_MarkerWait.Restart();
        DropShows();
        for (int i = 0; i < TOOL24_CLONES; ++i) {
            if (!m_Clones[i]) continue;
            m_Clones[i]->SetFrontmost(0);
            int32_t at[2];
            m_Clones[i]->GetSquare(at);
            m_Shows[i] = NewHeldToolObject(CLONE_APPEAR_ANIMATION, g_Backdrop1);
            if (!m_Shows[i]) continue;
            PlaceOnBoardView(m_Shows[i], at[0], at[1]);
            m_Shows[i]->SetDepthBias(SHOW_DEPTH_BIAS);
            m_Shows[i]->SetDelay(kVanishDelay[i]);
            if (g_Map) g_Map->AddObject(m_Shows[i]);
        }
        return 1;
    case SM_PHASE_EXIT: DropShows(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Step < TOOL24_CLONES) {
        // The last clone goes first.
        const int i = TOOL24_CLONES - 1 - m_Step;
        if (!TakeToolMarker(m_Shows[i], ANIM_MARKER_HIT, &m_MarkerWait)) return 0;
        m_MarkerWait.Restart();
        DeleteChainFigure(m_Clones[i]);
        m_Clones[i] = nullptr;
        ++m_Step;
        return 0;
    }
    bool marked = m_Shows[0] && m_Shows[0]->HasMarker();
    if (!marked && m_Shows[0] && !m_MarkerWait.RunsOut()) return 0;
    ToolStop(machine);
    return 1;
}

uint8_t* TOOL24::Save() const {
    uint8_t* bytes = TOOLOBJ::Save();
    if (!bytes) return nullptr;
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        if (!m_Clones[i]) continue;
        int32_t at[2];
        m_Clones[i]->GetSquare(at);
        SetLE32(bytes + AT_SQUARES + SQUARE_BYTES * i, (uint32_t)at[0]);
        SetLE32(bytes + AT_SQUARES + SQUARE_BYTES * i + 4, (uint32_t)at[1]);
        SetLE32(bytes + AT_HEADINGS + 4 * i, m_Clones[i]->GetFacing());
    }
    return bytes;
}

void TOOL24::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    // The check has held the holder to the user, as the use puts the clones behind it.
    PLAYER* holder = ToolHolder(*this);
    MAPWALKER* w = holder ? holder->GetWalker() : nullptr;
    if (!w) {
        fprintf(stderr, "Tool 24: its holder has no figure to clone\n");
        return;
    }
    MAPWALKER* behind = w->GetFollower();
    MAPWALKER* f = w;
    // The reader has checked the squares and the headings.
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        MAPWALKER* clone = MakeClone(w, this);
        const uint8_t* square = record->figureSquares + SQUARE_BYTES * i;
        const int32_t at[2] = {(int32_t)GetLE32(square), (int32_t)GetLE32(square + 4)};
        clone->SetSquare(at);
        clone->SetFacing(GetLE32(record->figureFacings + 4 * i) & 3);
        clone->AlignHalfSquare();
        f->SetFollower(clone);
        clone->SetBlendMode(f->GetBlendMode());
        m_Clones[i] = clone;
        f = clone;
    }
    if (behind) f->SetFollower(behind);
}

void TOOL24::OnHolderOnBoard(uint32_t on) {
    for (MAPWALKER* clone : m_Clones)
        RegisterOnSquare(m_User, clone, on);
}

int TOOL24::OnFigureEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b) {
    if (code != MAPWALKER_CB_REPLACED) return 0;
    FollowLeaderLook(walker, a, b, true);
    // Turning to its heading puts the figure in view: a clone whose appearance has not reached
    // its hit yet (the holder's pose ending meanwhile) is taken out of view again.
    for (int i = m_Step; m_Appearing && i < TOOL24_CLONES; ++i)
        if (m_Clones[i] == walker) walker->ShowSelf(0);
    return 0;
}
