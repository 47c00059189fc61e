// Map objects: square, facing and depth key, the projection onto the screen, the once-a-frame
// step with its end and chain modes, the successor chain and the state record.
#include "board/map_obj.h"

#include <cstring>

#include "board/map_records.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/screen.h"

// Turns an object's square, layer, facing and view origin into a depth key and a screen position,
// and steps its animation once a frame. The setters store their fields and then recompute the key,
// the position or both, so the derived values follow their inputs. Advance moves the frame and,
// past the end, loops, holds, ends the object or carries on as the next one in the successor
// chain, and then runs the callback. An object owns its successor, so deleting the head deletes
// the whole chain.
int32_t FacingDepthBias(int32_t facing) {
    switch (facing) {
    // A figure on (5, 5), layer 0, has the sum 5 * 80 + 5 * 6400 = 32400. Facing up makes it
    // 26001, one above the 26000 of (5, 4); facing right makes it 32479, one below the 32480 of
    // (6, 5).
    case DIR_UP: return -6399;
    case DIR_DOWN: return 6399;
    case DIR_LEFT: return -79;
    case DIR_RIGHT: return 79;
    default: return 0;
    }
}

MAPOBJ::MAPOBJ() = default;

MAPOBJ::MAPOBJ(RESPACK* animPack, RESPACK* imageBank, uint32_t animIndex, PICTURE* target,
               uint32_t flags) {
    Load(animPack, imageBank, animIndex, target, flags);
}

MAPOBJ::~MAPOBJ() {
    delete m_Successor;
}

int MAPOBJ::Load(RESPACK* animPack, RESPACK* imageBank, uint32_t animIndex, PICTURE* target,
                 uint32_t flags) {
    int ok = ANIMSEQ::Load(animPack, imageBank, (int)animIndex, target, flags);
    // The depth key and the screen position stay as they were; the user word is kept.
    m_SquareX = m_SquareY = m_Layer = 0;
    m_ViewX = m_ViewY = 0;
    m_FacingBias = 0;
    // 0 is DIR_UP, so "no facing" needs a value outside the directions.
    m_Facing = -1;
    m_DepthBias = 0;
    m_Callback = nullptr;
    m_Successor = nullptr;
    m_AnimIndex = animIndex;
    return ok;
}

void MAPOBJ::Free() {
    ANIMSEQ::Free();
    delete m_Successor;
    // The destructor deletes the successor too, so the link must not outlive the object it named.
    m_Successor = nullptr;
}

// A row weighs 6400 and a column 80, so y outranks x, and x outranks the layer, as long as x and
// the layer stay below 80. The factor of 10 leaves room for the depth bias between two steps: (3,
// 2) on layer 1 with bias -3 gives 13041 * 10 - 3 = 130407.
void MAPOBJ::UpdateDepthKey() {
    int32_t key =
        ((int32_t)m_Layer + (int32_t)m_SquareX * 80 + (int32_t)m_SquareY * 6400 + m_FacingBias) *
            10 +
        m_DepthBias;
    SetDepthKey((uint32_t)key);
}

// A step in x moves 40 right and 20 down, a step in y 40 left and 20 down, and a layer lifts by
// 20. Square (12, 10) on layer 0 seen from (8, 8) lands at (40, 100), on layer 1 at (40, 80).
void MAPOBJ::UpdateScreenPosition() {
    int32_t sx = (((int32_t)m_SquareX - (int32_t)m_SquareY) - (m_ViewX - m_ViewY)) * 40 - 40;
    int32_t sy =
        (((int32_t)m_SquareX + (int32_t)m_SquareY) - (int32_t)m_Layer - (m_ViewX + m_ViewY)) * 20 -
        20;
    SetPosition(sx, sy);
    // Only the position point is tested, with both edges counted in, so a picture partly in view
    // may still play at the quiet volume.
    bool onScreen = m_X >= 0 && m_X <= g_ScreenWidth && m_Y >= 0 && m_Y <= g_ScreenHeight;
    SetVolume(onScreen ? 100 : MAPOBJ_QUIET_VOLUME);
}

