// Animation sequences: loading an entry with its image table, building a frame out of its image
// parts and frame codes, and stepping with delays, direction and the playback modes.
#include "engine/anim_seq.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/screen.h"
#include "engine/sound.h"

namespace {
// A void pointer has to be cast back to the type it was made from, so these routines expect one
// made from a NODEOBJ pointer and go down to ANIMSEQ from there.
void OpsSetTarget(void* sprite, PICTURE* target) {
    static_cast<ANIMSEQ*>(static_cast<NODEOBJ*>(sprite))->SetTarget(target);
}
void OpsAdvance(void* sprite) {
    static_cast<ANIMSEQ*>(static_cast<NODEOBJ*>(sprite))->Advance();
}
void OpsBuildFrame(void* sprite, int argument) {
    static_cast<ANIMSEQ*>(static_cast<NODEOBJ*>(sprite))->BuildFrame((uint32_t)argument);
}
const LAYERSPRITEOPS s_LayerOps = {OpsSetTarget, OpsAdvance, OpsBuildFrame};

// The screen's sprite layers hold sequences; it learns how to step and draw them from the first
// sequence made.
void RegisterLayerOps() {
    static bool s_done = false;
    if (s_done) return;
    SetLayerSpriteOps(&s_LayerOps);
    s_done = true;
}
} // namespace

ANIMSEQ::ANIMSEQ() {
    RegisterLayerOps();
    ClearParts();
}

ANIMSEQ::ANIMSEQ(RESPACK* animPack, RESPACK* imageBank, int animIndex, PICTURE* target,
                 uint32_t flags) {
    RegisterLayerOps();
    ClearParts();
    Load(animPack, imageBank, animIndex, target, flags);
}

ANIMSEQ::~ANIMSEQ() {
    Free();
}

// Sets the playing state only and frees nothing: `m_Chain` is simply overwritten, so Free has to
// run first, as it does in LoadEntry.
void ANIMSEQ::SetDefaults(PICTURE* target, uint32_t flags, int animIndex) {
    m_BlendOverride = 0;
    m_Flags = flags;
    m_Marker = 0;
    m_MarkerRecord = nullptr;
    // Frame -1 has no records, so nothing is built until the first forward Advance steps to frame
    // 0.
    m_Frame = -1;
    m_Target = target;
    m_X = m_Y = m_DrawOffsetX = m_DrawOffsetY = m_OffsetX = m_OffsetY = 0;
    ClearParts();
    m_PartCursor = 0;
    m_Active = 1;
    m_Visible = 1;
    m_Delay = 0;
    m_Direction = 1;
    m_SoundOff = 0;
    m_Volume = 100;
    m_Pan = 0;
    m_PanOverride = 0;
    m_Chain = nullptr;
    m_ScaleX = m_ScaleY = 1.0f;
    m_AnimIndex = (uint32_t)animIndex;
    m_Mode = ANIM_MODE_LOOP; // the entry's own mode word is not used
    m_CodesDue = 1;
}

// An absent pack, an empty entry and a failed read all reach LoadEntry as a null block and fail
// there in the same way. The block can be freed afterwards because ParseAnimEntry copies what it
// keeps.
int ANIMSEQ::Load(RESPACK* animPack, RESPACK* imageBank, int animIndex, PICTURE* target,
                  uint32_t flags) {
    uint32_t size = animPack ? animPack->GetSize(animIndex) : 0;
    uint8_t* block = size ? animPack->Get(animIndex) : nullptr;
    int ok = LoadEntry(block, block ? size : 0, imageBank, animIndex, target, flags);
    MemFree(block);
    return ok;
}

