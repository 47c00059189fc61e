// The animated sprite: an animation entry whose frames are made of image parts from an image
// bank, stepped once per presented frame, drawn into a target picture, with frame sounds,
// markers that its owner polls, and a playback mode at the end (loop, once, hold).
#pragma once
#include <cstdint>

#include "engine/anim_entry.h"
#include "engine/blit/picture_record.h"
#include "engine/node_list.h"

class RESPACK;

enum : uint32_t {
    ANIM_MODE_LOOP = 0,
    ANIM_MODE_ONCE = 1,
    ANIM_MODE_CHAIN = 2,
    ANIM_MODE_HOLD = 0x8001, // play once and keep the last frame

    ANIM_FLAG_LAZY = 1,     // load each picture only while it is drawn
    ANIM_FLAG_KEEP = 2,     // with LAZY: keep a picture once it was drawn
    ANIM_FLAG_NOIMAGES = 4, // no pictures at all (the object draws itself)
};

enum : uint16_t {
    ANIM_CODE_SOUND_FWD = 0,
    ANIM_CODE_SOUND_BACK = 200,
    ANIM_CODE_PAUSE = 202,
    ANIM_MARKER_END = 101,
    ANIM_MARKER_HALFSTEP = 102,
    ANIM_MARKER_TURN = 103,
    ANIM_MARKER_HIT = 111,        // the frame at which a tool's or an event's animation acts
    ANIM_MARKER_PENDING = 0x8000, // bit of the marker word while a marker waits to be taken
};

enum : int32_t {
    ANIM_DELAY_HOLD = 10000, // a delay this long never counts down
    ANIM_MAX_PARTS = 20,
};

enum : int16_t { ANIM_PART_END = -1 }; // width of the part that ends the list (0xFFFF)

// A drawn image part: source (0, 0), destination and the picture's size.
typedef BLITRECT DRAWPART;

// One image of the table: loaded, not loaded yet (lazy), or empty.
struct ANIMIMAGE {
    PICTURE* picture;   // null unless loaded
    uint32_t id;        // entry number in the image bank
    uint32_t notLoaded; // 1 while a lazy image waits for its first drawing
};

class ANIMSEQ : public NODEOBJ {
public:
    ANIMSEQ();
    ANIMSEQ(RESPACK* animPack, RESPACK* imageBank, int animIndex, PICTURE* target, uint32_t flags);
    ~ANIMSEQ() override;
    ANIMSEQ(const ANIMSEQ&) = delete;
    ANIMSEQ& operator=(const ANIMSEQ&) = delete;

    // Draws the current frame into the target; the last part's blit result, 0 when nothing was
    // drawn. The argument is not read by this form (the screen passes 1).
    virtual int BuildFrame(uint32_t argument);
    // Steps one frame; the active flag (1 while a delay runs).
    virtual int Advance();

    // Loads an entry (any earlier one is freed first). A missing or damaged entry leaves an
    // empty, inactive sequence. 1 when loaded.
    int Load(RESPACK* animPack, RESPACK* imageBank, int animIndex, PICTURE* target, uint32_t flags);
    // The same over an entry's bytes held by the caller (they are copied).
    int LoadEntry(const uint8_t* entry, uint32_t size, RESPACK* imageBank, int animIndex,
                  PICTURE* target, uint32_t flags);
    void Free();