// With reposition 0 the depth key follows the new square while the screen position stays where it
// was.
void MAPOBJ::SetSquare(uint32_t x, uint32_t y, uint32_t layer, int reposition) {
    m_SquareX = x;
    m_SquareY = y;
    m_Layer = layer;
    UpdateDepthKey();
    if (reposition) UpdateScreenPosition();
}

void MAPOBJ::Place(uint32_t x, uint32_t y, uint32_t layer, int32_t viewX, int32_t viewY) {
    m_SquareX = x;
    m_SquareY = y;
    m_Layer = layer;
    m_ViewX = viewX;
    m_ViewY = viewY;
    UpdateDepthKey();
    UpdateScreenPosition();
}

// The depth key does not depend on the view, so only the position is worked out again.
void MAPOBJ::SetViewOrigin(int32_t viewX, int32_t viewY) {
    m_ViewX = viewX;
    m_ViewY = viewY;
    UpdateScreenPosition();
}

void MAPOBJ::SetFacing(int32_t facing) {
    m_FacingBias = FacingDepthBias(facing);
    m_Facing = facing;
    UpdateDepthKey();
}

void MAPOBJ::SetDepthBias(int32_t bias) {
    // Neighbouring sums lie 10 apart in the key, so a clamped bias can reach the next step's key
    // but not pass it.
    if (bias > MAPOBJ_DEPTH_BIAS_LIMIT) bias = MAPOBJ_DEPTH_BIAS_LIMIT;
    if (bias < -MAPOBJ_DEPTH_BIAS_LIMIT) bias = -MAPOBJ_DEPTH_BIAS_LIMIT;
    m_DepthBias = bias;
    UpdateDepthKey();
}

void MAPOBJ::GetSquare(uint32_t out[3]) const {
    out[0] = m_SquareX;
    out[1] = m_SquareY;
    out[2] = m_Layer;
}

int MAPOBJ::SetCallback(MAPOBJCALLBACK callback, uintptr_t user) {
    m_Callback = callback;
    m_User = user;
    return 1;
}

int MAPOBJ::GetFrameScroll(int32_t* dx, int32_t* dy) const {
    // A frame of -1 reads as 0xFFFFFFFF here and is turned away before the record lookup.
    if ((uint32_t)m_Frame > 0x80000000u) return 0;
    const ANIMFRAME* record = GetFrameRecord(m_Frame);
    if (!record) return 0;
    *dx = record->scrollX;
    *dy = record->scrollY;
    return 1;
}

// Objects play in the order they were appended, and the chain owns each from then on.
void MAPOBJ::AppendSuccessor(MAPOBJ* object) {
    if (!object) return;
    MAPOBJ* last = this;
    while (last->m_Successor)
        last = last->m_Successor;
    object->m_Successor = nullptr;
    last->m_Successor = object;
}

void MAPOBJ::BecomeSuccessor() {
    // Needs a successor, as next is used without a test; Advance checks for one first.
    MAPOBJ* next = m_Successor;
    m_Successor = nullptr;
    // Only the animation moves over: this object keeps its list link, square and callback.
    ANIMSEQ::Free();
    MoveAnimationFrom(next);
    m_Frame = next->m_Frame;
    m_Direction = next->m_Direction;
    m_X = next->m_X;
    m_Y = next->m_Y;
    m_CodesDue = 1;
    m_Successor = next->m_Successor;
    // Without this cut, deleting next would also delete the rest of the chain, which this object
    // has just taken over.
    next->m_Successor = nullptr;
    delete next;
}