// Returns 0 only when the entry itself cannot be read. Missing pictures still give 1: the frames
// then step and run their codes, but the parts without a picture are not drawn.
int ANIMSEQ::LoadEntry(const uint8_t* entry, uint32_t size, RESPACK* imageBank, int animIndex,
                       PICTURE* target, uint32_t flags) {
    Free();
    SetDefaults(target, flags, animIndex);
    m_ImageBank = imageBank;
    if (!entry || !ParseAnimEntry(entry, size, &m_Entry)) {
        printf("Animation %d cannot be loaded\n", animIndex);
        m_Active = 0; // an empty sequence that draws nothing and asks to be removed
        return 0;
    }
    m_FrameCount = m_Entry.frameCount;
    m_ImageCount = m_Entry.imageCount;
    if (!m_ImageCount) return 1;
    m_Images = (ANIMIMAGE*)MemAlloc(sizeof(ANIMIMAGE) * m_ImageCount);
    if (!m_Images) {
        // With a count of 0 DrawPart turns down each image record before it touches the null
        // table.
        m_ImageCount = 0;
        return 1;
    }
    memset(m_Images, 0, sizeof(ANIMIMAGE) * m_ImageCount);
    bool failed = false;
    for (uint32_t i = 0; i < m_ImageCount; ++i) {
        m_Images[i].id = m_Entry.imageIds[i];
        // These images keep `notLoaded` at 0 and a null picture, so DrawPart skips them without
        // trying to load them.
        if (flags & ANIM_FLAG_NOIMAGES || failed) continue;
        if (flags & ANIM_FLAG_LAZY) {
            m_Images[i].notLoaded = 1;
            continue;
        }
        m_Images[i].picture =
            LoadPackPicture(imageBank, m_Images[i].id | PIC_ID_KEEP_RLE_IN_MEMORY);
        // A failed load stops the loading; the remaining images stay empty.
        if (!m_Images[i].picture) failed = true;
    }
    return 1;
}

// Deleting the first chained sequence deletes the rest, since each destructor frees its own chain.
// `m_MarkerRecord` points into the entry's records and must be cleared along with them.
void ANIMSEQ::Free() {
    if (m_Chain) delete m_Chain;
    m_Chain = nullptr;
    for (uint32_t i = 0; i < m_ImageCount && m_Images; ++i)
        if (m_Images[i].picture) FreePicture(m_Images[i].picture);
    MemFree(m_Images);
    m_Images = nullptr;
    FreeAnimEntryInfo(&m_Entry);
    m_FrameCount = m_ImageCount = 0;
    m_MarkerRecord = nullptr;
    ClearParts();
}

// Null stands for a frame out of range, -1 included, and for a frame that has no records.
const ANIMFRAME* ANIMSEQ::GetFrameRecord(int32_t frame) const {
    if (frame < 0 || (uint32_t)frame >= m_FrameCount || !m_Entry.frameIndex) return nullptr;
    return m_Entry.frameIndex[frame];
}

// Rebuilds the part list from the records of the current frame, drawing each part as it goes, and
// returns the result of the last part drawn. A hidden sequence lists no parts but still runs its
// codes.
int ANIMSEQ::BuildFrame(uint32_t) {
    const ANIMFRAME* record = m_Active ? GetFrameRecord(m_Frame) : nullptr;
    if (!record) return 0; // the part list stays as it was
    ClearParts();
    // A frame can be built many times before the next step, but its codes run only on the first
    // build after the frame was set. The flag is cleared before the loop, so codes cut off by a
    // full part list are not made up for later.
    const bool codes = m_CodesDue != 0;
    m_CodesDue = 0;
    int parts = 0, result = 0;
    for (; record->image != ANIM_WORD_END && record->frame == (uint32_t)m_Frame; ++record) {
        if (record->image & ANIM_WORD_CODE) {
            if (codes) RunCode(record);
            continue;
        }
        if (!m_Visible) continue;
        DrawPart(record, &parts, &result);
        if (parts >= ANIM_MAX_PARTS) break; // later records of the frame are not processed
    }
    return result;
}