    void SetMode(uint32_t mode) { m_Mode = mode; }
    uint32_t GetMode() const { return m_Mode; }
    void SetDirection(uint32_t forward);
    uint32_t GetDirection() const { return m_Direction; }
    void ResetFrame(int last);
    int32_t GetFrame() const { return m_Frame; }
    void SetFrame(int32_t n);
    uint32_t GetFrameCount() const { return m_FrameCount; }
    uint32_t GetImageCount() const { return m_ImageCount; }
    int SetPosition(int32_t x, int32_t y);
    void GetPosition(int32_t* x, int32_t* y) const;
    void SetDrawOffset(int32_t x, int32_t y);
    void GetDrawOffset(int32_t* x, int32_t* y) const;
    void SetOffset(int32_t x, int32_t y);
    void GetOffset(int32_t* x, int32_t* y) const;
    uint32_t HasMarker() const { return m_Marker & ANIM_MARKER_PENDING; }
    uint32_t TakeMarker();
    uint32_t PeekMarker() const { return m_Marker & ~(uint32_t)ANIM_MARKER_PENDING; }
    const ANIMFRAME* GetMarkerRecord() const { return m_MarkerRecord; }
    void SetVisible(uint32_t on) { m_Visible = on; }
    uint32_t IsVisible() const { return m_Visible; }
    uint32_t IsActive() const { return m_Active; }
    void SetDelay(int32_t n) { m_Delay = n; }
    int32_t GetDelay() const { return m_Delay; }
    void SetTarget(PICTURE* picture) { m_Target = picture; }
    PICTURE* GetTarget() const { return m_Target; }
    void SetBlendMode(uint16_t level) { m_BlendOverride = level; }
    void SetScale(float x, float y);
    void SetDepthKey(uint32_t key) { m_DepthKey = key; }
    uint32_t GetDepthKey() const { return m_DepthKey; }
    void SetSoundOff(uint32_t off) { m_SoundOff = off; }
    void SetVolume(uint32_t volume) { m_Volume = volume; }
    uint32_t GetVolume() const { return m_Volume; }
    void SetPan(int32_t pan, uint32_t overrideOn);
    uint32_t GetAnimIndex() const { return m_AnimIndex; }
    // The first record of a frame, or null (no such frame, or a frame without records).
    const ANIMFRAME* GetFrameRecord(int32_t frame) const;
    const ANIMIMAGE* GetImage(uint32_t i) const {
        return i < m_ImageCount ? &m_Images[i] : nullptr;
    }

    void FirstDrawPart() { m_PartCursor = 0; }
    int NextDrawPart(DRAWPART* out);
    int32_t FindFrameByMarker(uint32_t code, int n, int where);
    void AppendChain(ANIMSEQ* sequence);
    ANIMSEQ* GetChain() const { return m_Chain; }
    void DropLastFrame(int flag);
    void Restart();
    void CopyDrawParts(ANIMSEQ* other) const;

protected:
    void SetDefaults(PICTURE* target, uint32_t flags, int animIndex);
    void ClearParts() { m_Parts[0].w = ANIM_PART_END; }
    // Runs a frame code of the current frame's record.
    void RunCode(const ANIMFRAME* record);
    void PlayFrameSound(const ANIMFRAME* record);
    // Draws one image part; 0 when it drew nothing, else 1 (its blit result in *result).
    int DrawPart(const ANIMFRAME* record, int* parts, int* result);
    void TakeOverChain();
    // Takes over another sequence's entry, images, frame count, mode and index; it keeps none.
    void MoveAnimationFrom(ANIMSEQ* next);

    uint32_t m_Mode = ANIM_MODE_LOOP;
    uint32_t m_FrameCount = 0;
    uint32_t m_ImageCount = 0;
    int32_t m_Frame = 0;
    ANIMENTRYINFO m_Entry = {};
    const ANIMFRAME* m_MarkerRecord = nullptr;
    uint32_t m_Marker = 0;
    PICTURE* m_Target = nullptr;
    ANIMIMAGE* m_Images = nullptr;
    int32_t m_X = 0, m_Y = 0;
    int32_t m_DrawOffsetX = 0, m_DrawOffsetY = 0;
    DRAWPART m_Parts[ANIM_MAX_PARTS + 1];
    uint32_t m_PartCursor = 0;
    uint32_t m_Active = 1;
    uint32_t m_Visible = 1;
    int32_t m_Delay = 0;
    uint32_t m_Direction = 1;
    uint32_t m_SoundOff = 0;
    RESPACK* m_ImageBank = nullptr;
    uint32_t m_Flags = 0;
    uint32_t m_Volume = 100;
    int32_t m_Pan = 0;
    uint32_t m_PanOverride = 0;
    ANIMSEQ* m_Chain = nullptr;
    int32_t m_OffsetX = 0, m_OffsetY = 0;
    uint32_t m_DepthKey = 0;
    float m_ScaleX = 1.0f, m_ScaleY = 1.0f;
    uint16_t m_BlendOverride = 0;
    uint32_t m_AnimIndex = 0;
    // The current frame's sounds and markers are still to run: set by every step and every
    // change of frame, cleared by the build that runs them, so a held frame runs them once.
    uint32_t m_CodesDue = 0;
};