int MAPOBJ::Advance() {
    if (m_Delay) {
        // A delay of ANIM_DELAY_HOLD or more does not count down, so the object stands still until
        // the delay is changed from elsewhere. The callback does not run while a delay lasts.
        if (m_Delay < ANIM_DELAY_HOLD) --m_Delay;
        return 1;
    }
    const int32_t count = (int32_t)m_FrameCount;
    m_CodesDue = 1;
    // The end marker comes on reaching the last frame (forward) or frame 0 (backward) by a
    // step, so a held object raises it once, unlike a held sequence.
    if (m_Direction) {
        ++m_Frame;
        if (m_Frame + 1 == count) m_Marker = ANIM_MARKER_PENDING | ANIM_MARKER_END;
    } else {
        --m_Frame;
        if (m_Frame == 0) m_Marker = ANIM_MARKER_PENDING | ANIM_MARKER_END;
    }
    // With 5 frames, the step from 3 to 4 raises the end marker; only the next step, to 5, gets
    // here.
    if (m_Frame == count || m_Frame < 0) {
        // The mask drops the bit that tells ANIM_MODE_HOLD from ANIM_MODE_ONCE, so both share a
        // case and are told apart inside it.
        switch (m_Mode & 0x7FFF) {
        case ANIM_MODE_LOOP:
            SetDirection(m_Direction);
            // A one-frame loop is back on its end frame: it ends at every step.
            if (count == 1) m_Marker = ANIM_MARKER_PENDING | ANIM_MARKER_END;
            break;
        case ANIM_MODE_ONCE:
            if (m_Mode == ANIM_MODE_HOLD) {
                // Takes the step back, from 5 to 4 of 5 frames, or from -1 to 0 when running
                // backward.
                m_Frame += m_Direction ? -1 : 1;
                m_CodesDue = 0; // the held frame's sounds and markers ran once already
            } else {
                ClearParts();
                m_Active = 0;
            }
            break;
        case ANIM_MODE_CHAIN:
            if (m_Successor) BecomeSuccessor();
            break;
        default: break;
        }
    }
    // The callback sees the frame after the step. It must not delete the object, since m_Active is
    // read afterwards; if it clears m_Active, this same step returns 0.
    if (m_Callback) m_Callback(this, m_User);
    return (int)m_Active;
}

// The depth bias, the callback and the successor chain are not recorded. The result is null when
// the allocation fails.
MAPOBJSTATE* MAPOBJ::MakeStateRecord() const {
    MAPOBJSTATE* r = (MAPOBJSTATE*)MemAlloc(sizeof(MAPOBJSTATE));
    if (!r) return nullptr;
    r->length = sizeof(MAPOBJSTATE) - 4;
    r->animIndex = m_AnimIndex;
    r->frame = m_Frame;
    r->x = m_SquareX;
    r->y = m_SquareY;
    r->layer = m_Layer;
    r->facingBias = m_FacingBias;
    r->facing = m_Facing;
    r->depthKey = GetDepthKey();
    r->viewX = m_ViewX;
    r->viewY = m_ViewY;
    r->mode = m_Mode;
    r->delay = m_Delay;
    return r;
}

// The record's animIndex is not applied, so the object must already hold the right animation.
int MAPOBJ::LoadStateRecord(const MAPOBJSTATE* r) {
    if (!r) return 0;
    SetFrame(r->frame);
    m_FacingBias = r->facingBias;
    m_Facing = r->facing;
    SetDepthKey(r->depthKey);
    m_Mode = r->mode;
    m_Delay = r->delay;
    // Place works the depth key out from the facing bias, so the bias has to be restored before
    // it.
    Place(r->x, r->y, r->layer, r->viewX, r->viewY);
    // The facing is forgotten, its bias kept: the owner sets the facing it wants.
    m_Facing = -1;
    return 1;
}

// The picture is both the source of the copy and the target drawn into, so the object keeps
// showing the picture as it was at construction.
PICMAPOBJ::PICMAPOBJ(uint32_t, PICTURE* picture) {
    if (picture) {
        m_Copy = CreatePictureLike(picture, 255);
        if (m_Copy) CopyPicture(m_Copy, picture);
    }
    SetTarget(picture);
}

PICMAPOBJ::~PICMAPOBJ() {
    FreePicture(m_Copy);
}

int PICMAPOBJ::BuildFrame(uint32_t) {
    // Returns 1 even when there is nothing to draw.
    if (!m_Copy || !m_Target) return 1;
    BLITRECT r;
    PictureRect(m_Copy, &r);
    r.dx = (int16_t)(m_X + m_Copy->x + m_DrawOffsetX);
    r.dy = (int16_t)(m_Y + m_Copy->y + m_DrawOffsetY);
    BlitPicture(m_Copy, m_Target, &r);
    return 1;
}