int ANIMSEQ::DrawPart(const ANIMFRAME* record, int* parts, int* result) {
    if (record->image >= m_ImageCount) return 0; // an image table that could not be made
    ANIMIMAGE& image = m_Images[record->image];
    bool loadedNow = false;
    if (image.notLoaded) {
        image.picture = LoadPackPicture(m_ImageBank, image.id | PIC_ID_KEEP_RLE_IN_MEMORY);
        // Cleared even when the load failed, so a missing picture is not looked for again at every
        // draw.
        image.notLoaded = 0;
        loadedNow = true;
    }
    PICTURE* picture = image.picture;
    if (!picture) return 0; // an image that cannot be loaded stays empty
    DRAWPART& part = m_Parts[*parts];
    part.sx = part.sy = 0;
    // The scale applies to the record's position alone and the product is cut towards zero: with x
    // 15, scale 0.5, `m_X` 100, a picture x of -20 and no offsets, the part lands at 7 + 100 - 20
    // = 87.
    part.dx =
        (int16_t)((int32_t)(record->x * m_ScaleX) + m_X + picture->x + m_DrawOffsetX + m_OffsetX);
    part.dy =
        (int16_t)((int32_t)(record->y * m_ScaleY) + m_Y + picture->y + m_DrawOffsetY + m_OffsetY);
    part.w = picture->width;
    part.h = picture->height;
    // An override of 0 means none, so it cannot force a translucent record to be drawn opaque.
    picture->level = m_BlendOverride ? m_BlendOverride : record->blend;
    *result = m_Target ? BlitPicture(picture, m_Target, &part) : 0;
    ++*parts;
    // The end mark moves along behind the newest part, so the list is closed after each one and
    // NextDrawPart knows where to stop.
    if (*parts < ANIM_MAX_PARTS + 1) m_Parts[*parts].w = ANIM_PART_END;
    // Without the keep flag a picture loaded on demand lives for this one draw and is loaded again
    // for the next; the entry in `m_Parts` remains.
    if (loadedNow && !(m_Flags & ANIM_FLAG_KEEP)) {
        FreePicture(picture);
        image.picture = nullptr;
        image.notLoaded = 1;
    }
    return 1;
}

// Two codes play a sound in one playing direction only, and one holds the animation. Any other
// code becomes the pending marker; there is room for one, so a later marker replaces one not yet
// taken.
void ANIMSEQ::RunCode(const ANIMFRAME* record) {
    uint16_t code = record->image & ~ANIM_WORD_CODE;
    switch (code) {
    case ANIM_CODE_SOUND_FWD:
        if (m_Direction) PlayFrameSound(record);
        break;
    case ANIM_CODE_SOUND_BACK:
        if (!m_Direction) PlayFrameSound(record);
        break;
    // Advance does not count this value down, so the frame stands until the delay is changed from
    // elsewhere.
    case ANIM_CODE_PAUSE: m_Delay = ANIM_DELAY_HOLD; break;
    default:
        m_Marker = ANIM_MARKER_PENDING | code;
        m_MarkerRecord = record;
        break;
    }
}

void ANIMSEQ::PlayFrameSound(const ANIMFRAME* record) {
    if (m_SoundOff || !g_Sound) return;
    int32_t channel = g_Sound->AllocChannel();
    if (channel < 0) return; // every channel busy: the sound is not heard
    g_Sound->SetVolume(channel, (int32_t)m_Volume);
    g_Sound->SetPan(channel, m_PanOverride ? m_Pan : record->y);
    // The effect number sits in a signed field and is turned back to unsigned: a stored -25536
    // plays effect 40000.
    g_Sound->Play(channel, (uint32_t)(uint16_t)record->x, 0);
    g_Sound->FreeChannel(channel);
}

// Moves one frame on, or uses up one call of the delay: a delay of 3 lets three calls pass and the
// fourth steps. Returns 0 once the sequence is no longer active.
int ANIMSEQ::Advance() {
    if (!m_Active) return 0;
    if (m_Delay) {
        if (m_Delay < ANIM_DELAY_HOLD) --m_Delay;
        return 1;
    }
    // Signed, because `m_Frame` can be -1, which would compare as a huge number against an
    // unsigned count.
    const int32_t count = (int32_t)m_FrameCount;
    m_Frame += m_Direction ? 1 : -1;
    m_CodesDue = 1;
    // Forward, the end is reached on the last frame; backward, on frame 0.
    bool end = m_Direction ? m_Frame >= count - 1 : m_Frame == 0;
    if (m_Frame >= count || m_Frame < 0) {
        switch (m_Mode) {
        case ANIM_MODE_LOOP:
            SetDirection(m_Direction);
            // The wrap itself is no second end, except for a one-frame loop, which is on its
            // end frame at every step.
            end = count == 1;
            break;
        case ANIM_MODE_HOLD:
            // The step is taken back; the last frame is drawn again and ends again, but its
            // sounds and markers are not run a second time.
            m_Frame = m_Direction ? count - 1 : 0;
            m_CodesDue = 0;
            end = true;
            break;
        case ANIM_MODE_CHAIN:
            if (m_Chain) {
                TakeOverChain();
                end = false;
                break;
            }
            [[fallthrough]];
        default: // once
            ClearParts();
            m_Active = 0;
            break;
        }
    }
    if (end) {
        m_Marker = ANIM_MARKER_PENDING | ANIM_MARKER_END;
        m_MarkerRecord = nullptr;
    }
    return (int)m_Active;
}

// Chain mode: the sequence gives up its own entry and images and continues as the first
// sequence of its chain, whose entry, images and chain it takes over.
void ANIMSEQ::TakeOverChain() {
    // The chain is detached before Free, which would otherwise delete the sequence about to be
    // taken over. In the same way `next` has to give up its own chain before it is deleted.
    ANIMSEQ* next = m_Chain;
    m_Chain = nullptr;
    Free();
    MoveAnimationFrom(next);
    m_Chain = next->m_Chain;
    next->m_Chain = nullptr;
    delete next;
    // Comes last because playing backward starts at the final frame, which depends on the new
    // frame count.
    SetDirection(m_Direction);
}

// Moves the pointers and empties the source, so that its destructor frees nothing now used here.
// Position, target, scale and volume stay as they were, but the mode is taken over: a third
// sequence follows only if the second was in chain mode too.
void ANIMSEQ::MoveAnimationFrom(ANIMSEQ* next) {
    m_Entry = next->m_Entry;
    next->m_Entry = {};
    m_Images = next->m_Images;
    next->m_Images = nullptr;
    m_FrameCount = next->m_FrameCount;
    m_ImageCount = next->m_ImageCount;
    next->m_FrameCount = next->m_ImageCount = 0;
    m_ImageBank = next->m_ImageBank;
    m_Flags = next->m_Flags;
    m_Mode = next->m_Mode;
    m_AnimIndex = next->m_AnimIndex;
}

// Also jumps to the first frame of that direction, which is why Advance calls it with an unchanged
// direction to wrap a loop.
void ANIMSEQ::SetDirection(uint32_t forward) {
    m_Direction = forward;
    m_Frame = forward ? 0 : (int32_t)m_FrameCount - 1;
    m_CodesDue = 1;
}

void ANIMSEQ::ResetFrame(int last) {
    m_Frame = last ? (int32_t)m_FrameCount - 1 : 0;
    m_CodesDue = 1;
}

// The number is not checked; for one out of range BuildFrame leaves the part list as it was. After
// -1 the next forward step lands on frame 0.
void ANIMSEQ::SetFrame(int32_t n) {
    m_Frame = n;
    m_CodesDue = 1;
}

int ANIMSEQ::SetPosition(int32_t x, int32_t y) {
    m_X = x;
    m_Y = y;
    return 1;
}

void ANIMSEQ::GetPosition(int32_t* x, int32_t* y) const {
    *x = m_X;
    *y = m_Y;
}

void ANIMSEQ::SetDrawOffset(int32_t x, int32_t y) {
    m_DrawOffsetX = x;
    m_DrawOffsetY = y;
}

void ANIMSEQ::GetDrawOffset(int32_t* x, int32_t* y) const {
    *x = m_DrawOffsetX;
    *y = m_DrawOffsetY;
}

// A second offset, independent of the draw offset; DrawPart adds both to the position, so a change
// shows at the next build.
void ANIMSEQ::SetOffset(int32_t x, int32_t y) {
    m_OffsetX = x;
    m_OffsetY = y;
}

void ANIMSEQ::GetOffset(int32_t* x, int32_t* y) const {
    *x = m_OffsetX;
    *y = m_OffsetY;
}

uint32_t ANIMSEQ::TakeMarker() {
    uint32_t code = PeekMarker();
    m_Marker = 0;
    return code;
}

void ANIMSEQ::SetScale(float x, float y) {
    m_ScaleX = x;
    m_ScaleY = y;
}

void ANIMSEQ::SetPan(int32_t pan, uint32_t overrideOn) {
    m_Pan = pan;
    m_PanOverride = overrideOn;
}

int ANIMSEQ::NextDrawPart(DRAWPART* out) {
    if (m_PartCursor >= ANIM_MAX_PARTS || m_Parts[m_PartCursor].w == ANIM_PART_END) return 0;
    *out = m_Parts[m_PartCursor++];
    return 1;
}

// Looks for occurrence `n` of a marker code, counted from 0 over all frames, and moves to the
// frame before it, to it or after it as `where` is 0, 1 or something else. For a marker in frame
// 5, 0 gives frame 4, so that the next forward step reaches the marker and runs it. The result is
// -1 when there is no match, and also for the frame before 0 or after the last.
int32_t ANIMSEQ::FindFrameByMarker(uint32_t code, int n, int where) {
    int32_t result = -1;
    int seen = 0;
    for (uint32_t f = 0; f < m_FrameCount; ++f) {
        const ANIMFRAME* r = GetFrameRecord((int32_t)f);
        if (!r) return 0; // a frame without records ends the search; the frame stays
        bool found = false;
        for (; r->image != ANIM_WORD_END && r->frame == f; ++r) {
            if (!(r->image & ANIM_WORD_CODE) || (uint32_t)(r->image & ~ANIM_WORD_CODE) != code)
                continue;
            if (seen++ == n) {
                found = true;
                break;
            }
        }
        if (!found) continue;
        if (where == 0)
            result = (int32_t)f - 1;
        else if (where == 1)
            result = (int32_t)f;
        else
            result = f + 1 >= m_FrameCount ? -1 : (int32_t)f + 1;
        break;
    }
    SetFrame(result);
    return result;
}

// Ownership passes to this sequence: Free or TakeOverChain deletes the appended one, so it must
// come from new and must not be appended twice.
void ANIMSEQ::AppendChain(ANIMSEQ* sequence) {
    if (!sequence) return;
    sequence->m_Chain = nullptr;
    ANIMSEQ** tail = &m_Chain;
    while (*tail)
        tail = &(*tail)->m_Chain;
    *tail = sequence;
}

// Only the count shrinks and the records stay: an animation of 8 frames then ends on frame 6, and
// each further call takes off one more.
void ANIMSEQ::DropLastFrame(int flag) {
    if (flag && m_FrameCount) --m_FrameCount;
}

// Wakes a sequence that has played out; direction, delay and any pending marker are left alone.
void ANIMSEQ::Restart() {
    m_Active = 1;
    SetFrame(-1);
}

void ANIMSEQ::CopyDrawParts(ANIMSEQ* other) const {
    if (other) memcpy(other->m_Parts, m_Parts, sizeof m_Parts);
}
